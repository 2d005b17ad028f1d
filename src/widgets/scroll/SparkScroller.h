#pragma once

#include <QRectF>
#include <memory>
#include <optional>

#include "platform/ui/components/Scroller.h"

namespace tivora::widgets {

class SparkScrollerLayout;

// The app's touch scroller, for the picker wheels and the day strip: the framework's
// scroller with whole rows. A throw or release that ends inside the bounds ends on a
// multiple of the viewport's row height (its step for one unit down; 0 snaps
// nothing); `scrollTo` glides the vertical position to a value in a timed glide; a tap
// above or below the band (`content`, in the viewport's shown coordinates) glides the
// tapped row into it. Its skin's layout is a SparkScrollerLayout, which decides the
// axes it scrolls and places its optional bars; the mouse wheel and the arrow keys
// step it while a bar is shown.
//
// It holds exactly one element, its viewport: the element container operations
// other than reading it fail with std::out_of_range ("indexOutOfRange") or
// std::invalid_argument ("elementNotFoundInScroller", "operationNotSupported"),
// changing nothing.
//
// Events besides the framework scroller's: "mouseWheelChanging" (cancelable, on the
// scroller) before a wheel step.
class SparkScroller : public platform::ui::Scroller
{
    TIVORA_STYLE_TYPE(SparkScroller, Scroller)

public:
    SparkScroller();
    ~SparkScroller() override;

    // The band a tap glides a row into; none: a tap does nothing.
    const std::optional<QRectF>& content() const { return content_; }
    void setContent(std::optional<QRectF> band) { content_ = band; }

    bool measuredSizeIncludesScrollBars() const { return measuredSizeIncludesScrollBars_; }
    void setMeasuredSizeIncludesScrollBars(bool include);

    // Glides the vertical position to `position` over 700, 1600 or 2600 ms by distance
    // (and a settle of 600 ms to land on it), stopping whatever moves. Without a
    // vertical axis it only stops a motion.
    void scrollTo(double position);

    // The skin's layout; none without a skin.
    SparkScrollerLayout* layout() const;
    bool canScrollHorizontally() const override;
    bool canScrollVertically() const override;
    void mouseUpNoScrolling(int x, int y) override;

    // The element container.
    int numElements() const;
    platform::ui::LightElement* getElementAt(int index) const;
    int getElementIndex(const platform::ui::LightElement* element) const;
    [[noreturn]] void addElement(std::unique_ptr<platform::ui::LightElement> element);
    [[noreturn]] void addElementAt(std::unique_ptr<platform::ui::LightElement> element, int index);
    [[noreturn]] void removeElement(platform::ui::LightElement* element);
    [[noreturn]] void removeElementAt(int index);
    [[noreturn]] void removeAllElements();
    [[noreturn]] void setElementIndex(platform::ui::LightElement* element, int index);
    [[noreturn]] void swapElements(platform::ui::LightElement* first, platform::ui::LightElement* second);
    [[noreturn]] void swapElementsAt(int first, int second);

protected:
    double snapStep() const override;
    void viewportEntered(platform::ui::LightElement& viewport) override;
    void viewportLeaving(platform::ui::LightElement& viewport) override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void skinAttached() override;
    void skinDetaching() override;

private:
    void wheelTurned(platform::events::Event& event);
    void keyPressed(platform::events::Event& event);
    void contentResized();

    std::optional<QRectF> content_;
    bool measuredSizeIncludesScrollBars_ = true;
    platform::events::Subscription contentSize_;
    platform::events::Subscription wheel_;
    platform::events::Subscription keys_;
};

} // namespace tivora::widgets
