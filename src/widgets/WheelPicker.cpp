/*
 * Lays wheels of text out in a row, each a Wheel held as the viewport of a scroller that is the
 * picker's child. The picker itself keeps guarded pointers and passes over a scroller that is
 * gone. A wheel added after the first raises the divider count, and the creation step turns the
 * count reached by then into pictures. Measuring and layout take a wheel's width from the same
 * helper, so the preferred width and the placed columns agree.
 */
#include "widgets/WheelPicker.h"

#include <cmath>

#include "core/StyledElements.h"
#include "widgets/Wheel.h"
#include "widgets/scroll/SparkScroller.h"

namespace tivora::widgets {

namespace {

// The scroller's own measure waits for a layout pass; its wheel knows its width as
// soon as its text is made, and in touch mode the bars take no room.
double wheelWidth(const SparkScroller& scroller)
{
    const platform::ui::LightElement* wheel = scroller.viewportElement();
    return wheel ? wheel->getPreferredBoundsWidth() : 0;
}

} // namespace

WheelPicker::WheelPicker() = default;

WheelPicker::~WheelPicker() = default;

Wheel* WheelPicker::addWheelData(std::vector<std::string> entries)
{
    auto wheel = std::make_unique<Wheel>();
    wheel->setDataProvider(std::move(entries));
    // Taken before the scroller takes the wheel over; the wheel itself stays where it is, so the
    // pointer can still be returned.
    Wheel* made = wheel.get();
    auto scroller = std::make_unique<SparkScroller>();
    if (creationComplete())
        scroller->setStyleName(getStyle("scrollerStyle").text().toStdString());
    scroller->setViewport(std::move(wheel));
    made->setScroller(scroller.get());
    wheels_.push_back(addChild(std::move(scroller)));
    if (wheels_.size() > 1)
        ++dividerCount_;
    return made;
}

void WheelPicker::createChildren()
{
    BaseComponent::createChildren();
    const std::string scrollerStyle = getStyle("scrollerStyle").text().toStdString();
    for (const QPointer<SparkScroller>& scroller : wheels_)
        if (scroller)
            scroller->setStyleName(scrollerStyle);
    const platform::ui::StyleValue divider = getStyle("divider");
    for (int i = 0; i < dividerCount_; ++i) {
        std::unique_ptr<platform::ui::DisplayObject> made = core::StyledElements::make(divider, {}, false);
        // The remaining dividers would come from the same style, so the first failure ends the
        // loop.
        if (!made)
            break;
        dividers_.push_back(addChild(std::move(made)));
    }
}

double WheelPicker::getPreferredBoundsWidth(bool) const
{
    if (!std::isnan(explicitWidth))
        return explicitWidth;
    // Two gaps for each wheel, the last included, just as far as layout advances.
    double width = paddingLeft + paddingRight;
    for (const QPointer<SparkScroller>& scroller : wheels_)
        if (scroller)
            width += wheelWidth(*scroller) + 2 * gap;
    return width;
}

double WheelPicker::getPreferredBoundsHeight(bool) const
{
    if (!std::isnan(explicitHeight))
        return explicitHeight;
    const double height = minHeight();
    return std::isnan(height) ? 0 : height;
}

void WheelPicker::updateDisplayList(double width, double height)
{
    BaseComponent::updateDisplayList(width, height);
    double x = paddingLeft;
    const double wheelHeight = std::max(0.0, height - paddingTop - paddingBottom);
    // A copy to use up, so that dividers_ stays whole for the next pass.
    std::vector<QPointer<platform::ui::DisplayObject>> left = dividers_;
    for (const QPointer<SparkScroller>& scroller : wheels_) {
        if (!scroller)
            continue;
        const double across = wheelWidth(*scroller);
        scroller->setLayoutBoundsSize(across, wheelHeight);
        scroller->setLayoutBoundsPosition(x, paddingTop);
        x += across + gap;
        // With left padding 10, gap 5 and a first wheel 60 wide, the divider stands at 75 and the
        // next wheel at 80.
        if (!left.empty()) {
            if (platform::ui::DisplayObject* divider = left.back())
                divider->setX(x);
            left.pop_back();
        }
        x += gap;
    }
}

} // namespace tivora::widgets
