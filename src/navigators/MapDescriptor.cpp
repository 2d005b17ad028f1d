/*
 * Builds the whole navigation tree from nested node calls and hands it to setRoot, which gives the
 * nodes their ancestor chains and indexes them by name. A container's name must occur once in the
 * tree, because addClient attaches no client to a name that several nodes share.
 */
#include "navigators/MapDescriptor.h"

#include "model/constants/NavigationSection.h"

namespace tivora::navigators {

namespace {

using S = model::NavigationSection;

std::unique_ptr<NavigatorSection> taskEditor()
{
    return node(S::TASK_EDIT, node(S::TASK_EDIT_MAIN), node(S::TITLE_EDIT), node(S::DUE_DATE_EDIT),
                node(S::PROJECTS_EDIT, node(S::PROJECTS_EDIT_LIST), node(S::PROJECTS_EDIT_ITEM)),
                node(S::CONTEXT_EDIT, node(S::CONTEXT_EDIT_LIST), node(S::CONTEXT_EDIT_ITEM)), node(S::EDIT_TAGS),
                node(S::TIME_EDIT, node(S::TIME_EDIT_OPTIONS), node(S::TIME_EDIT_CUSTOM)), node(S::ENERGY_EDIT),
                node(S::FLAG_EDIT), node(S::NOTES_EDIT), node(S::SCHEDULE_EDIT));
}

std::unique_ptr<NavigatorSection> settings()
{
    return node(S::PREFERENCES, node(S::PREFERENCES_CONTENT), node(S::ABOUT), node(S::TIVORA_SYNC));
}

} // namespace

MapDescriptor::MapDescriptor()
{
    // PROJECT_TASKS, for example, ends up with the chain MAIN, PROJECTS, so going there tells MAIN
    // to show PROJECTS and PROJECTS to show PROJECT_TASKS.
    setRoot(node(S::MAIN, node(S::MAIN_VIEW), taskEditor(), node(S::INBOX), node(S::TODAY), node(S::NEXT),
                 node(S::FUTURE), node(S::WAITING), node(S::PROJECTS, node(S::MENU_PROJECTS), node(S::PROJECT_TASKS)),
                 node(S::TAGS, node(S::MENU_TAGS), node(S::TAG_TASKS)),
                 node(S::CONTEXTS, node(S::MENU_CONTEXTS), node(S::CONTEXT_TASKS)), node(S::NOTIFICATIONS),
                 node(S::ARCHIVES), node(S::BACKBURNER), node(S::TRASH), node(S::SEARCH), settings()));
}

} // namespace tivora::navigators
