/*
 * Builds a task-list screen from a description of its parts and keeps it in step with whichever
 * presenter the subclass supplies. The constructor wires the controls once, while
 * presenterChanged() replaces the subscriptions to the presenter. Each announcement leads to
 * show(), which compares a fresh snapshot with what is displayed and updates only what differs.
 * User actions travel the other way: small handlers return early without a presenter and otherwise
 * call the subclass's virtual methods.
 */
#include "ui/views/taskList/TaskListScreen.h"

#include <any>
#include <string_view>
#include <utility>

#include "components/raw/TextPropmtList.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/components/ItemList.h"
#include "platform/ui/core/LayoutConstraints.h"
#include "platform/ui/styles/ClassReference.h"
#include "ui/views/ScreenParts.h"
#include "ui/views/taskList/MultiListPresenter.h"
#include "ui/views/taskList/PlainListPresenter.h"
#include "ui/views/taskList/future/FutureMainPresenter.h"
#include "ui/views/taskList/search/SearchMainPresenter.h"
#include "widgets/BulkEditBar.h"

namespace tivora::ui::views {

namespace {

using components::raw::TopBarBase;
using layouts::PushLayout;

// Everything the list presenters announce that changes what a screen shows.
constexpr const char* SHOWN_CHANGES[] = {
    ListMainPresenter::TASKS_CHANGED,  ListMainPresenter::ITEMS_EXIST_CHANGED, ListMainPresenter::EDIT_STATE_CHANGED,
    MultiListPresenter::ITEMS_CHANGED, MultiListPresenter::ITEM_CHANGED,       PlainListPresenter::ITEMS_CHANGED,
    FutureMainPresenter::TASKS_CHANGE, SearchMainPresenter::SEARCH_CHANGED,
};

// Lets the bulk bar read an ActionOption by field name. Any other type or an unknown name gives an
// empty std::any; the label is converted to a QString, while id and icon keep their own types.
std::any optionField(const std::any& option, std::string_view field)
{
    const auto* target = std::any_cast<ActionOption>(&option);
    if (!target)
        return {};
    if (field == "label")
        return QString::fromStdString(target->label);
    if (field == "id")
        return target->id;
    if (field == "icon")
        return target->icon;
    return {};
}

// With top set, all four edges are held and the element fills its parent. Without it the top edge
// stays free, which leaves the edit bar sitting at the bottom with its own height.
platform::ui::LayoutConstraints pinned(bool top)
{
    platform::ui::LayoutConstraints sides;
    sides.left = 0;
    sides.right = 0;
    sides.bottom = 0;
    if (top)
        sides.top = 0;
    return sides;
}

} // namespace

TaskListScreen::TaskListScreen(Parts parts) : parts_(std::move(parts))
{
    if (parts_.id)
        setName(parts_.id);
    setLayout(screenColumn());
    auto bar = std::make_unique<components::raw::TopBarList>();
    bar->setTitle(parts_.title ? QString(parts_.title) : QString());
    bar->showAdd = false;
    bar->showEdit = parts_.bar != Bar::None;
    topBar_ = addElement(std::move(bar));
    controls_.push_back(topBar_->listen(TopBarBase::CANCEL, [this](platform::events::Event&) {
        if (presenter())
            goBack();
    }));
    controls_.push_back(topBar_->listen(TopBarBase::EDIT_ITEM, [this](platform::events::Event&) { editPressed(); }));
    // The input goes in before the list, because the column follows the order in which elements
    // are added.
    addInput(parts_.input);
    addListAndBar(parts_);
}

TaskListScreen::~TaskListScreen() = default;

void TaskListScreen::addInput(Input kind)
{
    if (kind == Input::None)
        return;
    auto input = std::make_unique<components::InputTopBar>();
    input->setRightLabel(kind == Input::Search ? SEARCH_LABEL : ADD_LABEL);
    input->setPrompt(kind == Input::Search ? SEARCH_PROMPT : ADD_PROMPT);
    input_ = addElement(std::move(input));
    controls_.push_back(
        input_->listen(components::InputTopBar::SUBMIT, [this](platform::events::Event&) { submitted(); }));
}

std::unique_ptr<components::PromptList> TaskListScreen::makeList(Parts& parts)
{
    auto list = std::make_unique<components::PromptList>();
    list->setStyleName(LIST_STYLE);
    list->setPromptRenderer(platform::ui::ClassReference::of<components::raw::TextPropmtList>("TextPropmtList"));
    list->setPromptData(QString(EMPTY));
    // Nothing shows while the list is being read.
    list->setPromptLoading(QString());
    // The row factory is moved out of the screen's parts, so a list can be made only once per
    // screen.
    list->setItemRenderer(std::move(parts.rows));
    return list;
}

void TaskListScreen::addListAndBar(Parts& parts)
{
    auto list = makeList(parts);
    if (parts.bar == Bar::None) {
        list->setPercentWidth(100);
        list->setPercentHeight(100);
        list_ = addElement(std::move(list));
    } else {
        // The bar waits under the window's edge until the push layout slides it in.
        auto group = std::make_unique<platform::ui::LayoutGroup>();
        auto push = std::make_unique<PushLayout>();
        // The raw pointer is taken before ownership passes to the group, because show() needs it
        // later to change the state.
        pushLayout_ = push.get();
        group->setLayout(std::move(push));
        group->setPercentWidth(100);
        group->setPercentHeight(100);
        group->setClipsContent(true);
        list->setConstraints(pinned(true));
        list_ = group->addElement(std::move(list));
        std::unique_ptr<widgets::BaseEditBar> bar;
        if (parts.bar == Bar::Trash) {
            bar = std::make_unique<widgets::TrashBulkEditBar>();
        } else {
            auto bulk = std::make_unique<widgets::BulkEditBar>();
            bulk->optionFields = &optionField;
            bar = std::move(bulk);
        }
        bar->setConstraints(pinned(false));
        bulkBar_ = group->addElement(std::move(bar));
        addElement(std::move(group));
        listenToBar();
    }
    controls_.push_back(list_->listen(platform::ui::MouseEvent::CLICK, [this](platform::events::Event&) { tapped(); }));
}

void TaskListScreen::listenToBar()
{
    using widgets::BulkEditBar;
    using widgets::TrashBulkEditBar;
    // Both kinds of bar report through bulkAction(): true stands for the left action, put back or
    // move, and false for empty trash or trash.
    const bool trash = parts_.bar == Bar::Trash;
    controls_.push_back(bulkBar_->listen(trash ? TrashBulkEditBar::PUT_BACK : BulkEditBar::MOVE,
                                         [this](platform::events::Event&) { bulkAction(true); }));
    controls_.push_back(bulkBar_->listen(trash ? TrashBulkEditBar::EMPTY_TRASH : BulkEditBar::TRASH,
                                         [this](platform::events::Event&) { bulkAction(false); }));
}

void TaskListScreen::presenterChanged()
{
    // Dropping the old subscriptions first keeps a former presenter from refreshing this screen,
    // also when the new presenter is null.
    changes_.clear();
    if (platform::events::EventDispatcher* model = presenter()) {
        for (const char* type : SHOWN_CHANGES)
            changes_.push_back(model->listen(type, [this](platform::events::Event&) { show(); }));
        if (bulkBar_ && !showMove())
            bulkBar_->setShowLeft(false);
    }
    // This runs without a presenter too, so that the subclass's empty snapshot replaces what the
    // former one showed.
    show();
}

void TaskListScreen::show()
{
    const Shown now = shown();
    // A fixed title from the parts wins; only screens without one follow the snapshot.
    if (!parts_.title && topBar_ && topBar_->title() != QString::fromStdString(now.title))
        topBar_->setTitle(QString::fromStdString(now.title));
    if (list_) {
        // The help stands over a list of its own, so that it shows whatever the
        // presenter's list holds and goes once the presenter no longer asks for it.
        const TaskListPtr& tasks = now.inlineHelp ? helpList_ : now.tasks;
        // Lists are compared by address, so a refresh with the same list leaves the data provider
        // alone. When inline help starts or ends, the address changes to or from helpList_, and
        // prompt and provider are replaced together.
        if (tasks.get() != shownList_) {
            shownList_ = tasks.get();
            list_->setPromptData(QString(now.inlineHelp ? parts_.help : EMPTY));
            list_->setDataProvider(tasks ? platform::ui::ItemList::of(tasks) : nullptr);
        }
    }
    // Only a change of state gets through. On the way to push the move options are rebuilt before
    // the layout switches, so the bar slides in with the presenter's current choices.
    if (now.editState != shownEditState_) {
        shownEditState_ = now.editState;
        if (auto* bulk = dynamic_cast<widgets::BulkEditBar*>(bulkBar_.data());
            bulk && now.editState == PushLayout::PUSH) {
            bulk->moveOptions.clear();
            for (ActionOption& option : moveOptions())
                bulk->moveOptions.emplace_back(std::move(option));
        }
        if (pushLayout_)
            pushLayout_->setCurrentState(now.editState);
    }
}

void TaskListScreen::editPressed()
{
    if (!presenter() || parts_.bar == Bar::None)
        return;
    // From pull this passes true, from push false. The bar itself moves only when show() finds the
    // changed state.
    setEditMode(shown().editState == PushLayout::PULL);
}

void TaskListScreen::submitted()
{
    if (!presenter() || !input_)
        return;
    const std::string text = input_->text().toStdString();
    submit(text);
    if (parts_.input == Input::QuickAdd)
        input_->setText(QString());
}

void TaskListScreen::tapped()
{
    if (!presenter() || !list_)
        return;
    // This copy keeps the task alive while open() runs. An empty selection or a value that isn't a
    // TaskPtr fails the cast and opens nothing.
    const std::any selected = list_->selectedItem();
    if (parts_.opensTasks)
        if (const auto* task = std::any_cast<TaskPtr>(&selected))
            open(*task);
    // Also after a tap a row's own control took, or on a screen whose rows open
    // nothing: no row stays marked.
    if (list_)
        list_->setSelectedIndex(platform::ui::SelectableList::NO_SELECTION);
}

void TaskListScreen::bulkAction(bool left)
{
    if (!presenter())
        return;
    if (parts_.bar == Bar::Trash) {
        left ? putBack() : emptyTrash();
    } else if (left) {
        // When selectedOption holds no ActionOption, no task moves, yet edit mode still ends
        // below.
        auto* bulk = dynamic_cast<widgets::BulkEditBar*>(bulkBar_.data());
        if (const auto* option = bulk ? std::any_cast<ActionOption>(&bulk->selectedOption) : nullptr)
            moveTasks(*option);
    } else {
        // Trashing is sent as a move to the trash option, so a subclass handles both through
        // moveTasks().
        moveTasks(ActionOption{TRASH_OPTION, {}, {}});
    }
    // Edit mode ends last, because leaving it clears the selection that the action works on.
    setEditMode(false);
}

} // namespace tivora::ui::views
