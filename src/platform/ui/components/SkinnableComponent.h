#pragma once

#include <array>
#include <string>

#include "platform/ui/core/UIComponent.h"

namespace tivora::platform::ui {

class Skin;

// A control whose look is a skin: an instance of the class in its style "skinClass",
// made when the control's styles are known, its child at the bottom, sized to the
// control. The skin takes its styles from the control (its style name is the
// control) and shows the control's skin state, which the control computes in its
// property pass. Once the skin's children exist the control is told of every part the
// skin has (skinPartFound); parts the skin makes or drops later are told as they come.
// The skin state is also the control's CSS state.
class SkinnableComponent : public UIComponent
{
    TIVORA_STYLE_TYPE(SkinnableComponent, UIComponent)

public:
    // The parts a control may find in its skin.
    static constexpr std::array<const char*, 8> SKIN_PARTS = {"contentGroup",        "dataGroup",        "textDisplay",
                                                              "promptDisplay",       "border",           "scroller",
                                                              "horizontalScrollBar", "verticalScrollBar"};

    ~SkinnableComponent() override;

    Skin* skin() const { return skin_; }
    // The skin state is computed again in the next property pass.
    void invalidateSkinState();
    const std::string& currentCSSState() const override { return skinState_; }

    void setEnabled(bool enabled) override;
    void styleChanged(std::string_view name) override;

protected:
    friend class Skin;

    // "normal", or "disabled" while the control is disabled.
    virtual std::string getCurrentSkinState() const;
    virtual void skinPartFound(const std::string& name, DisplayObject& part);
    virtual void skinPartLost(const std::string& name, DisplayObject& part);
    // After a skin was attached and its parts were found; before one goes.
    virtual void skinAttached() {}
    virtual void skinDetaching() {}

    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void attachSkin();
    void detachSkin();

    Skin* skin_ = nullptr;
    // The class the skin was made from, to tell a new one.
    std::string skinClass_;
    std::string skinState_;
    bool skinStateInvalid_ = true;
};

} // namespace tivora::platform::ui
