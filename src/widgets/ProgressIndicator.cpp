/*
 * Turns an icon by a fixed angle on each stage frame while progress is on. Switching progress and
 * changing the stage both lead to the same place, which starts or drops the frame subscription. A
 * frame past the time limit switches progress off and announces the timeout instead of turning.
 */
#include "widgets/ProgressIndicator.h"

#include "core/StyledElements.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Stage.h"

namespace tivora::widgets {

ProgressIndicator::ProgressIndicator() = default;

ProgressIndicator::~ProgressIndicator() = default;

void ProgressIndicator::setProgress(bool progress)
{
    // Switching on again while already on changes nothing, so the time limit does not start over.
    if (progress == progress_)
        return;
    progress_ = progress;
    if (!progress_) {
        frames_ = {};
        return;
    }
    if (platform::ui::Stage* on = stage())
        startTime = on->loop().monotonicMs();
    hearFrames();
}

double ProgressIndicator::getPreferredBoundsWidth(bool) const
{
    return icon_ ? icon_->width() : DEFAULT_SIZE;
}

double ProgressIndicator::getPreferredBoundsHeight(bool) const
{
    return icon_ ? icon_->height() : DEFAULT_SIZE;
}

void ProgressIndicator::createChildren()
{
    readStyles();
    std::unique_ptr<platform::ui::DisplayObject> made =
        core::StyledElements::make(getStyle("icon"), platform::ui::StyleValue(), false);
    if (!made)
        return;
    if (auto* picture = dynamic_cast<platform::ui::Bitmap*>(made.get()))
        picture->setSmoothing(true);
    made->setMouseEnabled(false);
    icon_ = addChild(std::move(made));
}

void ProgressIndicator::updateDisplayList(double, double)
{
    if (icon_) {
        // The icon's middle sits on the component's origin, the point it rotates about, so it
        // spins in place instead of swinging round a corner.
        icon_->setX(-icon_->width() / 2);
        icon_->setY(-icon_->height() / 2);
    }
}

void ProgressIndicator::stageChanged()
{
    BaseComponent::stageChanged();
    hearFrames();
}

void ProgressIndicator::hearFrames()
{
    platform::ui::Stage* on = stage();
    if (!progress_ || !on) {
        frames_ = {};
        return;
    }
    // Assigning replaces the former subscription, so after a move to another stage the frames come
    // from the new one.
    frames_ = on->listen(platform::ui::Stage::ENTER_FRAME, [this](platform::events::Event&) { frame(); });
}

void ProgressIndicator::frame()
{
    platform::ui::Stage* on = stage();
    if (!on)
        return;
    // A time of 0 means no limit. With 5000, the icon still turns at exactly 5000 ms and stops at
    // the first frame after that.
    if (time != 0 && on->loop().monotonicMs() - startTime > time) {
        // Progress goes off before the event, so a listener finds it stopped and can switch it on
        // again.
        setProgress(false);
        platform::events::Event timedOut(TIME_OUT);
        dispatchEvent(timedOut);
        return;
    }
    setRotationDegrees(rotationDegrees() + DEGREES_PER_FRAME);
}

} // namespace tivora::widgets
