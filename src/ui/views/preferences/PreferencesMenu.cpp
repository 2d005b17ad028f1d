/*
 * Builds the settings menu and passes its taps to the presenter. The entries exist before there is
 * a presenter: once created, the menu dispatches a late-injection request, and setModel() then
 * decides whether Help is shown. Until a presenter is set, taps on the entries do nothing.
 */
#include "ui/views/preferences/PreferencesMenu.h"

#include <algorithm>

#include "components/raw/TopBarPreference.h"
#include "events/InjectionEvent.h"
#include "model/constants/NavigationSection.h"
#include "platform/ui/MouseEvent.h"
#include "shell/NavigationBaseManager.h"
#include "ui/views/ScreenParts.h"
#include "ui/views/preferences/PreferencesMainPresenter.h"
#include "ui/views/preferences/PreferencesMenuEntry.h"

namespace tivora::ui::views {

using NS = model::NavigationSection;

PreferencesMenu::PreferencesMenu()
{
    setLayout(screenColumn());

    topBar_ = addElement(backBar<components::raw::TopBarPreference>(TITLE, model_, back_));
    spacer_ = addElement(std::make_unique<platform::ui::LightElement>());

    // Entries appear in the order they are added. Each handler takes the menu as an argument
    // because addEntry() accepts a plain function pointer, which a capturing lambda cannot become.
    account_ = addEntry(NS::TIVORA_SYNC, accountTaps_, [](PreferencesMenu& menu) {
        if (menu.model_)
            menu.model_->goToSection(NS::TIVORA_SYNC);
    });
    about_ = addEntry(NS::ABOUT, aboutTaps_, [](PreferencesMenu& menu) {
        if (menu.model_)
            menu.model_->goToSection(NS::ABOUT);
    });
    help_ = addEntry(NS::HELP, helpTaps_, [](PreferencesMenu& menu) {
        if (menu.model_)
            menu.model_->goToHelp();
    });

    // The menu listens to its own creation event, so the request goes out after its children exist
    // and not from the constructor.
    created_ = listen(CREATION_COMPLETE, [this](platform::events::Event&) {
        events::InjectionEvent injection(events::InjectionEvent::LATE_INJECTION);
        dispatchEvent(injection);
    });
}

PreferencesMenu::~PreferencesMenu() = default;

void PreferencesMenu::createChildren()
{
    LayoutGroup::createChildren();
    // Without the style the minimum height is 0.
    if (spacer_)
        spacer_->setMinHeight(getStyle("spacerHeight").number(0));
}

PreferencesMenuEntry* PreferencesMenu::addEntry(const char* id, platform::events::Subscription& taps,
                                                void (*tap)(PreferencesMenu&))
{
    // Name and description are looked up by id in the shared settings entries. An id not found
    // there still gives an entry, with both texts empty.
    const auto& entries = shell::NavigationBaseManager::standardSettingsEntries();
    const auto entry = std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e.id == id; });
    const QString name = entry == entries.end() ? QString() : QString::fromStdString(entry->label);
    const QString about = entry == entries.end() ? QString() : QString::fromStdString(entry->description);
    PreferencesMenuEntry* added = addElement(std::make_unique<PreferencesMenuEntry>(name, about));
    // The subscription is kept in the caller's member, one for each entry, so that it lasts as
    // long as the menu.
    taps = added->listen(platform::ui::MouseEvent::CLICK, [this, tap](platform::events::Event&) { tap(*this); });
    return added;
}

void PreferencesMenu::setModel(PreferencesMainPresenter* model)
{
    if (model == model_)
        return;
    model_ = model;
    followLinks();
}

// Runs when a different presenter is set, so showLinks() is read once for each. With a null model
// Help keeps its last visibility.
void PreferencesMenu::followLinks()
{
    if (!help_ || !model_)
        return;
    const bool links = model_->showLinks();
    // Both are needed: one takes Help's place out of the column, the other stops it from being
    // drawn.
    help_->setIncludeInLayout(links);
    help_->setVisible(links);
}

} // namespace tivora::ui::views
