#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Shape.h"
#include "platform/ui/core/LightElement.h"
#include "platform/ui/styles/IStyleClient.h"
#include "platform/ui/styles/StyleChain.h"

namespace tivora::platform::ui {

class LayoutManager;
class StyleSheet;

// A component of the framework: a light element with styles and a deferred life.
//
// Creation: when the component first stands under a created component or a stage
// layer, its styles are built, createChildren runs, and every property, size and
// display pass is asked for. Validation: invalidateProperties, invalidateSize and
// invalidateDisplayList ask the stage's layout manager for a pass, which runs once a
// frame before painting: commitProperties top-down, measure bottom-up (skipped when
// both explicit sizes are set), updateDisplayList top-down with the size the parent
// gave (setActualSize). A component that no layout sizes takes its explicit or
// measured size. "creationComplete" follows the first full validation, once.
//
// Events: "creationComplete"; "updateComplete" after each validation (only to
// listeners); "currentStateChanged"; "errorStringChanged" on each change of the error
// text; "focusIn" and "focusOut" (not bubbling).
class UIComponent : public LightElement, public IStyleClient
{
public:
    static constexpr const char* CREATION_COMPLETE = "creationComplete";
    static constexpr const char* UPDATE_COMPLETE = "updateComplete";
    static constexpr const char* CURRENT_STATE_CHANGED = "currentStateChanged";
    static constexpr const char* ERROR_STRING_CHANGED = "errorStringChanged";
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

    static const StyleTypes& staticStyleTypes();
    const StyleTypes& styleTypes() const override { return staticStyleTypes(); }

    UIComponent();
    ~UIComponent() override;

    bool creationComplete() const { return creationComplete_; }

    // Validation.
    void invalidateProperties();
    void invalidateSize();
    void invalidateDisplayList();
    // Runs every pass this component and those below it wait for, now.
    void validateNow();
    bool invalidProperties() const { return invalidProperties_; }
    bool invalidSize() const { return invalidSize_; }
    bool invalidDisplayList() const { return invalidDisplayList_; }

    // Sizes. The actual size is what the component draws to; explicit sizes (NaN:
    // none) win over measured ones.
    double width() const override { return actualWidth_; }
    double height() const override { return actualHeight_; }
    // Sets the explicit size.
    void setWidth(double width) override;
    void setHeight(double height) override;
    double explicitWidth() const { return explicitWidth_; }
    double explicitHeight() const { return explicitHeight_; }
    double measuredWidth() const { return measuredWidth_; }
    double measuredHeight() const { return measuredHeight_; }
    double measuredMinWidth() const { return measuredMinWidth_; }
    double measuredMinHeight() const { return measuredMinHeight_; }
    void setMeasuredWidth(double width) { measuredWidth_ = width; }
    void setMeasuredHeight(double height) { measuredHeight_ = height; }
    void setMeasuredMinWidth(double width) { measuredMinWidth_ = width; }
    void setMeasuredMinHeight(double height) { measuredMinHeight_ = height; }
    // The size the component draws to, given by whoever lays it out.
    void setActualSize(double width, double height);

    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;
    double getMinBoundsWidth(bool postLayoutTransform = true) const override;
    double getMinBoundsHeight(bool postLayoutTransform = true) const override;
    double getLayoutBoundsWidth(bool postLayoutTransform = true) const override;
    double getLayoutBoundsHeight(bool postLayoutTransform = true) const override;
    void setLayoutBoundsSize(double width, double height, bool postLayoutTransform = true) override;

    // View states: named looks; the current one is empty or one of `states`.
    const std::vector<std::string>& states() const { return states_; }
    void setStates(std::vector<std::string> states) { states_ = std::move(states); }
    bool hasState(const std::string& state) const;
    const std::string& currentState() const { return currentState_; }
    // Runs stateChanged and announces "currentStateChanged" when it differs.
    void setCurrentState(const std::string& state);

    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);

    // Focus: a focusable component can hold the focus; one with focusEnabled shows
    // its style "focusSkin" while it does.
    bool focusable() const { return focusable_ && enabled_; }
    void setFocusable(bool focusable) { focusable_ = focusable; }
    bool focusEnabled() const { return focusEnabled_; }
    void setFocusEnabled(bool enabled) { focusEnabled_ = enabled; }
    // Takes the focus through the stage's focus manager.
    void setFocus();
    // What the stage's keys go to while the component holds the focus.
    virtual DisplayObject* focusTarget() { return this; }
    // Shows the focus skin, or takes it away.
    void showFocus(bool shown);
    DisplayObject* focusSkin() const { return focusSkin_; }

    // The error text a control shows; empty for none.
    const QString& errorString() const { return errorString_; }
    void setErrorString(const QString& error);

    // The style client protocol.
    StyleValue getStyle(std::string_view name) const override;
    void setStyle(std::string_view name, StyleValue value) override;
    const StyleName& styleName() const override { return styleName_; }
    void setStyleName(StyleName name) override;
    const std::string& currentCSSState() const override { return currentState_; }
    IStyleClient* styleParent() const override;
    void regenerateStyleCache(bool recursive) override;
    void styleChanged(std::string_view name) override;
    void notifyStyleChangeInChildren(std::string_view name, bool recursive) override;
    void stylesInitialized() override {}
    const StyleChain& styleChain() const override { return styles_; }
    // The sheet the styles come from: the stage's, else the one the client above
    // was built with; none off the stage.
    const StyleSheet* styleSheet() const;

protected:
    // The lifecycle's hooks.
    virtual void createChildren() {}
    virtual void commitProperties() {}
    virtual void measure() {}
    virtual void updateDisplayList(double width, double height);
    virtual void stateChanged(const std::string& oldState, const std::string& newState);

    // A drawing of the component's own, below its children, made on first use.
    Graphics& graphics();

    void initialized() final;
    void stageChanged() override;

private:
    friend class LayoutManager;

    LayoutManager* layoutManager() const;
    // The passes the layout manager runs.
    void validateProperties();
    void validateSize();
    void validateDisplayList();
    // Puts what waits for a pass into the manager's queues.
    void requeue();
    bool sizedByLayout() const;
    void setActualSizeOf(double width, double height);

    StyleChain styles_;
    StyleName styleName_;
    std::vector<std::string> states_;
    std::string currentState_;
    QString errorString_;
    double explicitWidth_;
    double explicitHeight_;
    double measuredWidth_ = 0;
    double measuredHeight_ = 0;
    double measuredMinWidth_ = 0;
    double measuredMinHeight_ = 0;
    double actualWidth_ = 0;
    double actualHeight_ = 0;
    bool sizedFromOutside_ = false;
    bool invalidProperties_ = false;
    bool invalidSize_ = false;
    bool invalidDisplayList_ = false;
    bool awaitingCreationComplete_ = false;
    bool creationComplete_ = false;
    bool enabled_ = true;
    bool focusable_ = false;
    bool focusEnabled_ = true;
    QPointer<Shape> drawing_;
    QPointer<DisplayObject> focusSkin_;
};

} // namespace tivora::platform::ui
