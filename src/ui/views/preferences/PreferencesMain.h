#pragma once

#include "layouts/ViewStack.h"
#include "model/interfaces/ILateInjection.h"

namespace tivora::ui::views {

// The settings stack: the settings menu ("preferences-content"), the About screen
// ("preferences-about") and the account screen ("preferences-tivoraSync"), sliding
// by where the user came from. It keeps its injection to itself: the menu asks for
// its own presenter, the others are given theirs after their first slide-in.
class PreferencesMain : public layouts::ViewStack, public model::ILateInjection
{
    TIVORA_STYLE_TYPE(PreferencesMain, ViewStack)

public:
    static constexpr const char* NAME = "preferences";

    PreferencesMain();
    ~PreferencesMain() override;

    bool injected() const override { return injected_; }
    void setInjected(bool injected) override { injected_ = injected; }

private:
    bool injected_ = false;
};

} // namespace tivora::ui::views
