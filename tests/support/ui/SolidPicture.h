#pragma once

#include <QRgb>
#include <memory>

#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapData.h"

namespace tivora::testing::ui {

// A picture class of one colour and size, as a style names a picture of the image
// set: each instance a bitmap of its own pixels.
template <int Width, int Height, QRgb Color> class SolidPicture : public platform::ui::Bitmap
{
public:
    static constexpr int WIDTH = Width;
    static constexpr int HEIGHT = Height;
    static constexpr QRgb COLOR = Color;

    SolidPicture() : Bitmap(std::make_shared<platform::ui::BitmapData>(Width, Height, true, Color)) {}
};

} // namespace tivora::testing::ui
