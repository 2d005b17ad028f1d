/*
 * Turns the choices made in the settings into state, change events and navigation requests.
 * Changes are announced on the presenter itself, while requests to move between screens go to the
 * borrowed dispatcher. Opening the online help uses neither path: it calls the given opener.
 */
#include "ui/views/preferences/PreferencesMainPresenter.h"

#include <utility>

#include "events/NavigationEvent.h"
#include "model/constants/NavigationSection.h"

namespace tivora::ui::views {

using NS = model::NavigationSection;

// The account content counts as chosen from the start, without an event.
PreferencesMainPresenter::PreferencesMainPresenter(platform::events::EventDispatcher& dispatcher)
    : dispatcher_(dispatcher), selectedContent_(NS::TIVORA_SYNC)
{}

void PreferencesMainPresenter::setHelp(std::string address, Opener opener)
{
    helpAddress_ = std::move(address);
    opener_ = std::move(opener);
}

void PreferencesMainPresenter::setUserIsRegistered(bool registered)
{
    userIsRegistered_ = registered;
    platform::events::Event changed(MENU_ITEMS_CHANGED);
    dispatchEvent(changed);
}

bool PreferencesMainPresenter::isHelp() const
{
    return selectedContent_ == NS::HELP;
}

void PreferencesMainPresenter::goToSection(const std::string& screenId)
{
    // Stored before the event, because listeners such as the help screen read it back through
    // isHelp(). Choosing the same section again still announces and navigates.
    selectedContent_ = screenId;
    platform::events::Event changed(SELECTED_MENU_CHANGED);
    dispatchEvent(changed);
    events::NavigationEvent goTo(events::NavigationEvent::GO_TO, false, false, screenId);
    dispatcher_.dispatchEvent(goTo);
}

void PreferencesMainPresenter::goToHelp()
{
    if (opener_ && !helpAddress_.empty())
        opener_(helpAddress_);
}

void PreferencesMainPresenter::goBack()
{
    events::NavigationEvent back(events::NavigationEvent::GO_BACK);
    dispatcher_.dispatchEvent(back);
}

} // namespace tivora::ui::views
