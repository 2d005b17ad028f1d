#pragma once

#include <QPointer>
#include <functional>
#include <memory>

#include "layouts/ISimpleLayout.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/core/LightElement.h"

namespace tivora::layouts {

// What the two slide layouts share: the slide of a new view in over 0.7 s while the
// one before it slides out, both drawn from a cached picture meanwhile, and what
// follows the slide. A layout pass that arrives during a slide waits for its end and
// then runs once with the last size given, against the stack's selection as it is then.
//
// At the end of a slide the view slid out is hidden, the waiting pass runs, the views
// that take part in no slide are hidden, the shown view is told it is active and the
// one slid out that it is not, and a shown view that waits for its data is announced
// "lateInjection" once.
class SlideLayoutBase : public ISimpleLayout
{
public:
    using Element = platform::ui::LightElement;

    static constexpr double SLIDE_SECONDS = 0.7;

    SlideLayoutBase();
    ~SlideLayoutBase() override;
    SlideLayoutBase(const SlideLayoutBase&) = delete;
    SlideLayoutBase& operator=(const SlideLayoutBase&) = delete;

    ITargetLayout* target() const override { return target_; }
    void setTarget(ITargetLayout* target) override { target_ = target; }

    // The views of the last slide or pass: the one slid in and the one before it.
    Element* selectedElement() const { return selectedElement_; }
    Element* previousElement() const { return previousElement_; }

protected:
    // The start of a pass: the stack's selected view, sized to it; none when the pass
    // does nothing now (no target or no selected view), or waits for the running
    // slide's end (the last size wins).
    Element* sizeSelected(double width, double height);
    // Slides `incoming` to x = 0 and `outgoing` to `outgoingEnd`; the end of the
    // outgoing one ends the slide.
    void startTweens(Element& incoming, Element& outgoing, double outgoingEnd);
    // Runs `start` at the next frame of the stage `element` is on (at once off a stage).
    void atNextFrame(Element& element, std::function<void()> start);

    QPointer<Element> selectedElement_;
    QPointer<Element> previousElement_;
    bool tweening_ = false;

private:
    void complete();
    void hideViewsOutsideTheSlide();
    void announceShown();

    ITargetLayout* target_ = nullptr;
    bool fastClick_ = false;
    double fastClickWidth_ = 0;
    double fastClickHeight_ = 0;
    platform::events::Subscription nextFrame_;
    // The tweens' and frames' callbacks outlive no layout.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tivora::layouts
