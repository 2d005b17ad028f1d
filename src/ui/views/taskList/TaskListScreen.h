#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "components/InputTopBar.h"
#include "components/PromptList.h"
#include "components/raw/TopBarList.h"
#include "layouts/PushLayout.h"
#include "model/interfaces/ILateInjection.h"
#include "model/vos/lists/TaskList.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/components/DataGroup.h"
#include "platform/ui/components/LayoutGroup.h"
#include "ui/views/taskList/ActionOption.h"
#include "widgets/BaseEditBar.h"

namespace tivora::ui::views {

// What the task-list screens share: a column of the top bar ("Back", and the edit
// button where the screen has an edit mode), an optional input bar, and the list of
// tasks with the bulk edit bar under it in a push layout, the bar sliding in while the
// presenter's edit state is "push". The list shows the presenter's tasks, or over an
// empty list the screen's inline help while the presenter asks for it, and nothing
// while the list is still loading. A tap on a row opens its task where the screen
// opens tasks; the selection is cleared after every tap, so the same row can be tapped
// again. Every control does nothing until the screen has its presenter, which it gets
// after its first slide-in.
//
// The subclasses say which parts a screen has and how its presenter is asked.
class TaskListScreen : public platform::ui::LayoutGroup, public model::ILateInjection
{
    TIVORA_STYLE_TYPE(TaskListScreen, LayoutGroup)

public:
    using TaskPtr = std::shared_ptr<model::Task>;
    using TaskListPtr = std::shared_ptr<model::TaskList>;

    static constexpr const char* EMPTY = "No tasks here.";
    static constexpr const char* ADD_PROMPT = "Add a task";
    static constexpr const char* ADD_LABEL = "Add";
    static constexpr const char* SEARCH_PROMPT = "Search tasks";
    static constexpr const char* SEARCH_LABEL = "Search";
    static constexpr const char* SEARCH_HELP = "Type a word to find tasks.";
    static constexpr const char* LIST_STYLE = "taskList";
    static constexpr const char* TRASH_OPTION = "trash";

    enum class Input {
        None,
        // The text is added as a task and the bar emptied.
        QuickAdd,
        // The text is searched for and stays.
        Search,
    };
    enum class Bar {
        None,
        // Move and trash.
        Bulk,
        // Put back and empty trash.
        Trash,
    };
    struct Parts
    {
        // The screen id, the screen's name in its view stack.
        const char* id = nullptr;
        // None: the title follows the presenter's item name.
        const char* title = nullptr;
        Input input = Input::None;
        Bar bar = Bar::None;
        // Where a tap on a row opens the task.
        bool opensTasks = true;
        // Shown over the empty list while the presenter asks for its inline help.
        const char* help = EMPTY;
        platform::ui::DataGroup::RendererFactory rows;
    };

    ~TaskListScreen() override;

    bool injected() const override { return injected_; }
    void setInjected(bool injected) override { injected_ = injected; }

    components::raw::TopBarList* topBar() const { return topBar_; }
    // None on the screens without an input bar.
    components::InputTopBar* input() const { return input_; }
    components::PromptList* list() const { return list_; }
    // A `BulkEditBar`, or a `TrashBulkEditBar` on the Trash screen; none without.
    widgets::BaseEditBar* bulkBar() const { return bulkBar_; }
    // None on the screens without a bulk edit bar.
    layouts::PushLayout* pushLayout() const { return pushLayout_; }

    // The presenter, as the dispatcher of its change announcements; none before it.
    virtual platform::events::EventDispatcher* presenter() const = 0;

protected:
    explicit TaskListScreen(Parts parts);

    // What the screen shows of its presenter.
    struct Shown
    {
        TaskListPtr tasks;
        bool inlineHelp = false;
        std::string editState = layouts::PushLayout::PULL;
        std::string title;
    };

    virtual Shown shown() const = 0;
    virtual bool showMove() const { return true; }
    virtual std::vector<ActionOption> moveOptions() const { return {}; }
    // Called only while the screen has its presenter.
    virtual void goBack() = 0;
    virtual void setEditMode(bool) {}
    virtual void submit(const std::string&) {}
    virtual void open(const TaskPtr& task) = 0;
    virtual void moveTasks(const ActionOption&) {}
    virtual void putBack() {}
    virtual void emptyTrash() {}

    // Follows a new presenter: the subclass calls it whenever its presenter changes.
    void presenterChanged();

private:
    void addInput(Input kind);
    void addListAndBar(Parts& parts);
    std::unique_ptr<components::PromptList> makeList(Parts& parts);
    void listenToBar();
    void show();
    void editPressed();
    void submitted();
    void tapped();
    void bulkAction(bool left);

    Parts parts_;
    bool injected_ = false;
    QPointer<components::raw::TopBarList> topBar_;
    QPointer<components::InputTopBar> input_;
    QPointer<components::PromptList> list_;
    QPointer<widgets::BaseEditBar> bulkBar_;
    layouts::PushLayout* pushLayout_ = nullptr;
    // The empty list the inline help is shown over.
    TaskListPtr helpList_ = std::make_shared<model::TaskList>();
    model::TaskList* shownList_ = nullptr;
    std::string shownEditState_ = layouts::PushLayout::PULL;
    std::vector<platform::events::Subscription> controls_;
    std::vector<platform::events::Subscription> changes_;
};

} // namespace tivora::ui::views
