#pragma once

namespace tivora::platform::ui {

// The steps a viewport scrolls by.
enum class ScrollUnit { Up, Down, Left, Right, PageUp, PageDown, PageLeft, PageRight, Home, End };

// What a scroller moves: content larger than the viewport's own size, shown from its
// scroll positions. With clipping on, only the part inside the viewport shows and the
// positions move it; off, everything shows and the positions do nothing. Positions
// are stored as given (a scroller may pull past either end); the content size and the
// positions are announced as a "propertyChange" of "contentWidth", "contentHeight",
// "horizontalScrollPosition" or "verticalScrollPosition" on the viewport.
class IViewport
{
public:
    virtual ~IViewport() = default;

    virtual double contentWidth() const = 0;
    virtual double contentHeight() const = 0;
    // The size the viewport was laid out to.
    virtual double viewportWidth() const = 0;
    virtual double viewportHeight() const = 0;

    virtual double horizontalScrollPosition() const = 0;
    virtual void setHorizontalScrollPosition(double position) = 0;
    virtual double verticalScrollPosition() const = 0;
    virtual void setVerticalScrollPosition(double position) = 0;
    // How far one step of `unit` moves from the present position, kept in range.
    virtual double horizontalStep(ScrollUnit unit) const = 0;
    virtual double verticalStep(ScrollUnit unit) const = 0;

    virtual bool clipsContent() const = 0;
    virtual void setClipsContent(bool clip) = 0;
};

} // namespace tivora::platform::ui
