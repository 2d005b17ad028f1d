#pragma once

#include "platform/ui/layouts/LayoutBase.h"

namespace tivora::platform::ui {
class ScrollBar;
}

namespace tivora::widgets {

class SparkScroller;

// The layout a SparkScroller puts on its skin: it measures the skin, sizes and
// places the viewport and the two optional bars, decides which bars show from the
// scroll policies and the content size, and keeps the flags that decide everywhere in
// the scroller whether an axis takes part in drags, throws, glides and the slop. In
// touch mode the bars take no room and show only while a scroll is in progress, over
// the viewport's right and bottom edges; in other modes a bar takes its room and
// shows when the content needs it and it fits. A skin whose host is no SparkScroller
// is neither measured nor laid out.
//
// Policies ("horizontalScrollPolicy", "verticalScrollPolicy"): "on" scrolls the axis
// and shows its bar; "auto" scrolls it when the content reaches at least SDT pixels
// beyond the viewport; anything else, or no value, never.
class SparkScrollerLayout : public platform::ui::LayoutBase
{
public:
    static constexpr double SDT = 1;

    bool canScrollHorizontally() const { return canScrollHorizontally_; }
    bool canScrollVertically() const { return canScrollVertically_; }
    // Re-measures asked for in a row because a bar appeared or disappeared.
    int invalidationCount() const { return invalidationCount_; }

    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    enum class Policy { On, Auto, Off };
    struct Scales
    {
        double x = 1;
        double y = 1;
    };

    SparkScroller* host() const;
    Policy policy(const char* style) const;
    bool takesRoom() const;
    void show(platform::ui::ScrollBar* bar, Scales& saved);
    void hide(platform::ui::ScrollBar* bar, Scales& saved);
    static bool visible(const platform::ui::ScrollBar* bar);
    double horizontalBarRoom() const;
    double verticalBarRoom() const;
    bool horizontalBarFits(double width, double height, bool countVertical) const;
    bool verticalBarFits(double width, double height, bool countHorizontal) const;

    bool canScrollHorizontally_ = false;
    bool canScrollVertically_ = false;
    int invalidationCount_ = 0;
    Scales horizontalScales_;
    Scales verticalScales_;
};

} // namespace tivora::widgets
