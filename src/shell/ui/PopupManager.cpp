/*
 * Shows one popup at a time on the stage's popup layer and takes it off again. An open request
 * replaces the current popup, gets a frame computed from its parent, is sized and placed, and is
 * then faded in and timed if it asks for that. Closing by call, by request or by timer ends in
 * takeOff(), which the destructor runs too. These paths share content_, open_ and a single timer,
 * so open() stops the timer before it changes the rest.
 */
#include "shell/ui/PopupManager.h"

#include <algorithm>
#include <cmath>

#include "model/constants/LayoutTypes.h"
#include "platform/ui/Stage.h"
#include "platform/ui/core/ILayoutElement.h"
#include "platform/ui/styles/IStyleClient.h"

namespace tivora::shell::ui {

namespace {

constexpr const char* ALPHA = "alpha";

// The cast matches the stored type exactly: a shared pointer to a derived class gives null here,
// and the default parent is used instead.
PopupManager::DisplayObject* parentOf(const events::PopupEvent& request)
{
    if (const auto* shared = std::any_cast<PopupManager::Content>(&request.parent))
        return shared->get();
    if (const auto* raw = std::any_cast<PopupManager::DisplayObject*>(&request.parent))
        return *raw;
    return nullptr;
}

} // namespace

int PopupManager::sidePaddingOf(int densityClass)
{
    return densityClass == 320 ? 40 : densityClass == 240 ? 30 : 20;
}

PopupManager::PopupManager(platform::ui::Stage& stage, DisplayObject* parent, bool cacheParent)
    : paddingLeft(sidePaddingOf(stage.densityClass())), paddingRight(paddingLeft), stage_(stage),
      layer_(&stage.popups()), defaultParent_(parent ? parent : &stage.popups())
{
    if (cacheParent && parent)
        cachedParent_ = CachedParent{parent->localToGlobal({0, 0}), sizeOf(*parent)};
}

PopupManager::~PopupManager()
{
    // The timer and fade callbacks use this object, so both are ended before it goes.
    stopTimer();
    takeOff();
}

QSizeF PopupManager::sizeOf(const DisplayObject& parent)
{
    if (const auto* element = dynamic_cast<const platform::ui::ILayoutElement*>(&parent))
        return {element->getLayoutBoundsWidth(), element->getLayoutBoundsHeight()};
    // The stage's layers (the popup layer among them) span the screen, whatever they hold.
    if (const platform::ui::Stage* stage = parent.stage();
        stage && (&parent == stage || parent.displayParent() == stage))
        return QSizeF(stage->size());
    return {parent.width(), parent.height()};
}

void PopupManager::open(const events::PopupEvent& request)
{
    const auto* shared = std::any_cast<Content>(&request.content);
    // Returning here leaves a popup that is already open, and its timer, untouched.
    if (!shared || !*shared)
        return;
    // The timer of the popup before must not close this one.
    stopTimer();
    // Closed without the fade, because content_ has room for one popup and must be empty before
    // the new one takes it.
    if (open_)
        close(false);
    content_ = *shared;
    DisplayObject& content = *content_;
    place(content, request, frameOf(request), paddingLeft, paddingRight);
    if (request.effect) {
        // Set before the content joins the layer, so it does not show at full strength first.
        content.setAlpha(0);
        stage_.tweens().to(content, ALPHA, 1, FADE_SECONDS, [&content] { content.setAlpha(1); });
    }
    // Borrowed by the display list while shown: takeOff() gives it back.
    if (layer_)
        layer_->addChild(std::unique_ptr<DisplayObject>(content_.get()));
    if (request.autoClose > 0)
        armTimer(request.autoClose);
    open_ = true;
}

PopupManager::Frame PopupManager::frameOf(const events::PopupEvent& request) const
{
    DisplayObject* parent = parentOf(request);
    if (!parent)
        parent = defaultParent_;
    Frame frame;
    const QSizeF parentSize = parent ? sizeOf(*parent) : QSizeF();
    if (cachedParent_ && request.useCacheParent)
        frame.origin = cachedParent_->origin;
    else if (parent)
        frame.origin = parent->localToGlobal({0, 0});
    frame.reference = cachedParent_ ? cachedParent_->size : parentSize;
    frame.parentWidth = parentSize.width();
    return frame;
}

void PopupManager::place(DisplayObject& content, const events::PopupEvent& request, const Frame& frame, int paddingLeft,
                         int paddingRight)
{
    double width = content.width();
    double height = content.height();
    if (auto* element = dynamic_cast<platform::ui::ILayoutElement*>(&content)) {
        if (auto* styled = dynamic_cast<platform::ui::IStyleClient*>(&content))
            styled->regenerateStyleCache(false);
        // With a parent 480 wide and paddings of 30, a preferred width of 700 becomes 420 and one
        // of 300 stays. The height is not capped.
        double wanted = element->getPreferredBoundsWidth();
        // A parent narrower than the paddings leaves no room rather than a negative one.
        if (frame.parentWidth > 0)
            wanted = std::min(wanted, std::max(0.0, frame.parentWidth - paddingLeft - paddingRight));
        element->setLayoutBoundsSize(wanted, element->getPreferredBoundsHeight());
        // Read back after sizing, since the element's resulting bounds are what has to be centred.
        width = element->getLayoutBoundsWidth();
        height = element->getLayoutBoundsHeight();
    }

    if (request.layoutType == model::LayoutTypes::FIXED) {
        content.setPos(frame.origin.x() + request.x, frame.origin.y() + request.y);
    } else if (request.layoutType == model::LayoutTypes::CENTER) {
        // The size is cut to whole units first: a width of 420.6 in a reference of 480, with an
        // offset of 10 and origin 0, gives (480 - 420) / 2 + 10 = 40.
        content.setPos((frame.reference.width() - std::trunc(width)) / 2 + request.horizontalCenter + frame.origin.x(),
                       (frame.reference.height() - std::trunc(height)) / 2 + request.verticalCenter + frame.origin.y());
    }
}

void PopupManager::close(bool animated)
{
    if (!open_)
        return;
    stopTimer();
    DisplayObject* content = content_.get();
    stage_.tweens().killTweensOf(*content);
    if (!animated) {
        takeOff();
        return;
    }
    // content_ and open_ stay set until the fade ends. The comparison keeps a late callback from
    // removing another popup.
    stage_.tweens().to(*content, ALPHA, 0, FADE_SECONDS, [this, content] {
        if (content_.get() == content)
            takeOff();
    });
}

void PopupManager::close(const events::PopupEvent& request)
{
    // A request with no content, or a null one, closes whatever is open.
    if (const auto* shared = std::any_cast<Content>(&request.content); shared && *shared && *shared != content_)
        return;
    close(true);
}

void PopupManager::takeOff()
{
    if (!content_)
        return;
    // Ends a running fade, so that its callback cannot act on content already handed back.
    stage_.tweens().killTweensOf(*content_);
    if (layer_) {
        // The layer returns a unique pointer to an object that content_ owns. Releasing it leaves
        // the shared pointer as the owner; otherwise the object would be deleted twice.
        if (std::unique_ptr<DisplayObject> taken = layer_->removeChild(content_.get()))
            taken.release();
    }
    // A faded-out popup is left at alpha 0, so it is restored for the sender to show again.
    content_->setAlpha(1);
    content_.reset();
    open_ = false;
}

void PopupManager::armTimer(std::uint32_t delayMs)
{
    if (!timer_) {
        timer_ = std::make_unique<platform::loop::Timer>(stage_.loop(), delayMs, 1);
        timerFired_ = timer_->listen(platform::loop::Timer::TIMER, [this](platform::events::Event&) {
            timer_->stop();
            close(true);
        });
    } else {
        // The one-shot timer is reused with its listener, so its count must be reset before it can
        // fire again.
        timer_->reset();
        timer_->setDelay(delayMs);
    }
    timer_->start();
}

void PopupManager::stopTimer()
{
    if (timer_)
        timer_->stop();
}

} // namespace tivora::shell::ui
