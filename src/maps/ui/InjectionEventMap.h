#pragma once

#include <functional>
#include <string>

#include "platform/maps/EventMap.h"

namespace tivora::maps::ui {

// The screens other than the task lists, and their presenters: the menu presenter,
// shared by the main menu and the sub-menus, takes the menu model's rows, the Inbox
// list (which makes the add button's new task) and the current section, in that order,
// when it is built. The presenters of the task editor, the activity list and the
// settings, account and sharing screens take their managers' values the same way; the
// editor's also hears the answers of the grouping requests. The main menu, the
// activity list and the settings screens are given their presenters when first shown.
class InjectionEventMap : public platform::maps::EventMap
{
public:
    // The web pages the settings lead to, fixed by the build, and how one is opened.
    struct Links
    {
        std::string helpUrl;
        // The account service's site; its page "/recover" resets a password.
        std::string accountUrl;
        std::function<void(const std::string& address)> open;
    };

    InjectionEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry,
                      Links links = {});

private:
    void injectIntoTaskEditor();
    // The editor's screens, each given the editor's presenter when first shown.
    void injectIntoTaskEditorScreens();
    template <typename V> void editorScreen();
    void injectIntoSettings(Links links);
    // The main menu, the activity list and the settings screens, each given its shared
    // presenter when first shown.
    void injectIntoScreens();
    // The project, context and tag sub-menus, each given the main menu's presenter
    // after its stack's first slide-in.
    void injectIntoMainView();
    // The bucket screens and the task lists of a project, a context and a tag, each
    // given its list presenter when first shown; the Inbox also the editor's.
    void injectIntoListScreens();
    template <typename V> void listScreen();
};

} // namespace tivora::maps::ui
