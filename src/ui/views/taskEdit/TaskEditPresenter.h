#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/ContextStateEvent.h"
#include "events/ProjectStateEvent.h"
#include "events/TagStateEvent.h"
#include "model/vos/Context.h"
#include "model/vos/Project.h"
#include "model/vos/Tag.h"
#include "model/vos/Task.h"
#include "platform/collections/ObservableList.h"
#include "platform/date/Clock.h"
#include "platform/events/EventDispatcher.h"
#include "ui/model/Section.h"

namespace tivora::ui::views {

// The one presenter of the task editor's screens. It holds a working copy of the task
// being edited, offers what the screens show, turns each screen's Done and Cancel into
// a change of the copy and a step back, and sends the requests that add or save the
// task and add, rename or delete projects, contexts and tags. It never talks to a
// manager: requests go out on the application dispatcher, and answers come back through
// the bound inputs and the result handlers. Its change events are announced on itself.
class TaskEditPresenter : public platform::events::EventDispatcher
{
public:
    using TaskPtr = std::shared_ptr<model::Task>;
    using ProjectPtr = std::shared_ptr<model::Project>;
    using ContextPtr = std::shared_ptr<model::Context>;
    using TagPtr = std::shared_ptr<model::Tag>;
    using Projects = platform::collections::ObservableList<ProjectPtr>;
    using Contexts = platform::collections::ObservableList<ContextPtr>;
    using Tags = platform::collections::ObservableList<TagPtr>;
    using SectionPtr = std::shared_ptr<ui::Section>;
    using Date = platform::date::OptionalDate;

    static constexpr const char* TASK_CHANGED = "taskChanged";
    static constexpr const char* SECTION_CHANGED = "sectionChanged";
    static constexpr const char* CONTEXTS_CHANGED = "contextsChanged";
    static constexpr const char* PROJECTS_CHANGED = "projectsChanged";
    static constexpr const char* TAGS_CHANGED = "tagsChanged";
    static constexpr const char* EDITABLE_ITEM_CHANGE = "editableItemChange";
    static constexpr const char* ENERGY_CHANGED = "energyChanged";
    static constexpr const char* FLAG_CHANGED = "flagChanged";
    static constexpr const char* TIME_CHANGED = "timeChanged";
    static constexpr const char* CONTEXT_CHANGED = "contextChanged";
    static constexpr const char* PROJECT_CHANGED = "projectChanged";
    static constexpr const char* SCHEDULE_DATE_CHANGED = "scheduleDateChanged";
    static constexpr const char* DUE_DATE_CHANGED = "dueDateChanged";

    static constexpr const char* NEW_TASK_TITLE = "New task";
    static constexpr const char* UNTITLED = "-- Untitled --";
    static constexpr const char* NONE_PROMPT = "- None -";
    static constexpr const char* NO_DATE = " - ";

    // Borrowed; outlives the presenter.
    explicit TaskEditPresenter(platform::events::EventDispatcher& dispatcher);
    ~TaskEditPresenter() override;

    // The working copy. Setting loads a copy of the given task (a blank one for none),
    // takes its custom minutes as the pending ones, arms Done again and announces.
    const TaskPtr& task() const { return task_; }
    void setTask(const TaskPtr& task);
    // The list section shown last; another object announces "sectionChanged".
    void setCurrentSection(SectionPtr section);
    // The managers' lists. The offered projects and contexts are a copy headed by
    // "- None -", rebuilt on every change of the given list; none keeps the offer.
    const std::shared_ptr<Contexts>& contexts() const { return offeredContexts_; }
    void setContexts(std::shared_ptr<Contexts> contexts);
    const std::shared_ptr<Projects>& projects() const { return offeredProjects_; }
    void setProjects(std::shared_ptr<Projects> projects);
    const std::shared_ptr<Tags>& tags() const { return tags_; }
    void setTags(std::shared_ptr<Tags> tags);
    // The project or context of the rename-and-delete screen.
    const std::shared_ptr<model::ISyncable>& editableItem() const { return editableItem_; }
    void setEditableItem(std::shared_ptr<model::ISyncable> item);

    // Values of the screens, computed at each read.
    std::string mainMenuTitle() const;
    int selectedEnergyIndex() const;
    int selectedFlagIndex() const;
    int selectedContextIndex() const;
    int selectedProjectIndex() const;
    int selectedTimeIndex() const;
    Date selectedScheduleDate() const;
    Date selectedDueDate() const;
    std::string timeLabel() const;
    std::string scheduleDateLabel() const;
    std::string dueDateLabel() const;
    std::string flagLabel() const;
    std::string energyLabel() const;
    std::string tagsLabel() const;
    std::vector<int> selectedTags() const;
    bool enabledScheduleDate() const;
    bool enabledProject() const;
    // The custom minutes the custom time screen shows: the task's until confirmed there.
    std::uint32_t pendingCustomTime() const { return pendingCustomTime_; }
    // Whether the text screens hide the soft keyboard themselves (only on iOS).
    bool closeKeyboard() const { return false; }

    void goBack();
    void goTo(const std::string& screenId);
    void goToProjectEdit(const ProjectPtr& project);
    void goToContextEdit(const ContextPtr& context);

    // The editor menu's Done: adds or saves the copy and leaves the editor. Until the
    // next task is loaded, a further Done sends nothing.
    void finish();
    // Adds a copy of the working copy with another title; no navigation.
    void addTask(const std::string& title);

    void saveTitle(const std::string& text);
    void saveDescription(const std::string& text);
    void saveEnergy(std::uint32_t code);
    void saveFlag(std::uint32_t code);
    void saveTime(std::uint32_t code);
    void saveCustomTime(std::uint32_t minutes);
    void saveTags(const std::vector<int>& positions);
    void saveTag(const TagPtr& tag, bool add);
    void saveContext(const ContextPtr& context, bool back = true);
    void saveProject(const ProjectPtr& project, bool back = true);
    void saveScheduleDate(Date date);
    void saveDueDate(Date date);

    void revertTitle();
    void revertNotes();
    void revertEnergy();
    void revertFlag();
    void revertTime();
    void revertProject();
    void revertContext();
    void revertDueDate();
    void revertScheduleDate();
    void revertEditableItem();

    void addProject(const std::string& name);
    void addContext(const std::string& name);
    void addTag(const std::string& name);
    void updateProject(const ProjectPtr& project, const std::string& name);
    void updateContext(const ContextPtr& context, const std::string& name);
    void updateTag(const TagPtr& tag, const std::string& name);
    void deleteProject(const ProjectPtr& project);
    void deleteContext(const ContextPtr& context);
    void deleteTag(const TagPtr& tag);

    // The answers of the grouping requests, registered by the injection.
    void contextAddedResult(events::ContextStateEvent& event);
    void contextUpdatedResult(events::ContextStateEvent& event);
    void contextDeletedResult(events::ContextStateEvent& event);
    void projectAddedResult(events::ProjectStateEvent& event);
    void projectUpdatedResult(events::ProjectStateEvent& event);
    void projectDeletedResult(events::ProjectStateEvent& event);
    void tagAddedResult(events::TagStateEvent& event);

private:
    void announce(const char* type);
    // Keeps `given` as the source, follows its changes, and offers it headed by the
    // "- None -" row; none keeps the offer and follows nothing.
    template <typename List>
    void follow(std::shared_ptr<List> given, std::shared_ptr<List>& source, std::shared_ptr<List>& offered,
                platform::events::Subscription& changes, const char* changeEvent);

    platform::events::EventDispatcher& dispatcher_;
    TaskPtr task_;
    SectionPtr currentSection_;
    std::shared_ptr<Contexts> sourceContexts_;
    std::shared_ptr<Contexts> offeredContexts_;
    platform::events::Subscription contextsChanges_;
    std::shared_ptr<Projects> sourceProjects_;
    std::shared_ptr<Projects> offeredProjects_;
    platform::events::Subscription projectsChanges_;
    std::shared_ptr<Tags> tags_;
    std::shared_ptr<model::ISyncable> editableItem_;
    std::uint32_t pendingCustomTime_ = 0;
    bool finished_ = false;
};

} // namespace tivora::ui::views
