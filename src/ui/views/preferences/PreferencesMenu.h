#pragma once

#include <QPointer>

#include "components/raw/TopBarPreference.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/components/LayoutGroup.h"
#include "ui/views/preferences/PreferencesMenuEntry.h"

namespace tivora::ui::views {

class PreferencesMainPresenter;

// The settings menu: "Back" above the account, About and Help entries, each with the
// menu model's name and line. The account and About entries slide their screen in;
// Help opens the help page in the browser and stays. Where the settings may not link
// to web pages, Help leaves the layout and the entries close up. It asks for its
// presenter when it has been created.
class PreferencesMenu : public platform::ui::LayoutGroup
{
    TIVORA_STYLE_TYPE(PreferencesMenu, LayoutGroup)

public:
    static constexpr const char* TITLE = "Settings";

    PreferencesMenu();
    ~PreferencesMenu() override;

    PreferencesMainPresenter* model() const { return model_; }
    // Borrowed: the shared presenter outlives the screen.
    void setModel(PreferencesMainPresenter* model);

    components::raw::TopBarPreference* topBar() const { return topBar_; }
    PreferencesMenuEntry* accountEntry() const { return account_; }
    PreferencesMenuEntry* aboutEntry() const { return about_; }
    PreferencesMenuEntry* helpEntry() const { return help_; }

protected:
    // The room above the first entry is the style "spacerHeight".
    void createChildren() override;

private:
    PreferencesMenuEntry* addEntry(const char* id, platform::events::Subscription& taps, void (*tap)(PreferencesMenu&));
    void followLinks();

    PreferencesMainPresenter* model_ = nullptr;
    QPointer<components::raw::TopBarPreference> topBar_;
    QPointer<platform::ui::LightElement> spacer_;
    QPointer<PreferencesMenuEntry> account_;
    QPointer<PreferencesMenuEntry> about_;
    QPointer<PreferencesMenuEntry> help_;
    platform::events::Subscription back_;
    platform::events::Subscription accountTaps_;
    platform::events::Subscription aboutTaps_;
    platform::events::Subscription helpTaps_;
    platform::events::Subscription created_;
};

} // namespace tivora::ui::views
