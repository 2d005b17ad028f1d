// The task editor's presenter: loading a task, reading what the editor menu shows, and
// offering a long project list with its prompt row.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/date/LocalCalendar.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora {
namespace {

using ui::views::TaskEditPresenter;

// Works for tags, projects and contexts alike, since T needs only a default constructor, setId and
// setName.
template <typename T> std::shared_ptr<T> grouping(const std::string& id, const std::string& name)
{
    auto made = std::make_shared<T>();
    made->setId(id);
    made->setName(name);
    return made;
}

// A task with every field the editor menu shows.
std::shared_ptr<model::Task> fullTask()
{
    auto task = std::make_shared<model::Task>();
    task->setId(std::string("task-1"));
    task->setTitle(std::string("Renew the passport before the summer holidays"));
    task->setDescription(std::string("Photos from the shop on the corner; the old passport goes along."));
    // Editor offers p-7 under the name "project 7", but the task carries its own project name, and
    // that is the one the menu benchmark reads.
    task->setProjectId(std::string("p-7"));
    task->setProjectName(std::string("Travel"));
    task->setContextId(std::string("c-2"));
    task->setContextName(std::string("Errands"));
    // Tags are one comma-joined string of ids. Each id has to be among those Editor registers,
    // because the menu benchmark expects the names "tag 1,tag 3,tag 5" back.
    task->setTags(std::string("t-1,t-3,t-5"));
    task->setTime(4);
    task->setCustomTime(90);
    task->setEnergy(2);
    task->setFlag(3);
    task->setLocalDueDate(platform::date::fromLocalFields({.year = 2025, .month = 5, .day = 2}));
    task->setLocalScheduleDate(platform::date::fromLocalFields({.year = 2026, .month = 4, .day = 20}));
    return task;
}

// A presenter with ten tags, ten projects and ten contexts.
struct Editor
{
    Editor()
    {
        std::vector<TaskEditPresenter::TagPtr> tags;
        std::vector<TaskEditPresenter::ProjectPtr> projects;
        std::vector<TaskEditPresenter::ContextPtr> contexts;
        // Ids run from 0 to 9, which covers the p-7, c-2 and t-1, t-3, t-5 that fullTask refers
        // to.
        for (int n = 0; n < 10; ++n) {
            const auto id = std::to_string(n);
            tags.push_back(grouping<model::Tag>("t-" + id, "tag " + id));
            projects.push_back(grouping<model::Project>("p-" + id, "project " + id));
            contexts.push_back(grouping<model::Context>("c-" + id, "context " + id));
        }
        presenter.setTags(std::make_shared<TaskEditPresenter::Tags>(tags));
        presenter.setProjects(std::make_shared<TaskEditPresenter::Projects>(projects));
        presenter.setContexts(std::make_shared<TaskEditPresenter::Contexts>(contexts));
    }
    // Must stay declared before the presenter: members are constructed in declaration order and
    // destroyed in reverse, so the dispatcher exists before the presenter receives it and outlives
    // it.
    platform::events::EventDispatcher app;
    TaskEditPresenter presenter{app};
};

void LoadATask(benchmark::State& state)
{
    Editor editor;
    auto task = fullTask();
    for (auto _ : state) {
        // The editor and the task are made before the loop, so the timing covers only this call
        // and the read after it. Every pass hands over the same task object.
        editor.presenter.setTask(task);
        benchmark::DoNotOptimize(editor.presenter.task().get());
    }
}
BENCHMARK(LoadATask)->Unit(benchmark::kMicrosecond);

// The ten rows of the editor menu, as the menu reads them after "taskChanged".
void ReadTheMenusTenValues(benchmark::State& state)
{
    Editor editor;
    editor.presenter.setTask(fullTask());
    const auto& p = editor.presenter;
    for (auto _ : state) {
        // Adding up the sizes makes one value depend on all ten reads, so a single DoNotOptimize
        // keeps the compiler from dropping them.
        std::size_t length = p.mainMenuTitle().size();
        // The project name, context name and description are dereferenced without a check, so
        // fullTask has to set all three.
        length += p.task()->projectName()->size();
        length += p.task()->contextName()->size();
        length += p.tagsLabel().size();
        length += p.timeLabel().size();
        length += p.energyLabel().size();
        length += p.flagLabel().size();
        length += p.task()->description()->size();
        length += p.dueDateLabel().size();
        length += p.scheduleDateLabel().size();
        benchmark::DoNotOptimize(length);
    }
    // Checked after the loop to stay out of the timing.
    if (p.tagsLabel() != "tag 1,tag 3,tag 5" || p.dueDateLabel().empty())
        state.SkipWithError("the menu values are wrong");
}
BENCHMARK(ReadTheMenusTenValues)->Unit(benchmark::kMicrosecond);

// The offered list with its "- None -" row, made from the manager's 500 projects.
void OfferFiveHundredProjects(benchmark::State& state)
{
    Editor editor;
    std::vector<TaskEditPresenter::ProjectPtr> projects;
    for (int n = 0; n < 500; ++n)
        projects.push_back(grouping<model::Project>("p-" + std::to_string(n), "project " + std::to_string(n)));
    auto list = std::make_shared<TaskEditPresenter::Projects>(projects);
    for (auto _ : state) {
        // Replaces the ten projects from Editor's constructor on the first pass, then offers the
        // same list object again on each later one.
        editor.presenter.setProjects(list);
        benchmark::DoNotOptimize(editor.presenter.projects().get());
    }
    // 500 projects and one prompt row make 501, however many passes ran. A prompt added to the
    // shared list itself would raise the count with each pass and fail here.
    if (editor.presenter.projects()->length() != 501)
        state.SkipWithError("the offered list is not the 500 projects and the prompt");
}
BENCHMARK(OfferFiveHundredProjects)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tivora
