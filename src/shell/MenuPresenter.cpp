/*
 * Turns menu taps into navigation and task events on the borrowed application dispatcher, and
 * works out which main row and which project row to highlight. Row lists and the current section
 * come in through the setters. The project highlight depends on both currentProjectId_ and the
 * project rows, so findSubIndex() runs again when either changes. The main highlight is searched
 * for on demand and remembered, so its value depends on the earlier calls of selectedIndex().
 */
#include "shell/MenuPresenter.h"

#include <utility>

#include "events/NavigationEvent.h"
#include "events/TaskEvent.h"
#include "model/constants/NavigationSection.h"

namespace tivora::shell {

namespace {
using NS = model::NavigationSection;
} // namespace

MenuPresenter::MenuPresenter(platform::events::EventDispatcher& dispatcher)
    : dispatcher_(dispatcher), menuItems_(*this, MENU_ITEMS_CHANGED), projects_(*this, PROJECTS_CHANGED),
      contexts_(*this, CONTEXTS_CHANGED), tags_(*this, TAGS_CHANGED), menuState_(*this, MENU_STATE_CHANGED, MENU_MAIN),
      selectedSubIndex_(*this, SELECTED_SUB_INDEX_CHANGED, 0)
{}

void MenuPresenter::setProjectsMenuItems(RowsPtr rows)
{
    if (projects_.set(std::move(rows)))
        findSubIndex();
}

void MenuPresenter::setCurrentSection(SectionPtr section)
{
    currentSection_ = std::move(section);
    const auto& projects = projects_.get();
    if (currentSection_ && currentSection_->id() == NS::PROJECTS && projects && !projects->empty()) {
        // Without an item the first project is opened, which sends a GO_TO for its tasks; with
        // one, just the highlight moves. If the project rows arrive after the section,
        // setProjectsMenuItems() recomputes the highlight but opens nothing.
        if (!currentSection_->hasItem()) {
            selectProject(projects->getItemAt(0));
        } else {
            currentProjectId_ = currentSection_->itemText().value_or("");
            findSubIndex();
        }
    }
    // The highlighted row is found now, so that it stays while a section without a row
    // of its own is shown, whoever read it meanwhile.
    selectedIndex();
    platform::events::Event changed(ITEM_SELECTED_CHANGED);
    dispatchEvent(changed);
}

int MenuPresenter::selectedIndex() const
{
    const auto& rows = menuItems_.get();
    if (!rows || !currentSection_ || !currentSection_->id())
        return selectedIndex_;
    // The remembered index is written on a match alone: after a match at row 2, a section whose id
    // no row has still reads 2.
    for (std::size_t i = 0; i < rows->length(); ++i)
        if (rows->getItemAt(i) && rows->getItemAt(i)->id() == *currentSection_->id()) {
            selectedIndex_ = static_cast<int>(i);
            break;
        }
    return selectedIndex_;
}

void MenuPresenter::goToSection(const std::string& id)
{
    events::NavigationEvent goTo(events::NavigationEvent::GO_TO, false, false, id);
    dispatcher_.dispatchEvent(goTo);
    // The state is set before SWITCH_MENU is built, because that event carries menuState().
    setMenuState(id == NS::PROJECTS ? MENU_PROJECTS : MENU_MAIN);
    events::NavigationEvent switchMenu(events::NavigationEvent::SWITCH_MENU, false, false, menuState());
    dispatcher_.dispatchEvent(switchMenu);
}

void MenuPresenter::selectProject(const Row& row)
{
    if (!row)
        return;
    // The highlight is moved before the request goes out, so whoever handles the GO_TO already
    // finds this project current.
    currentProjectId_ = row->id();
    findSubIndex();
    navigate(NS::PROJECT_TASKS, row->id());
}

void MenuPresenter::selectContext(const Row& row)
{
    if (row)
        navigate(NS::CONTEXT_TASKS, row->id(), true);
}

void MenuPresenter::selectTag(const Row& row)
{
    if (row)
        navigate(NS::TAG_TASKS, row->id(), true);
}

void MenuPresenter::goPreferences()
{
    navigate(NS::PREFERENCES_CONTENT);
}

void MenuPresenter::goAdd()
{
    if (!inboxTasks_)
        return;
    events::TaskEvent select(events::TaskEvent::SELECT, inboxTasks_->createTask());
    dispatcher_.dispatchEvent(select);
}

void MenuPresenter::goBack()
{
    events::NavigationEvent back(events::NavigationEvent::GO_BACK);
    dispatcher_.dispatchEvent(back);
}

void MenuPresenter::findSubIndex()
{
    // Starting from -1 clears the highlight when the current project has no row, unlike
    // selectedIndex(), which keeps its last match.
    int found = -1;
    if (const auto& projects = projects_.get())
        for (std::size_t i = 0; i < projects->length(); ++i)
            if (projects->getItemAt(i) && projects->getItemAt(i)->id() == currentProjectId_) {
                found = static_cast<int>(i);
                break;
            }
    selectedSubIndex_.setAndAnnounce(found);
}

void MenuPresenter::navigate(const char* id, std::any item, bool supportsChildren)
{
    events::NavigationEvent goTo(events::NavigationEvent::GO_TO);
    goTo.section = std::make_shared<ui::Section>(std::string(id), std::move(item));
    goTo.section->setSupportsChildren(supportsChildren);
    dispatcher_.dispatchEvent(goTo);
}

} // namespace tivora::shell
