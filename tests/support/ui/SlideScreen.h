#pragma once

#include <QRectF>

namespace tivora::layouts {
class ViewStack;
}

namespace tivora::testing::ui {

class ListView;
class StageHarness;

// The fixture "slide": the app's top view stack between a header and the screen's
// edges, inset so that its clip shows, holding two list screens (Inbox, then Today).
// The stack has had its first layout pass and Today is selected, so the frames that
// follow slide it in: after 20 of them (the first builds the slide, the second starts
// its tweens) both screens stand part-way.
struct SlideScreen
{
    struct Parts
    {
        layouts::ViewStack* stack;
        ListView* inbox;
        ListView* today;
    };

    // The background outside the stack.
    static constexpr unsigned BACKDROP = 0x1F2933;
    static constexpr unsigned INBOX_BAR_TOP = 0x3A6EA5;
    static constexpr unsigned INBOX_BAR_BOTTOM = 0x22497E;
    static constexpr unsigned TODAY_BAR_TOP = 0x2F855A;
    static constexpr unsigned TODAY_BAR_BOTTOM = 0x22643F;

    static Parts build(StageHarness& harness);
    // Where the stack stands on the stage of `densityClass` and size.
    static QRectF stackArea(int densityClass, double stageWidth, double stageHeight);
};

} // namespace tivora::testing::ui
