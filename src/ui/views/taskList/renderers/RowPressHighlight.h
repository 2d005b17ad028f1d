#pragma once

#include <QPointer>
#include <QRgb>

#include "core/FingerUpWatch.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/Shape.h"

namespace tivora::ui::views {

// The pressed look of the phone's task rows: from a press on the row until the finger
// is lifted anywhere (on the row, elsewhere in the app, or outside it) the whole row is
// filled with PRESSED_COLOR beneath its children.
class RowPressHighlight
{
public:
    static constexpr QRgb PRESSED_COLOR = 0xCFDAE8;

    // Listens for presses on `row`, which it lives inside of.
    explicit RowPressHighlight(platform::ui::DisplayObject& row);

    bool mouseCaptured() const { return mouseCaptured_; }
    // The fill follows the row's size.
    void setSize(double width, double height);
    platform::ui::Shape* fill() const { return fill_; }

private:
    void mouseDownHandler();
    void mouseUpHandler();
    void updateBackground();

    platform::ui::DisplayObject& row_;
    platform::events::Subscription press_;
    core::FingerUpWatch fingerUp_;
    QPointer<platform::ui::Shape> fill_;
    bool mouseCaptured_ = false;
    double width_ = 0;
    double height_ = 0;
};

} // namespace tivora::ui::views
