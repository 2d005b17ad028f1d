#pragma once

#include <QRgb>
#include <memory>

namespace tivora::platform::ui {
class BitmapData;
} // namespace tivora::platform::ui

namespace tivora::testing::ui {

// The 5 x 5 picture the scale-9 tests cut: every pixel a colour of its own, so that a
// canvas pixel tells which picture pixel it came from. Pixel (3, 0) is translucent.
struct CutPicture
{
    static constexpr int SIZE = 5;
    static constexpr int TRANSLUCENT_X = 3;
    static constexpr int TRANSLUCENT_Y = 0;

    static QRgb colorAt(int x, int y);
    static std::shared_ptr<platform::ui::BitmapData> make();
};

} // namespace tivora::testing::ui
