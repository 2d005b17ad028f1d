#pragma once

#include <vector>

#include "layouts/SlideLayoutBase.h"

namespace tivora::layouts {

// The slide layout that decides the direction from where the user came from: it keeps
// the chain of views behind the shown one, whose last member is where a step back
// leads. A newly selected view that is that member slides back in from the left and
// leaves the chain; any other slides forward in from the right, the view it covers
// joining the chain. A forward slide waits one frame with the new view placed (its
// first frame is built then), then both views move; it counts as running from the
// moment it is decided. A pass that finds the view it showed last (the first pass, a
// resize) roots the chain at that view alone.
class SmartSlideLayout : public SlideLayoutBase
{
public:
    // True from the moment a slide is decided to the end of its tweens; the stack's
    // pre-rendering waits while it is.
    bool tweening() const { return tweening_; }
    // The views behind the shown one, the nearest last.
    std::vector<Element*> chain() const;

    void updateDisplayList(double width, double height) override;

private:
    void slideForward(Element& incoming, Element& outgoing);
    void slideBack(Element& incoming, Element& outgoing);

    std::vector<QPointer<Element>> chain_;
};

} // namespace tivora::layouts
