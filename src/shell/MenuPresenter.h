#pragma once

#include <any>
#include <memory>
#include <string>

#include "model/vos/lists/TaskList.h"
#include "platform/binding/Property.h"
#include "platform/events/EventDispatcher.h"
#include "shell/NavigationBaseManager.h"
#include "ui/model/MenuItem.h"
#include "ui/model/Section.h"

namespace tivora::shell {

// What the main menu and the project, context and tag sub-menus share: it turns their
// taps into navigation requests on the application dispatcher and tells them which row
// is selected. Its inputs are bound in; its change events are announced on itself.
class MenuPresenter : public platform::events::EventDispatcher
{
public:
    using Row = std::shared_ptr<ui::MenuItem>;
    using RowsPtr = NavigationBaseManager::RowsPtr;
    using SectionPtr = std::shared_ptr<ui::Section>;

    static constexpr const char* MENU_ITEMS_CHANGED = "menuItemsChanged";
    static constexpr const char* PROJECTS_CHANGED = "projectsChanged";
    static constexpr const char* CONTEXTS_CHANGED = "contextsChanged";
    static constexpr const char* TAGS_CHANGED = "tagsChanged";
    static constexpr const char* ITEM_SELECTED_CHANGED = "itemSelectedChanged";
    static constexpr const char* MENU_STATE_CHANGED = "menuStateChanged";
    static constexpr const char* SELECTED_SUB_INDEX_CHANGED = "selectedSubIndexChanged";
    static constexpr const char* MENU_MAIN = "menu-main";
    static constexpr const char* MENU_PROJECTS = "menu-projects";

    // Borrowed; outlives the presenter.
    explicit MenuPresenter(platform::events::EventDispatcher& dispatcher);

    // The main rows; the setter always announces.
    const RowsPtr& menuItems() const { return menuItems_.get(); }
    void setMenuItems(RowsPtr rows) { menuItems_.setAndAnnounce(std::move(rows)); }
    // The sub-menus; setting the list already held does nothing. A new project
    // sub-menu also recomputes the highlighted project.
    const RowsPtr& projects() const { return projects_.get(); }
    void setProjectsMenuItems(RowsPtr rows);
    const RowsPtr& contexts() const { return contexts_.get(); }
    void setContexts(RowsPtr rows) { contexts_.set(std::move(rows)); }
    const RowsPtr& tags() const { return tags_.get(); }
    void setTags(RowsPtr rows) { tags_.set(std::move(rows)); }
    // The Inbox list, which makes the new task of the add button.
    void setInboxTasks(std::shared_ptr<model::TaskList> inbox) { inboxTasks_ = std::move(inbox); }
    // The section shown now. The Projects section without a project opens the first
    // project's list; with one, that project's row is highlighted.
    void setCurrentSection(SectionPtr section);

    // "menu-main" or "menu-projects"; the setter always announces.
    const std::string& menuState() const { return menuState_.get(); }
    void setMenuState(std::string state) { menuState_.setAndAnnounce(std::move(state)); }
    // The main row of the current section; while no row matches, the one matched last
    // (-1 before the first match). Re-read on "itemSelectedChanged".
    int selectedIndex() const;
    // The highlighted row of the project sub-menu, -1 for none.
    int selectedSubIndex() const { return selectedSubIndex_.get(); }
    const std::string& currentProjectId() const { return currentProjectId_; }

    // A tap on a main row: goes to its section, then switches the menu.
    void goToSection(const std::string& id);
    // A tap on a sub-menu row opens its grouping's list; a tap beside the rows (no row)
    // sends nothing.
    void selectProject(const Row& row);
    void selectContext(const Row& row);
    void selectTag(const Row& row);
    // The settings button of the main menu.
    void goPreferences();
    // The add button: a new task of the Inbox list goes to the editor.
    void goAdd();
    // The back button of a sub-menu.
    void goBack();

private:
    void findSubIndex();
    void navigate(const char* id, std::any item = {}, bool supportsChildren = false);

    platform::events::EventDispatcher& dispatcher_;
    platform::binding::Property<RowsPtr> menuItems_;
    platform::binding::Property<RowsPtr> projects_;
    platform::binding::Property<RowsPtr> contexts_;
    platform::binding::Property<RowsPtr> tags_;
    platform::binding::Property<std::string> menuState_;
    platform::binding::Property<int> selectedSubIndex_;
    std::shared_ptr<model::TaskList> inboxTasks_;
    SectionPtr currentSection_;
    std::string currentProjectId_;
    mutable int selectedIndex_ = -1;
};

} // namespace tivora::shell
