/*
 * Adds a vertical bar to the group's contents and shows it only while a Scroller host is in touch
 * mode with a vertical scroll in progress. The bar exists, hidden, from createChildren on;
 * updateDisplayList sizes and places it.
 */
#include "platform/ui/skins/ScrollerDefaultSkin.h"

#include "platform/ui/components/Scroller.h"

namespace tivora::platform::ui {

void ScrollerDefaultSkin::createChildren()
{
    Skin::createChildren();
    auto bar = std::make_unique<ScrollBar>(ScrollBar::Direction::Vertical);
    bar->setName("verticalScrollBar");
    // Keeps the bar out of the group's own layout, since updateDisplayList places it.
    bar->setIncludeInLayout(false);
    bar->setVisible(false);
    verticalScrollBar_ = addChild(std::move(bar));
    setPart("verticalScrollBar", verticalScrollBar_);
}

void ScrollerDefaultSkin::updateDisplayList(double width, double height)
{
    Skin::updateDisplayList(width, height);
    if (!verticalScrollBar_)
        return;
    auto* host = dynamic_cast<Scroller*>(hostComponent());
    bool shown = host && host->touchMode() && host->verticalScrollInProgress();
    verticalScrollBar_->setVisible(shown);
    if (!shown)
        return;
    // Over the viewport's right edge, inside the scroller's inset.
    double inset = host->minViewportInset();
    double barWidth = verticalScrollBar_->getPreferredBoundsWidth();
    verticalScrollBar_->setLayoutBoundsSize(barWidth, std::max(0.0, height - 2 * inset));
    // A width of 200, an inset of 2 and a bar of 6 put it at 192.
    verticalScrollBar_->setLayoutBoundsPosition(width - inset - barWidth, inset);
}

} // namespace tivora::platform::ui
