#pragma once

#include <cmath>
#include <limits>

#include "platform/ui/DisplayObject.h"
#include "platform/ui/core/ILayoutElement.h"

namespace tivora::platform::ui {

class ComponentSystem;

// A display object that layouts can size and place. Its preferred size is the size
// of its content unless a subclass says otherwise; the layout size it is given is
// stored and reported, and a subclass draws itself to it.
//
// initialized() runs once, when the element first stands under a created component,
// or under a stage layer: an element built in code takes its properties before it is
// added.
class LightElement : public DisplayObject, public ILayoutElement
{
public:
    static constexpr double DEFAULT_MAX = 10000;

    LightElement();

    bool isInitialized() const { return initialized_; }

    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;
    double getMinBoundsWidth(bool postLayoutTransform = true) const override;
    double getMinBoundsHeight(bool postLayoutTransform = true) const override;
    double getMaxBoundsWidth(bool postLayoutTransform = true) const override;
    double getMaxBoundsHeight(bool postLayoutTransform = true) const override;
    double getLayoutBoundsWidth(bool postLayoutTransform = true) const override;
    double getLayoutBoundsHeight(bool postLayoutTransform = true) const override;
    double getLayoutBoundsX(bool postLayoutTransform = true) const override;
    double getLayoutBoundsY(bool postLayoutTransform = true) const override;
    void setLayoutBoundsSize(double width, double height, bool postLayoutTransform = true) override;
    void setLayoutBoundsPosition(double x, double y, bool postLayoutTransform = true) override;

    // Explicit bounds; NaN: 0 for the minimum, DEFAULT_MAX for the maximum.
    double minWidth() const { return minWidth_; }
    double minHeight() const { return minHeight_; }
    double maxWidth() const { return maxWidth_; }
    double maxHeight() const { return maxHeight_; }
    virtual void setMinWidth(double width);
    virtual void setMinHeight(double height);
    virtual void setMaxWidth(double width);
    virtual void setMaxHeight(double height);

    double percentWidth() const override { return percentWidth_; }
    double percentHeight() const override { return percentHeight_; }
    void setPercentWidth(double percent);
    void setPercentHeight(double percent);
    const LayoutConstraints& constraints() const override { return constraints_; }
    void setConstraints(const LayoutConstraints& constraints);
    double baselinePosition() const override { return 0; }
    bool includeInLayout() const override { return includeInLayout_; }
    virtual void setIncludeInLayout(bool include);

    // The parent component measures and lays out again (when the element is in its
    // layout).
    void invalidateParentSizeAndDisplayList();

    // The framework of the stage the element is on; none off the stage.
    ComponentSystem* componentSystem() const;

protected:
    // Once, when the element first stands where children are created.
    virtual void initialized() {}
    // The styles of the clients above were built again.
    virtual void stylesRegenerated() {}
    // The layout size last given; NaN until then.
    double layoutWidth() const { return layoutWidth_; }
    double layoutHeight() const { return layoutHeight_; }

    void stageChanged() override;
    void parentChanged() override;

private:
    friend class UIComponent;
    friend class ElementTree;

    void initializeIfPlaced();

    double layoutWidth_ = std::numeric_limits<double>::quiet_NaN();
    double layoutHeight_ = std::numeric_limits<double>::quiet_NaN();
    double minWidth_ = std::numeric_limits<double>::quiet_NaN();
    double minHeight_ = std::numeric_limits<double>::quiet_NaN();
    double maxWidth_ = std::numeric_limits<double>::quiet_NaN();
    double maxHeight_ = std::numeric_limits<double>::quiet_NaN();
    double percentWidth_ = std::numeric_limits<double>::quiet_NaN();
    double percentHeight_ = std::numeric_limits<double>::quiet_NaN();
    LayoutConstraints constraints_;
    bool includeInLayout_ = true;
    bool initialized_ = false;
};

} // namespace tivora::platform::ui
