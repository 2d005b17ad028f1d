#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/ui/core/LightElement.h"
#include "platform/ui/styles/IStyleClient.h"
#include "platform/ui/styles/StyleChain.h"

namespace tivora::platform::ui {
class StyleSheet;
} // namespace tivora::platform::ui

namespace tivora::core {

// The base of the app's light components that the style sheet styles. It takes part
// in the sheet's lookup (type selectors of its class and bases, class selectors of its
// style name, the pseudo-selector of its CSS state, inherited styles from a display
// parent that is a style client) but not in the framework's deferred validation: it
// makes its children once, when its styles are first known, and draws inside the call
// that sizes it.
//
// Styles become known when it is added under a created element or a stage layer, or
// when its owner calls regenerateStyleCache (off the stage it reads the application's
// style sheet). Later changes of style name, state or styles rebuild the lookup and
// announce themselves (styleChanged), but nothing is read or drawn again here.
//
// Events: "<name>Changed" for a changed style, "allStylesChanged" for a new style name
// or an unnamed change, each only when something listens for it.
class StyleClient : public platform::ui::LightElement, public platform::ui::IStyleClient
{
public:
    static constexpr const char* ALL_STYLES_CHANGED = "allStylesChanged";

    static const platform::ui::StyleTypes& staticStyleTypes();
    const platform::ui::StyleTypes& styleTypes() const override { return staticStyleTypes(); }

    StyleClient();
    ~StyleClient() override;

    bool creationComplete() const { return creationComplete_; }

    // The style client protocol.
    platform::ui::StyleValue getStyle(std::string_view name) const override;
    void setStyle(std::string_view name, platform::ui::StyleValue value) override;
    const platform::ui::StyleName& styleName() const override { return styleName_; }
    // Once the children exist the lookup is rebuilt; nothing is read again.
    void setStyleName(platform::ui::StyleName name) override;
    const std::string& currentCSSState() const override { return currentCSSState_; }
    // The state's pseudo-selectors apply from now on; nothing is read again.
    void setCurrentCSSState(const std::string& state);
    bool hasCSSState() const { return !currentCSSState_.empty(); }
    bool matchesCSSState(const std::string& state) const { return state == currentCSSState_; }
    // The display parent when it is a style client, else none.
    platform::ui::IStyleClient* styleParent() const override;
    void regenerateStyleCache(bool recursive) override;
    void styleChanged(std::string_view name) override;
    void notifyStyleChangeInChildren(std::string_view name, bool recursive) override;
    // The first call makes the children; later ones do nothing.
    void stylesInitialized() override;
    const platform::ui::StyleChain& styleChain() const override { return styles_; }
    // The sheet the styles come from: the stage's, else the one the clients it takes
    // styles from were built with, else the application's.
    const platform::ui::StyleSheet* styleSheet() const;
    // The sheet's declarations of the class's type selectors, its base classes' first.
    std::vector<const platform::ui::StyleDeclaration*> classStyleDeclarations() const;

    // A size set from outside: kept as the explicit size, which subclasses answer as
    // their preferred size; it scales nothing.
    void setWidth(double width) override { explicitWidth = width; }
    void setHeight(double height) override { explicitHeight = height; }

    // Layout, drawn at once: the size is stored (a NaN side takes the preferred size,
    // asked with the same flag) and updateDisplayList runs with it, also when it did
    // not change.
    void setLayoutBoundsSize(double width, double height, bool postLayoutTransform = true) override;

protected:
    static constexpr double NONE = std::numeric_limits<double>::quiet_NaN();

    // Once, when the styles are first known; creationComplete is already true.
    virtual void createChildren() {}
    virtual void updateDisplayList(double width, double height);
    // Draws again at the size last given, when both sides are non-zero numbers.
    void invalidateDisplayList();
    // Rebuilds the lookup with the present state.
    void setStateDeclaration();

    void initialized() override;

    // Kept by subclasses: what they measure, and a size set from outside.
    double measureWidth = NONE;
    double measureHeight = NONE;
    double explicitWidth = NONE;
    double explicitHeight = NONE;

private:
    void rebuildStyles();

    bool creationComplete_ = false;
    std::string currentCSSState_;
    platform::ui::StyleName styleName_;
    platform::ui::StyleChain styles_;
};

} // namespace tivora::core
