/*
 * Shows a horizontal row of items without a right end, using just enough cells to fill the width.
 * A layout pass turns the scroll position into a first item index and an x, then takes cells one
 * after another, reusing those of the last pass before making new ones. Scrolling, arrow glides
 * and display updates all go through that pass. The selection is kept as an item as well as a
 * cell, because a cell shows different items as the list moves.
 */
#include "widgets/HorizontalInfinityList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "components/events/ButtonEvent.h"
#include "core/BaseComponent.h"
#include "core/StyledElements.h"
#include "platform/events/PropertyChangeEvent.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/Stage.h"
#include "platform/ui/components/IRenderer.h"

namespace tivora::widgets {

using platform::ui::IDataRenderer;
using platform::ui::IRenderer;
using platform::ui::LightElement;

HorizontalInfinityList::HorizontalInfinityList() = default;

HorizontalInfinityList::~HorizontalInfinityList()
{
    // The cells on screen go with the display list; their tap listeners first.
    for (std::unique_ptr<Cell>& cell : cells_)
        cell->tap.reset();
}

void HorizontalInfinityList::setRowWidth(int width)
{
    if (width == rowWidth_)
        return;
    rowWidth_ = width;
    invalidateDisplayList();
}

void HorizontalInfinityList::setSelectedItem(const std::any& item)
{
    ListBase::setSelectedItem(item);
    // The cells in use are searched for one that already shows the item, so no layout pass is
    // needed to move the mark.
    for (Cell* cell : inUse_)
        if (auto* shown = dynamic_cast<IDataRenderer*>(cell->element); shown && sameItem(shown->data(), item)) {
            setSelectedElement(cell->element);
            return;
        }
    // The day chosen is not in view: the mark of the day chosen before goes.
    auto* marked = dynamic_cast<IRenderer*>(selectedElement());
    if (marked && !sameItem(marked->data(), item))
        marked->setSelected(false);
}

std::vector<LightElement*> HorizontalInfinityList::cellsInUse() const
{
    std::vector<LightElement*> shown;
    shown.reserve(inUse_.size());
    for (const Cell* cell : inUse_)
        shown.push_back(cell->element);
    return shown;
}

double HorizontalInfinityList::contentWidth() const
{
    return std::numeric_limits<double>::max();
}

double HorizontalInfinityList::contentHeight() const
{
    return contentHeightNow();
}

double HorizontalInfinityList::contentHeightNow() const
{
    // The sample cell stands for the height of the whole content; without a renderer there is none
    // and the height is 0.
    return sample_ ? sample_->element->getLayoutBoundsHeight() : 0;
}

void HorizontalInfinityList::setHorizontalScrollPosition(double position)
{
    const double old = horizontalPosition_;
    horizontalPosition_ = position;
    // The pass runs before the event, so listeners find the cells already at the new position. It
    // also runs when the position is unchanged; the event does not.
    layOut();
    if (old != position && hasEventListener(platform::events::PropertyChangeEvent::PROPERTY_CHANGE)) {
        platform::events::PropertyChangeEvent changed("horizontalScrollPosition", old, position);
        dispatchEvent(changed);
    }
}

void HorizontalInfinityList::createChildren()
{
    ListBase::createChildren();
    // The background goes to the bottom of the child order; cells are later put in just above it.
    if (std::unique_ptr<platform::ui::DisplayObject> made =
            core::StyledElements::make(getStyle("background"), getStyle("slices")))
        background_ = addChildAt(std::move(made), 0);
    rowWidth_ = static_cast<int>(getStyle("rowWidth").number(0));
    if (itemRenderer()) {
        std::any first = dataProvider() ? dataProvider()->itemAt(0) : std::any();
        // The sample enters the cells in use like any other, so the first layout pass reuses it.
        // The pointer stays good because `cells_` holds each cell by its own unique_ptr, and
        // growth does not move the cell itself.
        sample_ = take(first);
    }
    // An "interactionMode" other than "touch" gets the arrows.
    if (getStyle("interactionMode").text() != "touch")
        makeArrows();
}

void HorizontalInfinityList::makeArrows()
{
    auto arrow = [this](const char* style) {
        auto made = std::make_unique<components::IconButton>();
        made->setStyleName(getStyle(style).text().toStdString());
        made->userRollOver = true;
        return addChild(std::move(made));
    };
    leftArrow_ = arrow("arrowLeftStyle");
    rightArrow_ = arrow("arrowRightStyle");
    leftArrow_->setEnabled(false);
    // A button's own listen takes its mouse handlers; its releases are the dispatcher's.
    platform::events::EventDispatcher& left = *leftArrow_;
    platform::events::EventDispatcher& right = *rightArrow_;
    arrowTaps_.push_back(
        left.listen(components::ButtonEvent::RELEASE, [this](platform::events::Event&) { stepLeft(); }));
    arrowTaps_.push_back(
        right.listen(components::ButtonEvent::RELEASE, [this](platform::events::Event&) { stepRight(); }));
}

// Steps by whole rows: with 730 of room between the insets and rows of 100 the step is 700, so a
// row cut off at the edge is shown in full after the step. Without a row width the step is the
// whole room.
double HorizontalInfinityList::arrowStep() const
{
    const double room = width() - 2 * ARROW_INSET;
    if (rowWidth_ <= 0)
        return room;
    return room - std::fmod(room, rowWidth_);
}

void HorizontalInfinityList::stepRight()
{
    // Adds to the target and not to the current position, so a second tap during a glide goes two
    // full steps.
    nextScrollPosition_ += arrowStep();
    glideTo(nextScrollPosition_);
    if (leftArrow_)
        leftArrow_->setEnabled(true);
}

void HorizontalInfinityList::stepLeft()
{
    if (horizontalPosition_ == 0)
        return;
    // Held at 0: a target of 300 less a step of 700 ends at the start, and the left arrow is then
    // disabled.
    nextScrollPosition_ = std::max(0.0, nextScrollPosition_ - arrowStep());
    // When the glide ends, the selected cell gets its mark back if it shows the selected item
    // again but lost the mark while it was reused.
    glideTo(nextScrollPosition_, [this] {
        auto* marked = dynamic_cast<IRenderer*>(selectedElement());
        if (marked && !marked->selected() && sameItem(marked->data(), selectedItem()))
            setSelectedElement(selectedElement());
    });
    if (leftArrow_)
        leftArrow_->setEnabled(nextScrollPosition_ != 0);
}

void HorizontalInfinityList::glideTo(double position, platform::tween::Tweener::Completion done)
{
    platform::ui::Stage* on = stage();
    // Without a stage there is no tweener: the position jumps and `done` runs before this returns.
    if (!on) {
        setHorizontalScrollPosition(position);
        if (done)
            done();
        return;
    }
    // The running glide is ended first, so that two of them do not pull at the same position.
    on->tweens().killTweensOf(*this);
    on->tweens().to(*this, "horizontalScrollPosition", position, ARROW_SECONDS, std::move(done));
}

double HorizontalInfinityList::tweenValue(std::string_view property) const
{
    if (property == "horizontalScrollPosition")
        return horizontalPosition_;
    return ListBase::tweenValue(property);
}

void HorizontalInfinityList::setTweenValue(std::string_view property, double value)
{
    // Tween steps use the ordinary setter, so the cells are laid out and listeners told along the
    // way.
    if (property == "horizontalScrollPosition")
        setHorizontalScrollPosition(value);
    else
        ListBase::setTweenValue(property, value);
}

void HorizontalInfinityList::measure()
{
    const platform::ui::StyleValue height = getStyle("minHeight");
    // A "minHeight" style wins over the sample cell's height. The measured width is 0, so the list
    // asks for no width of its own.
    setMeasuredHeight(height.isMissing() ? contentHeightNow() : height.number());
    setMeasuredWidth(0);
}

void HorizontalInfinityList::updateDisplayList(double width, double height)
{
    ListBase::updateDisplayList(width, height);
    layOut();
    const double content = contentHeightNow();
    if (content != announcedContentHeight_) {
        // The new height is stored before the event is sent, so a listener that causes another
        // pass does not get the same change twice.
        const double old = std::exchange(announcedContentHeight_, content);
        if (hasEventListener(platform::events::PropertyChangeEvent::PROPERTY_CHANGE)) {
            platform::events::PropertyChangeEvent changed("contentHeight", old, content);
            dispatchEvent(changed);
        }
    }
}

double HorizontalInfinityList::cellWidth(const Cell& cell) const
{
    // A cell of no width still moves the pass on, so that it ends.
    const double own = rowWidth_ != 0 ? rowWidth_ : cell.element->getPreferredBoundsWidth();
    return std::max(own, 1.0);
}

void HorizontalInfinityList::layOut()
{
    const double w = width();
    const double h = height();
    double left = 0;
    if (leftArrow_ && rightArrow_) {
        left = ARROW_INSET;
        leftArrow_->setLayoutBoundsSize(ARROW_WIDTH, ARROW_HEIGHT);
        rightArrow_->setLayoutBoundsSize(ARROW_WIDTH, ARROW_HEIGHT);
        rightArrow_->setLayoutBoundsPosition(w - rightArrow_->getLayoutBoundsWidth(), 0);
    }
    // Where the first cell starts; without items it stays at the arrow inset, or 0 without arrows.
    double firstX = left;
    if (IndexedItems* items = dataProvider().get()) {
        double step = rowWidth_;
        // Without a fixed row width the first item is bound to the sample and its preferred width
        // becomes the step.
        if (step == 0 && sample_) {
            bind(*sample_, items->itemAt(0));
            step = sample_->element->getPreferredBoundsWidth();
        }
        // At least 1, which keeps the division below away from zero.
        step = std::max(step, 1.0);
        const double p = horizontalPosition_;
        // With steps of 100 and no inset, position 250 gives index 2 and x = 200 - 250 = -50, so
        // item 2 is half out on the left. A position of -30 stays at index 0 with x = 30, leaving
        // a gap before the first item.
        std::size_t index = p <= 0 ? 0 : static_cast<std::size_t>(std::floor(p / step));
        double x = std::trunc(static_cast<double>(index) * step - p + left);
        firstX = x;

        // Spare cells lost their tap listeners at the end of the last pass; they get them back
        // here, before any of them can be taken.
        for (Cell* cell : spare_)
            listenToTaps(*cell);
        // Cells in use go to the front in their old order, so a pass at an unchanged position
        // gives them the same items and binding has nothing to do. They also stay on the display
        // list meanwhile.
        spare_.insert(spare_.begin(), inUse_.begin(), inUse_.end());
        inUse_.clear();

        while (x < w) {
            Cell* cell = take(items->itemAt(index));
            const double across = cellWidth(*cell);
            cell->element->setLayoutBoundsSize(across, h);
            cell->element->setLayoutBoundsPosition(x, 0);
            x += across;
            ++index;
        }

        // Cells left over stop hearing taps and leave the display list, which hands their
        // ownership back to `detached`. Those already detached are not removed again.
        for (Cell* cell : spare_) {
            cell->tap.reset();
            if (!cell->detached)
                cell->detached = removeChild(cell->element);
        }
    }
    // The background fills the gap before the first cell, such as 30 wide at position -30; a gap
    // of 1 or less leaves its size alone.
    if (background_ && firstX > 1)
        core::BaseComponent::setElementSize(*background_, firstX, h);
}

HorizontalInfinityList::Cell* HorizontalInfinityList::take(const std::any& item)
{
    Cell* cell = nullptr;
    if (!spare_.empty()) {
        cell = spare_.front();
        spare_.erase(spare_.begin());
    } else {
        auto made = std::make_unique<Cell>();
        std::unique_ptr<LightElement> element = itemRenderer() ? itemRenderer()() : nullptr;
        // A plain element stands in when no renderer is set or it makes nothing, so a cell always
        // has an element.
        if (!element)
            element = std::make_unique<LightElement>();
        made->element = element.get();
        made->detached = std::move(element);
        listenToTaps(*made);
        cell = cells_.emplace_back(std::move(made)).get();
    }
    // A set `detached` means the cell is off the display list and owns its element; adding it
    // passes that ownership on.
    if (cell->detached)
        addChildAt(std::move(cell->detached), background_ ? 1 : 0);
    bind(*cell, item);
    inUse_.push_back(cell);
    return cell;
}

void HorizontalInfinityList::bind(Cell& cell, const std::any& item)
{
    // An item without a value leaves the cell with what it showed before.
    if (!item.has_value())
        return;
    if (auto* renderer = dynamic_cast<IRenderer*>(cell.element)) {
        // Ends before the label and the mark are touched, so a cell that keeps its item keeps its
        // look.
        if (sameItem(renderer->data(), item))
            return;
        renderer->setData(item);
        if (std::optional<QString> label = dataProvider()->field(item, labelField().toStdString()))
            renderer->setLabel(*label);
        // A reused cell may carry the mark of its former item, so the mark is set or cleared with
        // the new data.
        if (sameItem(item, selectedItem()))
            setSelectedElement(cell.element);
        else
            renderer->setSelected(false);
        return;
    }
    if (auto* shown = dynamic_cast<IDataRenderer*>(cell.element); shown && !sameItem(shown->data(), item))
        shown->setData(item);
}

void HorizontalInfinityList::listenToTaps(Cell& cell)
{
    // A second call is harmless: an active listener is kept, so one click is not heard twice.
    if (cell.tap.active())
        return;
    LightElement* element = cell.element;
    cell.tap = element->listen(platform::ui::MouseEvent::CLICK,
                               [this, element](platform::events::Event&) { tapped(element); });
}

void HorizontalInfinityList::tapped(LightElement* cell)
{
    setSelectedElement(cell);
    // The base class setter is called directly, since the tapped cell is known and this class's
    // own setter would search for it. The change is announced last, with cell and item both in
    // place.
    if (auto* shown = dynamic_cast<IDataRenderer*>(cell))
        ListBase::setSelectedItem(shown->data());
    announceChange();
}

} // namespace tivora::widgets
