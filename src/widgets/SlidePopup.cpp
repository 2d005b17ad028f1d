/*
 * Keeps a single content object that slides between y 0, where it is in view, and minus the
 * strip's height, where the mask hides it. Opening and closing set the wanted state and start a
 * tween; the layout sizes the content and, while no tween runs, puts it where that state asks. The
 * height kept by the last layout is also the distance a closing slide covers.
 */
#include "widgets/SlidePopup.h"

#include <cmath>

#include "events/SlidePopupEvent.h"
#include "platform/ui/Stage.h"
#include "platform/ui/components/IDataRenderer.h"
#include "platform/ui/styles/IStyleClient.h"

namespace tivora::widgets {

SlidePopup::SlidePopup() = default;

SlidePopup::~SlidePopup() = default;

void SlidePopup::openHandler(const events::SlidePopupEvent& event)
{
    open(event.message);
}

void SlidePopup::closeHandler(const events::SlidePopupEvent&)
{
    close();
}

void SlidePopup::open(std::shared_ptr<model::Message> message)
{
    if (message)
        data_ = std::move(message);
    // The content is made with the message already stored, so makeContent can hand it over. If the
    // factory is unset or returns nothing, content_ stays null and the next opening tries again.
    if (!content_) {
        makeContent();
        invalidateDisplayList();
    } else if (auto* renderer = dynamic_cast<platform::ui::IDataRenderer*>(content_.data())) {
        renderer->setData(data_);
    }
    open_ = true;
    slideTo(0);
}

void SlidePopup::close()
{
    open_ = false;
    if (content_)
        slideTo(-laidOutHeight());
}

void SlidePopup::makeContent()
{
    std::unique_ptr<platform::ui::DisplayObject> made = itemRenderer ? itemRenderer() : nullptr;
    if (!made)
        return;
    if (auto* styled = dynamic_cast<platform::ui::IStyleClient*>(made.get())) {
        // The strip itself serves as the style name, which is how the content takes the strip's
        // styles. This is done before addChild, so they are in place when the content joins.
        styled->setStyleName(platform::ui::StyleName(static_cast<platform::ui::IStyleClient*>(this)));
        styled->regenerateStyleCache(false);
    }
    if (auto* renderer = dynamic_cast<platform::ui::IDataRenderer*>(made.get()))
        renderer->setData(data_);
    content_ = addChild(std::move(made));
}

void SlidePopup::slideTo(double y)
{
    platform::ui::Stage* on = stage();
    // The tweens belong to the stage, so off the stage the content jumps straight to its target.
    if (!content_ || !on) {
        if (content_)
            content_->setY(y);
        return;
    }
    // While this is set, updateDisplayList leaves the content's y to the tween. The layout asked
    // for at the end then places it by the present state and height, in case the height changed
    // during the slide.
    sliding_ = true;
    on->tweens().to(*content_, "y", y, SLIDE_SECONDS, [this] {
        sliding_ = false;
        invalidateDisplayList();
    });
}

double SlidePopup::getPreferredBoundsHeight(bool) const
{
    return std::isnan(explicitHeight) ? minHeight_ : explicitHeight;
}

double SlidePopup::laidOutHeight() const
{
    return height_;
}

void SlidePopup::readStyles()
{
    positionY_ = getStyle("positionY").number(0);
    minHeight_ = getStyle("minHeight").number(0);
}

void SlidePopup::updateDisplayList(double width, double height)
{
    // A container may give less than the least height: with 30 given and a "minHeight" of 44, the
    // mask, the content and the hidden position all use 44.
    if (minHeight_ > height)
        height = minHeight_;
    height_ = height;
    if (positionY_ != 0)
        setY(positionY_);
    setMaskRect(QRectF(0, 0, width, height));
    if (!content_)
        return;
    if (auto* element = dynamic_cast<platform::ui::ILayoutElement*>(content_.data()))
        element->setLayoutBoundsSize(width, height);
    if (!sliding_) {
        content_->setX(0);
        content_->setY(open_ ? 0 : -height);
    }
}

void SlidePopup::stageChanged()
{
    BaseComponent::stageChanged();
    if (announced_ || !stage())
        return;
    // Set before dispatching, so neither a listener's action nor a later return to the stage
    // announces it again.
    announced_ = true;
    platform::events::Event created(CREATION_COMPLETE);
    dispatchEvent(created);
}

} // namespace tivora::widgets
