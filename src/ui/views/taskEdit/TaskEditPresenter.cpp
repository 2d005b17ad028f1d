/*
 * Keeps a copy of the task that the field screens read and change until finish sends it off as an
 * ADD or SAVE request. A field's save method changes the copy, announces the change on the
 * presenter where the field has an event, and steps back through the application dispatcher; a
 * revert method steps back and repeats the event over the unchanged value. Each edit has to start
 * with setTask, which replaces the copy and lets finish run again. Projects, contexts and tags are
 * changed by request, and result handlers bring the answers into the copy.
 */
#include "ui/views/taskEdit/TaskEditPresenter.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <utility>

#include "events/ContextEvent.h"
#include "events/NavigationEvent.h"
#include "events/ProjectEvent.h"
#include "events/TagEvent.h"
#include "events/TaskEvent.h"
#include "model/constants/Energy.h"
#include "model/constants/Flag.h"
#include "model/constants/NavigationSection.h"
#include "model/constants/Time.h"
#include "platform/date/LocalCalendar.h"
#include "platform/text/Trimmed.h"
#include "ui/views/taskEdit/utils/PickerUtil.h"
#include "utils/DateUtil.h"
#include "utils/TimeUtils.h"

namespace tivora::ui::views {

namespace {

using NS = model::NavigationSection;
using platform::text::trimmed;

// Names match after lower-casing in the device's locale, so "Été" finds "ÉTÉ".
QString folded(const std::optional<std::string>& name)
{
    return QLocale::system().toLower(QString::fromStdString(name.value_or("")));
}

// The first item of `list` whose name matches `name`, or none.
template <typename T>
std::shared_ptr<T> findByName(const platform::collections::ObservableList<std::shared_ptr<T>>* list,
                              const std::string& name)
{
    // Callers reject an empty name first, since an unnamed item folds to an empty string and would
    // match it. A missing list simply gives no match.
    if (!list)
        return nullptr;
    const QString wanted = folded(name);
    for (const auto& item : *list)
        if (item && folded(item->name()) == wanted)
            return item;
    return nullptr;
}

// Returns the index of the first item with this id, or -1. Both ids are optionals and two empty
// ones compare equal, so a task without a project or context selects the first item that has no
// id.
template <typename T>
int positionOfId(const platform::collections::ObservableList<std::shared_ptr<T>>* list,
                 const std::optional<std::string>& id)
{
    if (!list)
        return -1;
    for (std::size_t i = 0; i < list->length(); ++i)
        if (list->getItemAt(i) && list->getItemAt(i)->id() == id)
            return static_cast<int>(i);
    return -1;
}

// Cuts at each comma: "12,7" gives "12" from offset 0 and "7" from offset 3, where find returns
// npos and substr clips the oversized count. An empty string gives one empty id, not an empty
// list.
std::vector<std::string> splitIds(const std::string& tags)
{
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (true) {
        const auto comma = tags.find(',', start);
        ids.push_back(tags.substr(start, comma - start));
        if (comma == std::string::npos)
            return ids;
        start = comma + 1;
    }
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += ',';
        out += parts[i];
    }
    return out;
}

// Today is read from the clock on each call, so a label is formatted against the current local day
// and not the day the task was loaded.
std::string dateLabel(const platform::date::OptionalDate& localDay)
{
    const auto today = platform::date::startOfLocalDay(platform::date::now());
    return utils::DateUtil::formatShortDate(localDay, today).value_or(TaskEditPresenter::NO_DATE);
}

} // namespace

// Starts with a blank task, and setTask also makes a new object, so task_ is never null and the
// getters read it unchecked.
TaskEditPresenter::TaskEditPresenter(platform::events::EventDispatcher& dispatcher)
    : dispatcher_(dispatcher), task_(std::make_shared<model::Task>())
{}

TaskEditPresenter::~TaskEditPresenter() = default;

void TaskEditPresenter::announce(const char* type)
{
    platform::events::Event changed(type);
    dispatchEvent(changed);
}

void TaskEditPresenter::setTask(const TaskPtr& task)
{
    // A copy, so the held task stays as it is until the save's answer.
    task_ = std::make_shared<model::Task>(task.get());
    // The task's own minutes, so that a look at the time options keeps them.
    pendingCustomTime_ = task_->customTime();
    finished_ = false;
    announce(TASK_CHANGED);
}

void TaskEditPresenter::setCurrentSection(SectionPtr section)
{
    if (section == currentSection_)
        return;
    currentSection_ = std::move(section);
    announce(SECTION_CHANGED);
}

template <typename List>
void TaskEditPresenter::follow(std::shared_ptr<List> given, std::shared_ptr<List>& source,
                               std::shared_ptr<List>& offered, platform::events::Subscription& changes,
                               const char* changeEvent)
{
    // The lambda below keeps references to source and offered beyond this call, so both must be
    // fields of the presenter and never locals. The source is stored first because rebuild reads
    // it.
    source = std::move(given);
    auto rebuild = [this, &source, &offered, changeEvent] {
        offered = PickerUtil::addPrompt(source.get(), NONE_PROMPT);
        announce(changeEvent);
    };
    if (!source) {
        changes = {};
        announce(changeEvent);
        return;
    }
    // Every change of the manager's list shows at once.
    changes = source->listen(List::Event::COLLECTION_CHANGE, [rebuild](platform::events::Event&) { rebuild(); });
    rebuild();
}

void TaskEditPresenter::setContexts(std::shared_ptr<Contexts> contexts)
{
    follow(std::move(contexts), sourceContexts_, offeredContexts_, contextsChanges_, CONTEXTS_CHANGED);
}

void TaskEditPresenter::setProjects(std::shared_ptr<Projects> projects)
{
    follow(std::move(projects), sourceProjects_, offeredProjects_, projectsChanges_, PROJECTS_CHANGED);
}

// Tags are offered as given, with no prompt row, so the positions in selectedTags and saveTags
// index this list directly.
void TaskEditPresenter::setTags(std::shared_ptr<Tags> tags)
{
    tags_ = std::move(tags);
    announce(TAGS_CHANGED);
}

void TaskEditPresenter::setEditableItem(std::shared_ptr<model::ISyncable> item)
{
    if (item == editableItem_)
        return;
    editableItem_ = std::move(item);
    announce(EDITABLE_ITEM_CHANGE);
}

std::string TaskEditPresenter::mainMenuTitle() const
{
    const auto& title = task_->title();
    return title && !title->empty() ? *title : NEW_TASK_TITLE;
}

// Codes count from 1 and wheel rows from 0, so code 2 selects row 1; code 0 gives -1, which is no
// row.
int TaskEditPresenter::selectedEnergyIndex() const
{
    return static_cast<int>(task_->energy()) - 1;
}

int TaskEditPresenter::selectedFlagIndex() const
{
    // The wheel lists the three colours first and "none" last.
    return task_->flag() == model::Flag::NONE ? 3 : static_cast<int>(task_->flag()) - 1;
}

int TaskEditPresenter::selectedContextIndex() const
{
    return positionOfId(offeredContexts_.get(), task_->contextId());
}

int TaskEditPresenter::selectedProjectIndex() const
{
    return positionOfId(offeredProjects_.get(), task_->projectId());
}

// Custom minutes win over the stored code, as in timeLabel: with 45 minutes the custom row is
// selected whatever time() holds. Otherwise code 3 gives row 2.
int TaskEditPresenter::selectedTimeIndex() const
{
    if (task_->customTime() > 0)
        return static_cast<int>(model::Time::CUSTOM) - 1;
    return static_cast<int>(task_->time()) - 1;
}

TaskEditPresenter::Date TaskEditPresenter::selectedScheduleDate() const
{
    return task_->localScheduleDate();
}

TaskEditPresenter::Date TaskEditPresenter::selectedDueDate() const
{
    return task_->localDueDate();
}

std::string TaskEditPresenter::timeLabel() const
{
    if (task_->customTime() > 0)
        return utils::TimeUtils::getFormattedSpanFromMinutes(task_->customTime());
    return model::Time::getLabel(task_->time()).value_or("");
}

std::string TaskEditPresenter::scheduleDateLabel() const
{
    return dateLabel(task_->localScheduleDate());
}

std::string TaskEditPresenter::dueDateLabel() const
{
    return dateLabel(task_->localDueDate());
}

std::string TaskEditPresenter::flagLabel() const
{
    return model::Flag::getLabel(task_->flag()).value_or("");
}

std::string TaskEditPresenter::energyLabel() const
{
    return model::Energy::getLabel(task_->energy()).value_or("");
}

std::string TaskEditPresenter::tagsLabel() const
{
    std::vector<std::string> names;
    // tags_ can be read in this loop because selectedTags returns no positions when there is no
    // list.
    for (int position : selectedTags())
        names.push_back(tags_->getItemAt(static_cast<std::size_t>(position))->name().value_or(""));
    return joined(names);
}

// Maps the task's ids to list positions in the task's own order: with list ids 5, 7 and 9, a task
// holding "9,5" gives 2 and 0. Ids the list does not hold are left out, so tagsLabel omits them
// too.
std::vector<int> TaskEditPresenter::selectedTags() const
{
    std::vector<int> positions;
    if (!tags_ || !task_->tags())
        return positions;
    for (const auto& id : splitIds(*task_->tags())) {
        const int position = positionOfId(tags_.get(), std::optional<std::string>(id));
        if (position >= 0)
            positions.push_back(position);
    }
    return positions;
}

// Only a new task can be locked, as one with an id passes at once. NEXT locks it in any case,
// FUTURE only when the section has an item. Without a section or section id the date stays
// editable.
bool TaskEditPresenter::enabledScheduleDate() const
{
    if (task_->id() || !currentSection_ || !currentSection_->id())
        return true;
    const auto& id = *currentSection_->id();
    return !((id == NS::FUTURE && currentSection_->hasItem()) || id == NS::NEXT);
}

bool TaskEditPresenter::enabledProject() const
{
    if (task_->id() || !currentSection_ || !currentSection_->id())
        return true;
    return !(*currentSection_->id() == NS::PROJECTS && currentSection_->hasItem());
}

void TaskEditPresenter::goBack()
{
    events::NavigationEvent back(events::NavigationEvent::GO_BACK);
    dispatcher_.dispatchEvent(back);
}

void TaskEditPresenter::goTo(const std::string& screenId)
{
    events::NavigationEvent goTo(events::NavigationEvent::GO_TO, false, false, screenId);
    dispatcher_.dispatchEvent(goTo);
}

// The item is set before navigating so that it is in place when the edit screen opens. Projects
// and contexts share this one field, so each visit replaces the former item.
void TaskEditPresenter::goToProjectEdit(const ProjectPtr& project)
{
    setEditableItem(project);
    goTo(NS::PROJECTS_EDIT_ITEM);
}

void TaskEditPresenter::goToContextEdit(const ContextPtr& context)
{
    setEditableItem(context);
    goTo(NS::CONTEXT_EDIT_ITEM);
}

void TaskEditPresenter::finish()
{
    // A second tap while the editor slides away would send the task again and step
    // back out of the list as well.
    if (finished_)
        return;
    finished_ = true;
    // saveTitle stores the title as typed and it is trimmed only here: "  Buy milk " becomes "Buy
    // milk", and blanks alone become UNTITLED.
    auto title = trimmed(task_->title().value_or(""));
    task_->setTitle(title.empty() ? std::string(UNTITLED) : title);
    events::TaskEvent request(task_->id() ? events::TaskEvent::SAVE : events::TaskEvent::ADD, task_);
    dispatcher_.dispatchEvent(request);
    goBack();
}

// The working copy keeps its own title, so several tasks can be added in a row from the same
// fields. finished_ is not touched, so finish still works afterwards.
void TaskEditPresenter::addTask(const std::string& title)
{
    auto text = trimmed(title);
    if (text.empty())
        return;
    auto copy = std::make_shared<model::Task>(task_.get());
    copy->setTitle(text);
    events::TaskEvent request(events::TaskEvent::ADD, copy);
    dispatcher_.dispatchEvent(request);
}

void TaskEditPresenter::saveTitle(const std::string& text)
{
    task_->setTitle(text);
    goBack();
}

void TaskEditPresenter::saveDescription(const std::string& text)
{
    task_->setDescription(trimmed(text));
    goBack();
}

// The other field saves follow this order too: the copy is changed before the announcement,
// because listeners read it during the event, and the step back comes last.
void TaskEditPresenter::saveEnergy(std::uint32_t code)
{
    task_->setEnergy(code);
    task_->setIsProcessed(true);
    announce(ENERGY_CHANGED);
    goBack();
}

void TaskEditPresenter::saveFlag(std::uint32_t code)
{
    task_->setFlag(code);
    task_->setIsProcessed(true);
    announce(FLAG_CHANGED);
    goBack();
}

// Only CUSTOM takes over the pending minutes; another code writes 0, since leftover minutes would
// outrank it in timeLabel and selectedTimeIndex. With 45 pending, CUSTOM stores 45. The pending
// value survives either way, so choosing CUSTOM later brings it back.
void TaskEditPresenter::saveTime(std::uint32_t code)
{
    task_->setTime(code);
    task_->setCustomTime(code == model::Time::CUSTOM ? pendingCustomTime_ : 0);
    task_->setIsProcessed(true);
    announce(TIME_CHANGED);
    goBack();
}

// Only remembers the minutes. They reach the task when saveTime is called with CUSTOM, so
// cancelling the time options after this leaves the task as it was.
void TaskEditPresenter::saveCustomTime(std::uint32_t minutes)
{
    pendingCustomTime_ = minutes;
    goBack();
}

// Replaces the task's whole tag list. Positions outside the offered list are skipped: with three
// tags, 0, 2 and 5 store the ids of the first and third. Without a valid position an empty string
// is stored.
void TaskEditPresenter::saveTags(const std::vector<int>& positions)
{
    std::vector<std::string> ids;
    for (int position : positions)
        if (tags_ && position >= 0 && static_cast<std::size_t>(position) < tags_->length())
            ids.push_back(tags_->getItemAt(static_cast<std::size_t>(position))->id().value_or(""));
    task_->setTags(joined(ids));
    task_->setIsProcessed(true);
    announce(TAGS_CHANGED);
    goBack();
}

// Adds or removes a single tag and, unlike saveTags, does not step back. A tag without an id is
// ignored, as there is nothing to store.
void TaskEditPresenter::saveTag(const TagPtr& tag, bool add)
{
    if (!tag || !tag->id())
        return;
    const std::string id = *tag->id();
    const std::string current = task_->tags().value_or("");
    // splitIds would turn an empty string into one empty id, and adding 7 would then store ",7".
    std::vector<std::string> ids = current.empty() ? std::vector<std::string>{} : splitIds(current);
    if (add) {
        // The list holds each tag once, as the tag picker's own Done writes it.
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    } else {
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    }
    task_->setTags(joined(ids));
    task_->setIsProcessed(true);
    announce(TAGS_CHANGED);
}

// Id and name are written as a pair, since the menu shows the name stored in the task and looks
// nothing up by id. A null context and one without an id both clear the pair.
void TaskEditPresenter::saveContext(const ContextPtr& context, bool back)
{
    if (context && context->id()) {
        task_->setContextId(context->id());
        task_->setContextName(context->name().value_or(""));
    } else {
        task_->setContextId(std::nullopt);
        task_->setContextName(std::string());
    }
    task_->setIsProcessed(true);
    announce(CONTEXT_CHANGED);
    if (back)
        goBack();
}

void TaskEditPresenter::saveProject(const ProjectPtr& project, bool back)
{
    if (project && project->id()) {
        task_->setProjectId(project->id());
        task_->setProjectName(project->name().value_or(""));
    } else {
        task_->setProjectId(std::nullopt);
        task_->setProjectName(std::string());
    }
    task_->setIsProcessed(true);
    announce(PROJECT_CHANGED);
    if (back)
        goBack();
}

void TaskEditPresenter::saveScheduleDate(Date date)
{
    task_->setLocalScheduleDate(date);
    task_->setIsProcessed(true);
    announce(SCHEDULE_DATE_CHANGED);
    goBack();
}

void TaskEditPresenter::saveDueDate(Date date)
{
    task_->setLocalDueDate(date);
    task_->setIsProcessed(true);
    announce(DUE_DATE_CHANGED);
    goBack();
}

// The title has no event of its own on the presenter, so TASK_CHANGE is dispatched on the working
// copy, for listeners of the task itself.
void TaskEditPresenter::revertTitle()
{
    goBack();
    platform::events::Event changed(model::Task::TASK_CHANGE);
    task_->dispatchEvent(changed);
}

void TaskEditPresenter::revertNotes()
{
    revertTitle();
}

// The copy was not changed, so the repeated event lets a listening screen read the old value again
// and drop an unsaved choice. The reverts below work alike.
void TaskEditPresenter::revertEnergy()
{
    goBack();
    announce(ENERGY_CHANGED);
}

void TaskEditPresenter::revertFlag()
{
    goBack();
    announce(FLAG_CHANGED);
}

void TaskEditPresenter::revertTime()
{
    goBack();
    announce(TIME_CHANGED);
}

void TaskEditPresenter::revertProject()
{
    goBack();
    announce(PROJECT_CHANGED);
}

void TaskEditPresenter::revertContext()
{
    goBack();
    announce(CONTEXT_CHANGED);
}

void TaskEditPresenter::revertDueDate()
{
    goBack();
    announce(DUE_DATE_CHANGED);
}

void TaskEditPresenter::revertScheduleDate()
{
    goBack();
    announce(SCHEDULE_DATE_CHANGED);
}

void TaskEditPresenter::revertEditableItem()
{
    goBack();
    announce(EDITABLE_ITEM_CHANGE);
}

// A name already offered is selected instead of added: with "Home" in the list, " home " picks it
// and steps back. Otherwise only a request goes out, and the task changes when projectAddedResult
// receives the new project.
void TaskEditPresenter::addProject(const std::string& name)
{
    auto text = trimmed(name);
    if (text.empty())
        return;
    if (auto existing = findByName(offeredProjects_.get(), text)) {
        saveProject(existing);
        return;
    }
    auto project = std::make_shared<model::Project>();
    project->setName(text);
    events::ProjectEvent request(events::ProjectEvent::ADD, project);
    dispatcher_.dispatchEvent(request);
}

void TaskEditPresenter::addContext(const std::string& name)
{
    auto text = trimmed(name);
    if (text.empty())
        return;
    if (auto existing = findByName(offeredContexts_.get(), text)) {
        saveContext(existing);
        return;
    }
    auto context = std::make_shared<model::Context>();
    context->setName(text);
    events::ContextEvent request(events::ContextEvent::ADD, context);
    dispatcher_.dispatchEvent(request);
}

void TaskEditPresenter::addTag(const std::string& name)
{
    auto text = trimmed(name);
    if (text.empty())
        return;
    if (auto existing = findByName(tags_.get(), text)) {
        saveTag(existing, true);
        return;
    }
    auto tag = std::make_shared<model::Tag>();
    tag->setName(text);
    events::TagEvent request(events::TagEvent::ADD, tag);
    dispatcher_.dispatchEvent(request);
}

void TaskEditPresenter::updateProject(const ProjectPtr& project, const std::string& name)
{
    auto text = trimmed(name);
    if (!project || text.empty())
        return;
    // A name taken by another project switches the task to that one and renames nothing. The id
    // comparison lets a project match itself, so changing "home" to "Home" still goes out as a
    // rename.
    if (auto other = findByName(offeredProjects_.get(), text); other && other->id() != project->id()) {
        saveProject(other);
        return;
    }
    auto renamed = std::make_shared<model::Project>(*project);
    renamed->setName(text);
    events::ProjectEvent request(events::ProjectEvent::SAVE, renamed);
    dispatcher_.dispatchEvent(request);
}

void TaskEditPresenter::updateContext(const ContextPtr& context, const std::string& name)
{
    auto text = trimmed(name);
    if (!context || text.empty())
        return;
    if (auto other = findByName(offeredContexts_.get(), text); other && other->id() != context->id()) {
        saveContext(other);
        return;
    }
    auto renamed = std::make_shared<model::Context>(*context);
    renamed->setName(text);
    events::ContextEvent request(events::ContextEvent::SAVE, renamed);
    dispatcher_.dispatchEvent(request);
}

void TaskEditPresenter::updateTag(const TagPtr& tag, const std::string& name)
{
    if (!tag)
        return;
    auto renamed = std::make_shared<model::Tag>(*tag);
    renamed->setName(name);
    events::TagEvent request(events::TagEvent::SAVE, renamed);
    dispatcher_.dispatchEvent(request);
}

void TaskEditPresenter::deleteProject(const ProjectPtr& project)
{
    if (!project)
        return;
    // The working copy lets go of the project before its removal is requested, so a later finish
    // does not send a task that points to it. The id test keeps a project without an id from
    // matching a task without one.
    if (project->id() && task_->projectId() == project->id())
        saveProject(nullptr);
    events::ProjectEvent request(events::ProjectEvent::REMOVE, std::make_shared<model::Project>(*project));
    dispatcher_.dispatchEvent(request);
}

void TaskEditPresenter::deleteContext(const ContextPtr& context)
{
    if (!context)
        return;
    if (context->id() && task_->contextId() == context->id())
        saveContext(nullptr);
    events::ContextEvent request(events::ContextEvent::REMOVE, std::make_shared<model::Context>(*context));
    dispatcher_.dispatchEvent(request);
}

void TaskEditPresenter::deleteTag(const TagPtr& tag)
{
    if (!tag)
        return;
    saveTag(tag, false);
    events::TagEvent request(events::TagEvent::REMOVE, tag);
    dispatcher_.dispatchEvent(request);
}

namespace {
// The pointer form of any_cast returns null on a type mismatch instead of throwing, so an empty
// result or one of another type counts as no item.
template <typename T> std::shared_ptr<T> resultOf(const events::StateEvent& event)
{
    if (const auto* item = std::any_cast<std::shared_ptr<T>>(&event.result))
        return *item;
    return nullptr;
}
} // namespace

void TaskEditPresenter::contextAddedResult(events::ContextStateEvent& event)
{
    if (auto context = resultOf<model::Context>(event))
        saveContext(context, false);
}

// The task stores the context's name beside its id, so a rename has to be copied in when that
// context is in use. The step back happens even without a context in the answer.
void TaskEditPresenter::contextUpdatedResult(events::ContextStateEvent& event)
{
    auto context = resultOf<model::Context>(event);
    if (context && context->id() && task_->contextId() == context->id())
        task_->setContextName(context->name().value_or(""));
    goBack();
}

void TaskEditPresenter::contextDeletedResult(events::ContextStateEvent&)
{
    goBack();
}

void TaskEditPresenter::projectAddedResult(events::ProjectStateEvent& event)
{
    if (auto project = resultOf<model::Project>(event))
        saveProject(project, false);
}

void TaskEditPresenter::projectUpdatedResult(events::ProjectStateEvent& event)
{
    auto project = resultOf<model::Project>(event);
    if (project && project->id() && task_->projectId() == project->id())
        task_->setProjectName(project->name().value_or(""));
    goBack();
}

void TaskEditPresenter::projectDeletedResult(events::ProjectStateEvent&)
{
    goBack();
}

// saveTag keeps each id once, so an answer for a tag the task already holds leaves its list as it
// was.
void TaskEditPresenter::tagAddedResult(events::TagStateEvent& event)
{
    if (auto tag = resultOf<model::Tag>(event))
        saveTag(tag, true);
}

} // namespace tivora::ui::views
