#pragma once

#include <QPointer>
#include <any>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "components/IconButton.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/components/IViewport.h"
#include "widgets/ListBase.h"

namespace tivora::widgets {

// The endless day strip: cells side by side from position 0 to the right without end,
// the viewport of a touch scroller that moves it sideways. Only the cells that cover
// its width are on screen; the same few cells are reused as it moves, and a cell that
// already shows its item is not bound again, so a move of less than one cell binds
// nothing. Items are read by index from the first visible one up, never the length.
// A tap on a cell marks it, selects its item and announces "change" (twice for a new
// item: the selection's and the tap's). Writing `selectedItem` marks the visible cell
// that shows it at once.
//
// Outside touch mode two arrows, 40 px in from either end, glide the strip by the whole
// cells between them in 0.8 s (by the width less 80 when the cells are of their own
// widths); the left one is off at the start.
//
// Styles: "rowWidth" (every cell's width; 0 or unset: each cell's own), "background"
// (cut by "slices"; it fills the room left of the first cell when the strip is pulled
// past its start), "minHeight" (the preferred height), "interactionMode",
// "arrowLeftStyle" and "arrowRightStyle" (the arrows' style names).
class HorizontalInfinityList : public ListBase, public platform::ui::IViewport
{
    TIVORA_STYLE_TYPE(HorizontalInfinityList, ListBase)

public:
    // The cell width until the styles are known.
    static constexpr int DEFAULT_ROW_WIDTH = 40;
    static constexpr double ARROW_INSET = 40;
    static constexpr double ARROW_WIDTH = 44;
    static constexpr double ARROW_HEIGHT = 56;
    static constexpr double ARROW_SECONDS = 0.8;

    HorizontalInfinityList();
    ~HorizontalInfinityList() override;

    int rowWidth() const { return rowWidth_; }
    void setRowWidth(int width);
    // Marks the visible cell of the item at once (and unmarks the one marked before).
    void setSelectedItem(const std::any& item) override;

    // The cells of the last pass, left to right; how many were ever made.
    std::vector<platform::ui::LightElement*> cellsInUse() const;
    std::size_t cellsMade() const { return cells_.size(); }
    platform::ui::DisplayObject* background() const { return background_; }
    // None in touch mode.
    components::IconButton* leftArrow() const { return leftArrow_; }
    components::IconButton* rightArrow() const { return rightArrow_; }
    double nextScrollPosition() const { return nextScrollPosition_; }
    // What one arrow tap glides by.
    double arrowStep() const;
    void stepRight();
    void stepLeft();

    // Tweens besides a display object's: "horizontalScrollPosition".
    double tweenValue(std::string_view property) const override;
    void setTweenValue(std::string_view property, double value) override;

    // The viewport: endless to the right, as high as its first cell.
    double contentWidth() const override;
    double contentHeight() const override;
    double viewportWidth() const override { return width(); }
    double viewportHeight() const override { return height(); }
    double horizontalScrollPosition() const override { return horizontalPosition_; }
    // Lays the strip out again.
    void setHorizontalScrollPosition(double position) override;
    double verticalScrollPosition() const override { return verticalPosition_; }
    void setVerticalScrollPosition(double position) override { verticalPosition_ = position; }
    double horizontalStep(platform::ui::ScrollUnit) const override { return 0; }
    double verticalStep(platform::ui::ScrollUnit) const override { return 0; }
    bool clipsContent() const override { return clips_; }
    void setClipsContent(bool clip) override { clips_ = clip; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    struct Cell
    {
        platform::ui::LightElement* element = nullptr;
        // Held here while the cell is off the screen.
        std::unique_ptr<platform::ui::DisplayObject> detached;
        platform::events::Subscription tap;
    };

    void makeArrows();
    void glideTo(double position, platform::tween::Tweener::Completion done = {});
    void layOut();
    Cell* take(const std::any& item);
    void bind(Cell& cell, const std::any& item);
    void listenToTaps(Cell& cell);
    void tapped(platform::ui::LightElement* cell);
    double cellWidth(const Cell& cell) const;
    double contentHeightNow() const;

    int rowWidth_ = DEFAULT_ROW_WIDTH;
    double horizontalPosition_ = 0;
    double verticalPosition_ = 0;
    double announcedContentHeight_ = 0;
    bool clips_ = false;
    QPointer<platform::ui::DisplayObject> background_;
    QPointer<components::IconButton> leftArrow_;
    QPointer<components::IconButton> rightArrow_;
    double nextScrollPosition_ = 0;
    std::vector<platform::events::Subscription> arrowTaps_;
    std::vector<std::unique_ptr<Cell>> cells_;
    Cell* sample_ = nullptr;
    std::vector<Cell*> inUse_;
    std::vector<Cell*> spare_;
};

} // namespace tivora::widgets
