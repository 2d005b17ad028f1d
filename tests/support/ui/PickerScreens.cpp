/*
 * Puts the editor's project, context and tag pickers on a stage with fixed lists to choose from.
 * Each scene first makes a presenter filled with those lists and a task that already has a
 * project, a context and two tags. It then binds the presenter to the screen, or to the one
 * element of a stack that the picture is about, and only after that adds the screen to the stage
 * and runs frames.
 */
#include "support/ui/PickerScreens.h"

#include <string>
#include <utility>
#include <vector>

#include "model/vos/Context.h"
#include "model/vos/Project.h"
#include "model/vos/Tag.h"
#include "model/vos/Task.h"
#include "platform/ui/Stage.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"
#include "ui/views/taskEdit/TagEdit.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"
#include "ui/views/taskEdit/context/ContextEditItem.h"
#include "ui/views/taskEdit/context/ContextEditMain.h"
#include "ui/views/taskEdit/project/ProjectEditList.h"
#include "ui/views/taskEdit/project/ProjectEditMain.h"

namespace tivora::testing::ui {

namespace {

using tivora::ui::views::TaskEditPresenter;

// Works for any type that can be made without arguments and takes an id and a name.
template <typename T> std::shared_ptr<T> named(const std::string& id, const std::string& name)
{
    auto item = std::make_shared<T>();
    item->setId(id);
    item->setName(name);
    return item;
}

// Turns pairs of id and name into an observable list in the same order, which matters where a
// scene picks an item by its index.
template <typename T>
std::shared_ptr<platform::collections::ObservableList<std::shared_ptr<T>>>
listOf(const std::vector<std::pair<std::string, std::string>>& names)
{
    std::vector<std::shared_ptr<T>> items;
    for (const auto& [id, name] : names)
        items.push_back(named<T>(id, name));
    return std::make_shared<platform::collections::ObservableList<std::shared_ptr<T>>>(std::move(items));
}

// A presenter held by the screen it feeds, so it goes with it.
class PresenterHolder : public platform::ui::DisplayObject
{
public:
    explicit PresenterHolder(platform::events::EventDispatcher& dispatcher) : presenter(dispatcher) {}
    TaskEditPresenter presenter;
};

// Each call adds another holder with a presenter of its own, so a scene should call it once and
// pass the reference on. The reference is good for as long as the holder stays on the splash
// layer.
TaskEditPresenter& editorOn(StageHarness& harness)
{
    RawStyleSet::registerAll(harness);
    harness.stage().setColor(Qt::white);
    auto* holder = harness.stage().splash().addChild(std::make_unique<PresenterHolder>(harness.application()));
    TaskEditPresenter& editor = holder->presenter;
    // One project, and one tag below, has a long name, so the pictures also show how a row copes
    // with it.
    editor.setProjects(listOf<model::Project>({{"p1", "Garden"},
                                               {"p2", "Work"},
                                               {"p3", "Renovate the attic and the guest room before the holidays"},
                                               {"p4", "Errands"}}));
    editor.setContexts(listOf<model::Context>({{"c1", "Garage"}, {"c2", "Phone"}, {"c3", "Computer"}}));
    editor.setTags(listOf<model::Tag>({{"t1", "errands"},
                                       {"t2", "calls"},
                                       {"t3", "waiting for"},
                                       {"t4", "home"},
                                       {"t5", "someday maybe"},
                                       {"t6", "groceries"},
                                       {"t7", "read"},
                                       {"t8", "a tag whose name is long"}}));
    auto task = std::make_shared<model::Task>();
    task->setTitle("Mow the lawn");
    task->setProjectId(std::string("p1"));
    task->setProjectName("Garden");
    task->setContextId(std::string("c1"));
    task->setContextName("Garage");
    // Tags are given by id, separated by commas: here "errands" and "calls".
    task->setTags(std::string("t1,t2"));
    editor.setTask(task);
    return editor;
}

// The size is set once the screen is on the stage, and the frames run after that, so the caller
// gets a screen that has been through them at its full size.
template <typename T> T& fillStage(StageHarness& harness, std::unique_ptr<T> screen)
{
    T& shown = *harness.add(std::move(screen));
    shown.setLayoutBoundsSize(harness.stage().stageWidth(), harness.stage().stageHeight());
    harness.advanceFrames(3);
    return shown;
}

} // namespace

tivora::ui::views::ProjectEditMain& PickerScreens::projectList(StageHarness& harness)
{
    TaskEditPresenter& editor = editorOn(harness);
    auto stack = std::make_unique<tivora::ui::views::ProjectEditMain>();
    // The list is the stack's first element. The cast is to a reference, so an element of another
    // type throws std::bad_cast instead of passing on a null pointer.
    dynamic_cast<tivora::ui::views::ProjectEditList&>(*stack->elements().front()).setModel(&editor);
    return fillStage(harness, std::move(stack));
}

tivora::ui::views::ContextEditMain& PickerScreens::contextItem(StageHarness& harness)
{
    TaskEditPresenter& editor = editorOn(harness);
    // The offered list starts with "- None -".
    editor.setEditableItem(editor.contexts()->getItemAt(2));
    auto stack = std::make_unique<tivora::ui::views::ContextEditMain>();
    // Turns the stack from its first element to the one at index 1 before it is shown.
    stack->setSelectedIndex(1);
    // Only the last element, the item's form, is given the presenter; its item to edit was set
    // above, before the binding.
    dynamic_cast<tivora::ui::views::ContextEditItem&>(*stack->elements().back()).setModel(&editor);
    return fillStage(harness, std::move(stack));
}

tivora::ui::views::TagEdit& PickerScreens::tags(StageHarness& harness)
{
    TaskEditPresenter& editor = editorOn(harness);
    auto screen = std::make_unique<tivora::ui::views::TagEdit>();
    // This picker is a single screen and not a stack, so it takes the presenter directly.
    screen->setModel(&editor);
    return fillStage(harness, std::move(screen));
}

} // namespace tivora::testing::ui
