/*
 * Runs a slide between two views and the work that follows it. A derived pass first calls
 * sizeSelected, which returns null while a slide is running and stores the size for later;
 * otherwise it may record the views and start the tweens. The end of the outgoing tween leads to
 * complete, which ends the slide, replays a waiting pass and informs the views. The views are kept
 * in QPointers, so one destroyed in the meantime reads as null.
 */
#include "layouts/SlideLayoutBase.h"

#include "events/InjectionEvent.h"
#include "layouts/IActiveView.h"
#include "layouts/ITargetLayout.h"
#include "model/interfaces/ILateInjection.h"
#include "platform/ui/Stage.h"

namespace tivora::layouts {

SlideLayoutBase::SlideLayoutBase() = default;

SlideLayoutBase::~SlideLayoutBase() = default;

SlideLayoutBase::Element* SlideLayoutBase::sizeSelected(double width, double height)
{
    if (!target_)
        return nullptr;
    if (tweening_) {
        fastClick_ = true;
        fastClickWidth_ = width;
        fastClickHeight_ = height;
        return nullptr;
    }
    Element* selected = target_->selectedElement();
    if (selected)
        selected->setLayoutBoundsSize(width, height);
    return selected;
}

void SlideLayoutBase::atNextFrame(Element& element, std::function<void()> start)
{
    platform::ui::Stage* stage = element.stage();
    if (!stage) {
        start();
        return;
    }
    // The weak pointer expires with the layout, so a late callback returns before it touches any
    // member.
    std::weak_ptr<bool> alive = alive_;
    nextFrame_ = stage->listen(platform::ui::Stage::ENTER_FRAME,
                               [this, alive, start = std::move(start)](platform::events::Event&) {
                                   if (!alive.lock())
                                       return;
                                   // The frame event repeats, so the subscription is dropped to
                                   // run start a single time.
                                   nextFrame_.reset();
                                   start();
                               });
}

void SlideLayoutBase::startTweens(Element& incoming, Element& outgoing, double outgoingEnd)
{
    tweening_ = true;
    // Two blits a frame: the views' pictures move, nothing in them is drawn again.
    incoming.setCacheAsBitmap(true);
    outgoing.setCacheAsBitmap(true);
    platform::ui::Stage* stage = incoming.stage();
    if (!stage) {
        incoming.setX(0);
        outgoing.setX(outgoingEnd);
        complete();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    stage->tweens().to(incoming, "x", 0, SLIDE_SECONDS);
    // Only this tween carries the callback, so complete runs once for the slide and not once for
    // each view.
    stage->tweens().to(outgoing, "x", outgoingEnd, SLIDE_SECONDS, [this, alive] {
        if (alive.lock())
            complete();
    });
}

void SlideLayoutBase::complete()
{
    // Cleared before the replay below, which sizeSelected would otherwise put off again.
    tweening_ = false;
    // Live content repaints from now on.
    if (selectedElement_)
        selectedElement_->setCacheAsBitmap(false);
    if (previousElement_) {
        previousElement_->setCacheAsBitmap(false);
        previousElement_->setVisible(false);
    }
    if (fastClick_) {
        // Reset before the pass, which may start another slide and have to note a new waiting
        // size. Such a slide can also change the two view pointers, so the steps after it work
        // with their new values.
        fastClick_ = false;
        updateDisplayList(fastClickWidth_, fastClickHeight_);
    }
    hideViewsOutsideTheSlide();
    // Casting a null pointer gives null, so a destroyed view is skipped just like one that is no
    // IActiveView.
    if (auto* shown = dynamic_cast<IActiveView*>(selectedElement_.data()))
        shown->setActive(true);
    if (auto* hidden = dynamic_cast<IActiveView*>(previousElement_.data()))
        hidden->setActive(false);
    announceShown();
}

void SlideLayoutBase::hideViewsOutsideTheSlide()
{
    // Several selections during one slide lead to one further slide, from the stack's
    // previous view: the view shown meanwhile would otherwise stay visible under it.
    if (!target_)
        return;
    for (Element* view : target_->elements()) {
        // If the replayed pass has started another slide, its outgoing view must stay visible
        // until that slide ends; otherwise only the selected view is kept.
        bool inSlide = view == selectedElement_ || (tweening_ && view == previousElement_);
        if (!inSlide && view->displayParent() && view->isVisible())
            view->setVisible(false);
    }
}

void SlideLayoutBase::announceShown()
{
    if (!target_)
        return;
    Element* shown = target_->selectedElement();
    auto* late = dynamic_cast<model::ILateInjection*>(shown);
    // Ends here for no selected view, for one without late injection and for one already marked;
    // the mark set below stops later slides from announcing the view again.
    if (!late || late->injected())
        return;
    events::InjectionEvent injection(events::InjectionEvent::LATE_INJECTION);
    shown->dispatchEvent(injection);
    late->setInjected(true);
}

} // namespace tivora::layouts
