/*
 * Holds the fixed texts by which screens, lists, menus and view containers are identified. The
 * navigator matches a container by its name and a child by the item's id, so a changed text here
 * must change wherever it is written out. The values are distinct, and a new one must be too, or
 * two targets would answer to the same id. They are plain character pointers: compare them as
 * strings, since == between two pointers compares addresses.
 */
#pragma once

namespace tivora::model {

// The ids of screens, lists, counters, menu rows and view containers. Each is compared
// exactly elsewhere (list queries, counters, the navigation map), so keep the spelling.
struct NavigationSection
{
    // Task lists and list screens.
    static constexpr const char* INBOX = "inbox";
    static constexpr const char* TODAY = "today";
    static constexpr const char* NEXT = "next";
    static constexpr const char* FUTURE = "future";
    static constexpr const char* WAITING = "waiting";
    static constexpr const char* BACKBURNER = "backburner";
    static constexpr const char* ARCHIVES = "archives";
    static constexpr const char* TRASH = "trash";
    static constexpr const char* REPEATING = "repeating";
    static constexpr const char* SEARCH = "search";
    static constexpr const char* NOTIFICATIONS = "notifications";

    // Groupings.
    static constexpr const char* PROJECTS = "projects";
    static constexpr const char* CONTEXTS = "contexts";
    static constexpr const char* TAGS = "tags";
    // Plural "projects" here, but singular "context" and "tag" in the two ids below; the text
    // cannot be derived from the grouping's own id.
    static constexpr const char* PROJECT_TASKS = "projects-tasks";
    static constexpr const char* CONTEXT_TASKS = "context-tasks";
    static constexpr const char* TAG_TASKS = "tag-tasks";
    // The prefix keeps a grouping's menu apart from its screen: "menu-projects" is not "projects".
    static constexpr const char* MENU_PROJECTS = "menu-projects";
    static constexpr const char* MENU_CONTEXTS = "menu-contexts";
    static constexpr const char* MENU_TAGS = "menu-tags";

    // Menus and the containers of the main view.
    static constexpr const char* MENU_MAIN = "menu-main";
    static constexpr const char* SUBMENU = "submenu";
    static constexpr const char* MENU_CONTAINER = "menu-container";
    // "main", "mainSub", "main-view" and "main-content" are four separate ids, and matching is on
    // the whole text, not on a prefix.
    static constexpr const char* MAIN = "main";
    static constexpr const char* MAIN_SUB = "mainSub";
    static constexpr const char* MAIN_VIEW = "main-view";
    static constexpr const char* MAIN_CONTENT = "main-content";

    // The task card and the task editor.
    static constexpr const char* TASK_VIEW = "task-view";
    // The word order differs from the constant's name: "edit-task" here, yet "task-edit-main" for
    // the next one.
    static constexpr const char* TASK_EDIT = "edit-task";
    static constexpr const char* TASK_EDIT_MAIN = "task-edit-main";
    static constexpr const char* ASSIGNMENT = "assignment-view";
    static constexpr const char* TASK_LIST = "task-list-view";
    static constexpr const char* INFO = "edit-info";
    static constexpr const char* FILTERS = "edit-filters";
    static constexpr const char* DATES = "edit-dates";
    static constexpr const char* TITLE_EDIT = "title-edit";
    static constexpr const char* NOTES_EDIT = "notes-edit";
    static constexpr const char* DUE_DATE_EDIT = "due-date-edit";
    static constexpr const char* SCHEDULE_EDIT = "schedule-edit";
    static constexpr const char* ENERGY_EDIT = "energy-edit";
    static constexpr const char* FLAG_EDIT = "flag-edit";
    // This id starts with "edit-", unlike the neighbouring ids that end in "-edit".
    static constexpr const char* EDIT_TAGS = "edit-tags";
    static constexpr const char* TIME_EDIT = "time-edit";
    static constexpr const char* TIME_EDIT_OPTIONS = "time-edit-options";
    static constexpr const char* TIME_EDIT_CUSTOM = "time-edit-custom";
    static constexpr const char* PROJECTS_EDIT = "projects-edit";
    static constexpr const char* PROJECTS_EDIT_LIST = "projects-edit-list";
    static constexpr const char* PROJECTS_EDIT_ITEM = "projects-edit-item";
    // Singular, where the project counterparts above use the plural "projects-edit".
    static constexpr const char* CONTEXT_EDIT = "context-edit";
    static constexpr const char* CONTEXT_EDIT_LIST = "context-edit-list";
    static constexpr const char* CONTEXT_EDIT_ITEM = "context-edit-item";

    // Settings.
    static constexpr const char* PREFERENCES = "preferences";
    static constexpr const char* PREFERENCES_CONTENT = "preferences-content";
    // The capital S matters, because the comparison is case-sensitive.
    static constexpr const char* TIVORA_SYNC = "preferences-tivoraSync";
    static constexpr const char* SHARE = "preferences-share";
    static constexpr const char* ABOUT = "preferences-about";
    static constexpr const char* HELP = "preferences-help";
};

} // namespace tivora::model
