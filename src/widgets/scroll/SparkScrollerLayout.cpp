/*
 * Sizes and places a scroller's viewport and its two optional bars, and settles which axes scroll.
 * measure() adds up what the viewport, the insets and the counted bars need; updateDisplayList()
 * applies the policies, lets one bar bring in the other, removes bars that do not fit and places
 * what is left. That order matters, since a visible bar changes the room for the rest. Both return
 * early when host() is null, and the helpers that read styles or bars rely on that check. A hidden
 * bar's scales and the count of repeated measures carry over between passes.
 */
#include "widgets/scroll/SparkScrollerLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/components/ScrollBar.h"
#include "platform/ui/skins/Skin.h"
#include "widgets/scroll/SparkScroller.h"

namespace tivora::widgets {

namespace {

using platform::ui::IViewport;
using platform::ui::LightElement;
using platform::ui::ScrollBar;

// Stands for "no explicit size". NaN is not equal even to itself, so it has to be tested with
// std::isnan.
constexpr double NONE = std::numeric_limits<double>::quiet_NaN();

double explicitWidthOf(const LightElement* element)
{
    // An element that is no UIComponent, or a null one, has no explicit size.
    auto* component = dynamic_cast<const platform::ui::UIComponent*>(element);
    return component ? component->explicitWidth() : NONE;
}

double explicitHeightOf(const LightElement* element)
{
    auto* component = dynamic_cast<const platform::ui::UIComponent*>(element);
    return component ? component->explicitHeight() : NONE;
}

// The content's size through the viewport's transform: the box that holds the
// transformed content. Nothing, or a size that is no number, is no content.
QSizeF contentSizeOf(const IViewport* view, const LightElement* element)
{
    if (!view)
        return {0, 0};
    double width = view->contentWidth();
    double height = view->contentHeight();
    // Both sides must be 0 to count as empty; content with a width but no height keeps its width.
    if ((width == 0 && height == 0) || std::isnan(width) || std::isnan(height))
        return {0, 0};
    QTransform turn = element->transform();
    // The position, and a scroll rectangle's shift, do not change the size.
    turn.setMatrix(turn.m11(), turn.m12(), turn.m13(), turn.m21(), turn.m22(), turn.m23(), 0, 0, turn.m33());
    // Content of 300 by 100 turned by a quarter takes 100 by 300, and that is what the bars are
    // judged by.
    return turn.mapRect(QRectF(0, 0, width, height)).size();
}

} // namespace

SparkScroller* SparkScrollerLayout::host() const
{
    // Null when the layout sits in something other than a skin, or in the skin of another kind of
    // component.
    auto* skin = dynamic_cast<platform::ui::Skin*>(target());
    return skin ? dynamic_cast<SparkScroller*>(skin->hostComponent()) : nullptr;
}

SparkScrollerLayout::Policy SparkScrollerLayout::policy(const char* style) const
{
    QString value = host()->getStyle(style).text();
    // Any text other than "on" and "auto" turns the axis off.
    return value == "on" ? Policy::On : value == "auto" ? Policy::Auto : Policy::Off;
}

bool SparkScrollerLayout::takesRoom() const
{
    // Touch bars lie over the viewport: they do not shrink it and are not tested for fit.
    return host()->getStyle("interactionMode").text() != "touch";
}

bool SparkScrollerLayout::visible(const ScrollBar* bar)
{
    return bar && bar->shown();
}

void SparkScrollerLayout::show(ScrollBar* bar, Scales& saved)
{
    if (!bar || visible(bar))
        return;
    bar->setVisible(true);
    bar->setIncludeInLayout(true);
    // Only a scale of 0, as hide() leaves it, is replaced; a scale set by someone else in the
    // meantime stays.
    if (bar->scaleX() == 0)
        bar->setScaleX(saved.x);
    if (bar->scaleY() == 0)
        bar->setScaleY(saved.y);
}

void SparkScrollerLayout::hide(ScrollBar* bar, Scales& saved)
{
    if (!bar || !visible(bar))
        return;
    bar->setVisible(false);
    bar->setIncludeInLayout(false);
    // The scales are saved before they are zeroed, and a 0 is not saved, as show() would then have
    // nothing to restore. A bar at 1.5 is stored as 1.5, set to 0 and later shown at 1.5 again.
    if (bar->scaleX() != 0)
        saved.x = bar->scaleX();
    if (bar->scaleY() != 0)
        saved.y = bar->scaleY();
    bar->setScaleX(0);
    bar->setScaleY(0);
}

double SparkScrollerLayout::horizontalBarRoom() const
{
    const ScrollBar* bar = host()->horizontalScrollBar();
    double inset = host()->minViewportInset();
    if (!bar)
        return inset;
    // A hidden bar's own scale is 0 and would give no room at all, so the saved one is used. The
    // bar takes the place of the inset and is not added to it: a bar 16 high at scale 1 with an
    // inset of 4 needs 16, not 20.
    double scale = visible(bar) ? bar->scaleY() : horizontalScales_.y;
    return std::max(inset, bar->getPreferredBoundsHeight() * scale);
}

double SparkScrollerLayout::verticalBarRoom() const
{
    const ScrollBar* bar = host()->verticalScrollBar();
    double inset = host()->minViewportInset();
    if (!bar)
        return inset;
    double scale = visible(bar) ? bar->scaleX() : verticalScales_.x;
    return std::max(inset, bar->getPreferredBoundsWidth() * scale);
}

bool SparkScrollerLayout::horizontalBarFits(double width, double height, bool countVertical) const
{
    const ScrollBar* bar = host()->horizontalScrollBar();
    const ScrollBar* other = host()->verticalScrollBar();
    // The other bar claims its full width but only its minimum height. In a skin of 100 by 60, a
    // vertical bar 16 wide with a minimum height of 35 leaves 84 by 25, enough for a horizontal
    // bar 16 high; at a height of 50 only 15 remain and it does not fit. With countVertical false
    // the question is whether the bar fits alone.
    if (countVertical && visible(other)) {
        width -= other->getPreferredBoundsWidth();
        height -= other->getMinBoundsHeight();
    }
    return bar && width >= bar->getMinBoundsWidth() && height >= bar->getPreferredBoundsHeight();
}

bool SparkScrollerLayout::verticalBarFits(double width, double height, bool countHorizontal) const
{
    const ScrollBar* bar = host()->verticalScrollBar();
    const ScrollBar* other = host()->horizontalScrollBar();
    // The same test with the axes exchanged; here too a missing bar does not fit.
    if (countHorizontal && visible(other)) {
        width -= other->getMinBoundsWidth();
        height -= other->getPreferredBoundsHeight();
    }
    return bar && width >= bar->getPreferredBoundsWidth() && height >= bar->getMinBoundsHeight();
}

void SparkScrollerLayout::measure()
{
    SparkScroller* scroller = host();
    if (!scroller)
        return;
    double inset = scroller->minViewportInset();
    ScrollBar* horizontalBar = scroller->horizontalScrollBar();
    ScrollBar* verticalBar = scroller->verticalScrollBar();
    bool barsCount =
        scroller->measuredSizeIncludesScrollBars() && scroller->getStyle("interactionMode").text() == "mouse";
    // Under "auto" a bar counts only if the last layout left it visible. That is why
    // updateDisplayList() asks for a new measure when such a bar comes or goes.
    auto shownInMeasure = [&](const ScrollBar* bar, Policy axis) {
        return barsCount && bar && (axis == Policy::On || (axis == Policy::Auto && visible(bar)));
    };
    bool horizontalShown = shownInMeasure(horizontalBar, policy("horizontalScrollPolicy"));
    bool verticalShown = shownInMeasure(verticalBar, policy("verticalScrollPolicy"));

    // The near side has the inset, the far side the bar or, without one, the inset again.
    double width = inset + (verticalShown ? verticalBarRoom() : inset);
    double height = inset + (horizontalShown ? horizontalBarRoom() : inset);
    LightElement* viewport = scroller->viewportElement();
    if (viewport && barsCount) {
        // A shown bar needs its minimum length: a viewport 20 wide above a horizontal bar of at
        // least 35 counts as 35.
        width +=
            std::max(viewport->getPreferredBoundsWidth(), horizontalShown ? horizontalBar->getMinBoundsWidth() : 0);
        height += std::max(viewport->getPreferredBoundsHeight(), verticalShown ? verticalBar->getMinBoundsHeight() : 0);
    } else if (viewport) {
        width += viewport->getPreferredBoundsWidth();
        height += viewport->getPreferredBoundsHeight();
    }
    double explicitWidth = explicitWidthOf(viewport);
    double explicitHeight = explicitHeightOf(viewport);
    // A viewport without an explicit size adds nothing to the minimum, as it can shrink and
    // scroll.
    double minWidth = 2 * inset + (std::isnan(explicitWidth) ? 0 : explicitWidth);
    double minHeight = 2 * inset + (std::isnan(explicitHeight) ? 0 : explicitHeight);

    platform::ui::LayoutGroup* skin = target();
    // Sizes are rounded up to whole pixels, 216.2 to 217; rounding down could leave the content
    // slightly too little room.
    skin->setMeasuredWidth(std::ceil(width));
    skin->setMeasuredHeight(std::ceil(height));
    skin->setMeasuredMinWidth(std::ceil(minWidth));
    skin->setMeasuredMinHeight(std::ceil(minHeight));
}

void SparkScrollerLayout::updateDisplayList(double width, double height)
{
    SparkScroller* scroller = host();
    if (!scroller)
        return;
    double inset = scroller->minViewportInset();
    LightElement* viewport = scroller->viewportElement();
    IViewport* view = scroller->viewport();
    ScrollBar* horizontalBar = scroller->horizontalScrollBar();
    ScrollBar* verticalBar = scroller->verticalScrollBar();
    QSizeF content = contentSizeOf(view, viewport);
    double explicitWidth = explicitWidthOf(viewport);
    double explicitHeight = explicitHeightOf(viewport);
    // Kept for the comparison at the end, as the steps between may show and hide a bar more than
    // once.
    bool horizontalWasVisible = visible(horizontalBar);
    bool verticalWasVisible = visible(verticalBar);
    Policy horizontalPolicy = policy("horizontalScrollPolicy");
    Policy verticalPolicy = policy("verticalScrollPolicy");
    bool room = takesRoom();
    // The viewport's size: its own when it has one, else what the insets and the
    // bars that take room leave.
    auto viewportSize = [&] {
        double w = !std::isnan(explicitWidth)
                       ? explicitWidth
                       : width - (inset + (visible(verticalBar) && room ? verticalBarRoom() : inset));
        double h = !std::isnan(explicitHeight)
                       ? explicitHeight
                       : height - (inset + (visible(horizontalBar) && room ? horizontalBarRoom() : inset));
        return QSizeF(w, h);
    };
    // The first judgement leaves out both bars, so that a bar left over from the last pass cannot
    // justify itself by the room it takes.
    QSizeF viewSize(!std::isnan(explicitWidth) ? explicitWidth : width - 2 * inset,
                    !std::isnan(explicitHeight) ? explicitHeight : height - 2 * inset);

    auto applyPolicy = [&](Policy axis, bool& canScroll, ScrollBar* bar, Scales& saved, double contentSize,
                           double viewSizeAlong) {
        if (axis == Policy::On) {
            // "on" makes the axis scrollable even when the content fits.
            canScroll = true;
            show(bar, saved);
        } else if (axis == Policy::Auto) {
            // With no viewport there is nothing to compare, so the axis and its bar stay as they
            // were.
            if (!viewport)
                return;
            // The content must exceed the view by at least SDT before the axis scrolls.
            canScroll = contentSize >= viewSizeAlong + SDT;
            if (canScroll)
                show(bar, saved);
            else
                hide(bar, saved);
        } else {
            canScroll = false;
            hide(bar, saved);
        }
    };
    applyPolicy(horizontalPolicy, canScrollHorizontally_, horizontalBar, horizontalScales_, content.width(),
                viewSize.width());
    applyPolicy(verticalPolicy, canScrollVertically_, verticalBar, verticalScales_, content.height(),
                viewSize.height());

    // This overrides only the bars' visibility; the axes keep the answers the policies gave.
    if (!room) {
        // Touch bars show exactly while a scroll is in progress.
        if (scroller->horizontalScrollInProgress())
            show(horizontalBar, horizontalScales_);
        else
            hide(horizontalBar, horizontalScales_);
        if (scroller->verticalScrollInProgress())
            show(verticalBar, verticalScales_);
        else
            hide(verticalBar, verticalScales_);
    }

    // One bar may bring in the other.
    viewSize = viewportSize();
    bool horizontalAdded = false;
    bool verticalAdded = false;
    // In a view of 200 by 200 without insets, content of 190 by 400 first needs only the vertical
    // bar. If that is 16 wide, 184 remain, the content is 6 too wide, and the horizontal bar comes
    // in too, provided SDT is no more than 6.
    if (visible(verticalBar) && !visible(horizontalBar) && horizontalPolicy == Policy::Auto &&
        content.width() >= viewSize.width() + SDT) {
        show(horizontalBar, horizontalScales_);
        canScrollHorizontally_ = true;
        horizontalAdded = true;
    } else if (visible(horizontalBar) && !visible(verticalBar) && verticalPolicy == Policy::Auto &&
               content.height() >= viewSize.height() + SDT) {
        show(verticalBar, verticalScales_);
        canScrollVertically_ = true;
        verticalAdded = true;
    }

    // Bars that take room must fit.
    bool horizontalShown = visible(horizontalBar) && room;
    bool verticalShown = visible(verticalBar) && room;
    if (horizontalShown && verticalShown) {
        if (!horizontalBarFits(width, height, true) || !verticalBarFits(width, height, true)) {
            bool horizontalAlone = horizontalBarFits(width, height, false);
            bool verticalAlone = verticalBarFits(width, height, false);
            // Neither fits alone: both go. Otherwise an added bar goes first.
            bool hideHorizontal = true;
            bool hideVertical = true;
            if (horizontalAlone || verticalAlone) {
                // An added horizontal bar is there only because of the vertical one, so it goes in
                // either case, and the vertical one stays if it fits alone.
                if (horizontalAdded) {
                    hideVertical = !verticalAlone;
                } else if (verticalAdded) {
                    hideHorizontal = !horizontalAlone;
                } else {
                    // When neither was added, the vertical bar is preferred if it fits alone;
                    // otherwise the horizontal one stays, which then does.
                    hideHorizontal = verticalAlone;
                    hideVertical = !verticalAlone;
                }
            }
            if (hideHorizontal)
                hide(horizontalBar, horizontalScales_);
            if (hideVertical)
                hide(verticalBar, verticalScales_);
        }
    } else if (horizontalShown && !horizontalBarFits(width, height, true)) {
        // Only the bar goes: its axis stays scrollable, so the content can still be reached.
        hide(horizontalBar, horizontalScales_);
    } else if (verticalShown && !verticalBarFits(width, height, true)) {
        hide(verticalBar, verticalScales_);
    }
    // An added bar whose partner has gone gives up its axis.
    if (horizontalAdded && !visible(verticalBar))
        canScrollHorizontally_ = false;
    // Its content was too large only for the room the partner had left.
    if (verticalAdded && !visible(horizontalBar))
        canScrollVertically_ = false;

    // Bars may have gone since the last calculation, so the size is taken afresh. The bars stand
    // at the right and the bottom, so the viewport's corner stays at the insets.
    viewSize = viewportSize();
    if (viewport) {
        viewport->setLayoutBoundsSize(viewSize.width(), viewSize.height());
        viewport->setLayoutBoundsPosition(inset, inset);
    }
    if (visible(horizontalBar)) {
        double barHeight = horizontalBar->getPreferredBoundsHeight();
        // The corner where the bars meet stays free: in a width of 200 beside a vertical bar of
        // 16, this one is 184 long. The minimum length wins over that when space is short.
        double barWidth = std::max(horizontalBar->getMinBoundsWidth(),
                                   width - (visible(verticalBar) ? verticalBar->getPreferredBoundsWidth() : 0));
        horizontalBar->setLayoutBoundsSize(barWidth, barHeight);
        horizontalBar->setLayoutBoundsPosition(0, height - barHeight);
    }
    if (visible(verticalBar)) {
        double barWidth = verticalBar->getPreferredBoundsWidth();
        double barHeight = std::max(verticalBar->getMinBoundsHeight(),
                                    height - (visible(horizontalBar) ? horizontalBar->getPreferredBoundsHeight() : 0));
        verticalBar->setLayoutBoundsSize(barWidth, barHeight);
        verticalBar->setLayoutBoundsPosition(width - barWidth, 0);
    }

    // A bar that came or went under "auto" changes what the skin needs: measure again,
    // but not endlessly.
    bool flipped = (visible(horizontalBar) != horizontalWasVisible && horizontalPolicy == Policy::Auto) ||
                   (visible(verticalBar) != verticalWasVisible && verticalPolicy == Policy::Auto);
    // Two flipped passes in a row may each ask for a new measure. A third only resets the count,
    // which ends a loop in which a bar's presence removes the need for it; a pass without a flip
    // resets it too.
    if (flipped && invalidationCount_ < 2) {
        ++invalidationCount_;
        target()->invalidateSize();
    } else {
        invalidationCount_ = 0;
    }
    // The skin itself has nothing to scroll, so its content is reported as exactly its own size.
    target()->setContentSize(width, height);
}

} // namespace tivora::widgets
