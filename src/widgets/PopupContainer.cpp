/*
 * Asks the application to show or drop the panel by events, listens for presses outside it while
 * open, and places frame, content and pointer when it is laid out. Opening sends the request first
 * and then starts three subscriptions; closing drops them before its own request goes out. Content
 * and pointer are each owned here until they become children, after which a guarded pointer
 * follows them. Layout first tries the place above the target and falls back to the top margin,
 * and positions the children from the frame corner that came out.
 */
#include "widgets/PopupContainer.h"

#include <algorithm>
#include <cmath>

#include "core/StyledElements.h"
#include "events/PopupEvent.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/Stage.h"
#include "platform/ui/core/LightElement.h"

namespace tivora::widgets {

using platform::ui::DisplayObject;

PopupContainer::PopupContainer(platform::ui::Stage& application, std::unique_ptr<platform::ui::LightElement> content,
                               DisplayObject* target, std::string position)
    : application_(application), pendingContent_(std::move(content)), target_(target), position_(std::move(position)),
      overridedPosition_(position_)
{}

PopupContainer::~PopupContainer() = default;

platform::ui::LightElement* PopupContainer::content() const
{
    return content_ ? content_.data() : pendingContent_.get();
}

DisplayObject* PopupContainer::pointer() const
{
    return pointerOn_;
}

void PopupContainer::open()
{
    open_ = true;
    events::PopupEvent request(events::PopupEvent::OPEN);
    // The event shares ownership of the panel. The lock gives an empty pointer when no shared
    // pointer owns the panel, so one must exist before this call.
    request.content = std::static_pointer_cast<DisplayObject>(weak_from_this().lock());
    application_.application().dispatchEvent(request);
    // Presses on objects below the stage, and those on the bare stage.
    presses_ = application_.listenCapture(platform::ui::MouseEvent::MOUSE_DOWN,
                                          [this](platform::events::Event& event) { pressed(event); });
    bareStagePresses_ =
        application_.listen(platform::ui::MouseEvent::MOUSE_DOWN, [this](platform::events::Event& event) {
            // Presses on the stage's descendants can also arrive here; those belong to the capture
            // listener above, so only a press whose target is the stage itself passes.
            if (event.target == &application_)
                pressed(event);
        });
    outside_ =
        application_.listen(platform::ui::Stage::MOUSE_DOWN_OUTSIDE, [this](platform::events::Event&) { close(); });
}

void PopupContainer::close(bool)
{
    open_ = false;
    events::PopupEvent request(events::PopupEvent::CLOSE);
    request.content = std::static_pointer_cast<DisplayObject>(weak_from_this().lock());
    presses_ = {};
    bareStagePresses_ = {};
    outside_ = {};
    application_.application().dispatchEvent(request);
}

void PopupContainer::pressed(platform::events::Event& event)
{
    auto* pressedObject = dynamic_cast<DisplayObject*>(event.target);
    // A press on the target leaves the panel open. An event target that is no display object
    // counts as outside and closes it.
    if (pressedObject && (containsObject(pressedObject) || pressedObject == target_.data()))
        return;
    close();
}

double PopupContainer::getPreferredBoundsWidth(bool) const
{
    // The content can be measured before it becomes a child, so the preferred size is already
    // right before the children are created.
    const double inner = content_ ? content_->getPreferredBoundsWidth()
                                  : (pendingContent_ ? pendingContent_->getPreferredBoundsWidth() : 0);
    return inner + paddingLeft + paddingRight;
}

double PopupContainer::getPreferredBoundsHeight(bool) const
{
    const double inner = content_ ? content_->getPreferredBoundsHeight()
                                  : (pendingContent_ ? pendingContent_->getPreferredBoundsHeight() : 0);
    return inner + paddingTop + paddingBottom;
}

void PopupContainer::readStyles()
{
    BaseComponent::readStyles();
    auto whole = [this](const char* name, int& field) {
        const platform::ui::StyleValue value = getStyle(name);
        // A missing style keeps the field's present value, also one set from code; a fraction is
        // cut off, so 7.9 becomes 7.
        if (!value.isMissing())
            field = static_cast<int>(value.number(field));
    };
    whole("marginTop", marginTop);
    whole("marginLeft", marginLeft);
    whole("marginRight", marginRight);
    whole("marginBottom", marginBottom);
    whole("xTipAdjustment", xTipAdjustment);
    whole("yTipAdjustment", yTipAdjustment);
}

void PopupContainer::createChildren()
{
    BaseComponent::createChildren();
    // The move leaves the pending pointer empty, so the content is added once.
    if (pendingContent_)
        content_ = addChild(std::move(pendingContent_));
}

double PopupContainer::centredX(QRectF target, double preferredWidth) const
{
    const double centre = std::trunc(target.x() + target.width() / 2);
    double x = std::max(static_cast<double>(marginLeft), centre - preferredWidth / 2);
    // The right margin is applied last and wins over the left one when both cannot hold. With a
    // stage 400 wide, a target at 300 that is 61 wide, a preferred width of 200 and a right margin
    // of 10, the centre is 330 and x starts at 230; 230 + 200 + 10 passes 400, so x becomes 190.
    if (x + preferredWidth + marginRight > application_.stageWidth())
        x = application_.stageWidth() - marginRight - preferredWidth;
    return x;
}

bool PopupContainer::placeOnTop(QRectF target, double preferredWidth, double preferredHeight)
{
    // The pointer is made once and then reused; a failed make is tried again at the next layout.
    if (!pointerOff_ && !pointerOn_)
        pointerOff_ = core::StyledElements::make(getStyle("pointerTop"), platform::ui::StyleValue(), false);
    DisplayObject* made = pointerOn_ ? pointerOn_.data() : pointerOff_.get();
    if (!made)
        return false;
    const double pointerHeight = made->height();
    // The room must be strictly greater. With a preferred height of 100, a pointer 10 high and
    // margins of 5 and 5, a target at y 120 is refused, while one at 130 puts the frame at 130 -
    // 100 - 10 = 20.
    if (!(target.y() > preferredHeight + pointerHeight + marginBottom + marginTop))
        return false;
    frame_ = QPointF(centredX(target, preferredWidth), target.y() - preferredHeight - pointerHeight);
    if (!pointerOn_) {
        pointerOn_ = addChild(std::move(pointerOff_));
        pointerOn_->setMouseEnabled(false);
    }
    overridedPosition_ = TOP;
    return true;
}

void PopupContainer::updateDisplayList(double width, double height)
{
    BaseComponent::updateDisplayList(width, height);
    const double preferredWidth = getPreferredBoundsWidth();
    const double preferredHeight = getPreferredBoundsHeight();
    // Without a target the empty rectangle centres on 0, so for a panel of positive width x falls
    // to the left margin, unless the right margin pushes it further left.
    const QRectF target = target_ ? target_->boundsIn(nullptr) : QRectF();
    const bool onTop = position_ == TOP && placeOnTop(target, preferredWidth, preferredHeight);
    if (!onTop) {
        // No rule puts the frame elsewhere: it stays on screen, at the top margin.
        frame_ = QPointF(centredX(target, preferredWidth), marginTop);
        if (pointerOn_)
            pointerOff_ = removeChild(pointerOn_.data());
        // The removed pointer still lives in pointerOff_, so the guarded pointer would not clear
        // by itself and must be reset here.
        pointerOn_ = nullptr;
    }
    // The panel stands at the layer's origin: its own space is the application's.
    const QPointF origin = mapFromScene(QPointF(0, 0));
    const QPointF corner = frame_ + origin;
    if (background)
        setElementPosition(*background, corner.x(), corner.y());
    if (content_) {
        content_->setLayoutBoundsSize(width - paddingLeft - paddingRight, height - paddingTop - paddingBottom);
        content_->setLayoutBoundsPosition(corner.x() + paddingLeft, corner.y() + paddingTop);
    }
    if (pointerOn_) {
        // The pointer follows the target's own centre, not the frame's, so it still points there
        // when the frame was shifted to keep a margin.
        pointerOn_->setX(origin.x() + target.x() + target.width() / 2 - pointerOn_->width() / 2 + xTipAdjustment);
        pointerOn_->setY(corner.y() + height + yTipAdjustment);
    }
}

} // namespace tivora::widgets
