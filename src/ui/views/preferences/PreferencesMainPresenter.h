#pragma once

#include <functional>
#include <string>

#include "platform/events/EventDispatcher.h"

namespace tivora::ui::views {

// The presenter of the settings menu and the About and help screens: it remembers the
// settings content chosen last, opens it by a navigation request, and opens the online
// help in the system browser. Its change events are announced on itself.
class PreferencesMainPresenter : public platform::events::EventDispatcher
{
public:
    // Opens a web address in the system browser.
    using Opener = std::function<void(const std::string& address)>;

    static constexpr const char* MENU_ITEMS_CHANGED = "menuItemsChanged";
    static constexpr const char* SELECTED_MENU_CHANGED = "selectedMenuChanged";

    // Borrowed; outlives the presenter.
    explicit PreferencesMainPresenter(platform::events::EventDispatcher& dispatcher);

    // Where the help page is and how it is opened; without them Help opens nothing.
    void setHelp(std::string address, Opener opener);

    void setUserIsRegistered(bool registered);
    int selectedMenu() const { return 0; }
    const std::string& selectedContent() const { return selectedContent_; }
    // Sharing is offered to a user without an account.
    bool showSharing() const { return !userIsRegistered_; }
    bool isHelp() const;
    // Whether the settings may link to web pages: everywhere but on iOS.
    bool showLinks() const { return true; }

    // Records the content and goes to it.
    void goToSection(const std::string& screenId);
    // The help page in the browser; nothing else changes.
    void goToHelp();
    void goBack();
    void closePreferences() { goBack(); }

private:
    platform::events::EventDispatcher& dispatcher_;
    std::string helpAddress_;
    Opener opener_;
    bool userIsRegistered_ = false;
    std::string selectedContent_;
};

} // namespace tivora::ui::views
