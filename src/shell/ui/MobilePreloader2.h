#pragma once

#include <QImage>
#include <QRgb>

#include "platform/events/EventDispatcher.h"
#include "platform/ui/Shape.h"

namespace tivora::platform::ui {
class Bitmap;
class Stage;
} // namespace tivora::platform::ui

namespace tivora::shell::ui {

// The splash that covers the screen while the app loads: the splash picture of the
// device's density, centred on an opaque fill of the whole stage, filled again on every
// resize. A device of another density than 160, 240 or 320 DPI gets no picture, and
// then no fill either.
class MobilePreloader2 final : public platform::ui::Shape
{
public:
    static constexpr QRgb FILL_COLOR = 0x3B4048;

    // The splash picture of a density; a null picture for other values.
    static QImage splashImageFor(int dpi);

    // Adds the picture of the stage's density, fills at once and follows the stage's
    // resizes. The stage outlives the splash.
    explicit MobilePreloader2(platform::ui::Stage& stage);

private:
    void fill();

    platform::ui::Stage& stage_;
    platform::ui::Bitmap* picture_ = nullptr;
    platform::events::Subscription resized_;
};

} // namespace tivora::shell::ui
