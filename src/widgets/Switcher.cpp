/*
 * Moves the thumb between two resting places as the toggle's value changes. A change of button
 * state starts a slide once the mouse is no longer captured, while the layout sets the thumb's
 * place directly when neither a slide nor a press is under way. Both take their target from the
 * same calculation, so they agree on where the thumb ends.
 */
#include "widgets/Switcher.h"

#include <cmath>

#include "core/StyledElements.h"
#include "platform/ui/Stage.h"

namespace tivora::widgets {

Switcher::Switcher() : SimpleButton(true)
{
    drawHitArea = true;
}

Switcher::~Switcher() = default;

double Switcher::getPreferredBoundsWidth(bool) const
{
    return std::isnan(explicitWidth) ? getMinBoundsWidth() : explicitWidth;
}

double Switcher::getPreferredBoundsHeight(bool) const
{
    return std::isnan(explicitHeight) ? getMinBoundsHeight() : explicitHeight;
}

void Switcher::createChildren()
{
    // Made first; the background goes under it.
    if (std::unique_ptr<platform::ui::DisplayObject> thumb =
            core::StyledElements::make(getStyle("thumb"), platform::ui::StyleValue(), false)) {
        thumb->setMouseEnabled(false);
        thumb_ = addChild(std::move(thumb));
    }
    SimpleButton::createChildren();
}

double Switcher::restingX() const
{
    if (!thumb_)
        return 0;
    // With a width of 80, a thumb 30 wide and a right padding of 2, the thumb rests at 48 when on;
    // when off it rests at the left padding.
    return selected() ? layoutWidth() - thumb_->width() - paddingRight : paddingLeft;
}

void Switcher::updateDisplayList(double width, double height)
{
    SimpleButton::updateDisplayList(width, height);
    if (!thumb_)
        return;
    thumb_->setY(paddingTop);
    // While pressed the thumb stays put: it slides once the finger is lifted.
    if (firstLayout_ || (!tweening_ && !mouseCaptured()))
        thumb_->setX(restingX());
    // The first layout places the thumb even during a press or slide; later ones leave it alone
    // then.
    firstLayout_ = false;
}

void Switcher::validateButtonState()
{
    const std::string state =
        mouseCaptured() ? (selected() ? "downSelected" : "down") : (selected() ? "selected" : "up");
    previousState_ = state;
    const double width = layoutWidth();
    // Without a width there has been no layout to slide across; the first layout will place the
    // thumb.
    if (!mouseCaptured() && thumb_ && !std::isnan(width) && width != 0) {
        platform::ui::Stage* stage = topLevelApplication();
        if (stage) {
            // Ends a slide still under way, so that after a quick second toggle two tweens don't
            // both write x.
            stage->tweens().killTweensOf(*thumb_);
            tweening_ = true;
            stage->tweens().to(*thumb_, "x", restingX(), SLIDE_SECONDS, [this] { tweening_ = false; });
        }
    }
    showState(state);
}

} // namespace tivora::widgets
