/*
 * Shows the presenter's offered projects or contexts as a single-choice list and sends the user's
 * actions back to it. Through the calls table, showModel hands the offered items to the list
 * control and showSelection sets the index the presenter reports. Done turns the selected index
 * back into an item and passes it to choose. Names typed in the bar and drill-downs go straight to
 * add and edit.
 */
#include "ui/views/taskEdit/GroupingEditList.h"

#include <cstddef>
#include <functional>

#include "platform/ui/MouseEvent.h"
#include "ui/renderers/DrillDownPickerRenderer.h"
#include "ui/renderers/RendererEvent.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

namespace {

// The fields a picker row reads of a project or context: its name as "label", and its
// id as "id" only when it has one.
template <typename T> std::any groupingField(const std::shared_ptr<T>& item, std::string_view name)
{
    if (!item)
        return {};
    if (name == "label")
        return QString::fromStdString(item->name().value_or(""));
    // An item without an id yields an empty value, not a zero, so a reader can tell the two apart.
    if (name == "id" && item->id())
        return *item->id();
    return {};
}

// Whether `target` is the drill-down button of a row, or inside it.
bool onDrillDownButton(const platform::events::EventDispatcher* target)
{
    // Climbs to the object that sits directly in a row and compares it with that row's button. An
    // icon inside the button leads up to the button, so true; a label directly in the row is not
    // the button, so false. A target outside a row climbs to the top and gives false.
    for (auto* object = dynamic_cast<const platform::ui::DisplayObject*>(target); object;
         object = object->displayParent())
        if (auto* row = dynamic_cast<const renderers::DrillDownPickerRenderer*>(object->displayParent()))
            return object == row->drillDownButton();
    return false;
}

} // namespace

template <typename T>
GroupingEditList<T>::GroupingEditList(const QString& title, const QString& prompt, const GroupingCalls<T>& calls)
    : PickerScreen(title), prompt_(prompt), calls_(calls)
{}

template <typename T> GroupingEditList<T>::~GroupingEditList() = default;

template <typename T> void GroupingEditList<T>::createContent()
{
    // The model is dereferenced unchecked because addInputBar calls this only while a presenter is
    // set.
    inputBar_ = addInputBar(prompt_, [this](const std::string& name) { std::invoke(calls_.add, *model(), name); });

    auto made = std::make_unique<platform::ui::List>();
    made->setStyleName(LIST_STYLE);
    made->setLabelField("label");
    made->setItemRenderer([]() -> std::unique_ptr<platform::ui::LightElement> {
        auto row = std::make_unique<renderers::DrillDownPickerRenderer>();
        row->setStyleName(ROW_STYLE);
        return row;
    });
    made->setPercentWidth(100);
    made->setPercentHeight(100);
    list_ = addElement(std::move(made));
    // The screen alone handles the drill-down: the row's item opens its own screen, and
    // the tap that asked for it chooses nothing.
    platform::events::EventDispatcher& rows = *list_;
    drillDownTaps_ = rows.listenCapture(platform::ui::MouseEvent::CLICK, [](platform::events::Event& event) {
        if (onDrillDownButton(event.target))
            event.stopPropagation();
    });
    drillDowns_ = rows.listen(renderers::RendererEvent::DRILL_DOWN, [this](platform::events::Event& event) {
        event.stopImmediatePropagation();
        if (auto item = offeredAt(platform::events::as<renderers::RendererEvent>(event).index))
            std::invoke(calls_.edit, *model(), item);
    });
}

template <typename T> void GroupingEditList<T>::listenToModel()
{
    whenModel(calls_.itemsChanged, [this] { showModel(); });
    whenModel(calls_.selectionChanged, [this] { showSelection(); });
    // Another task can have another choice while the offered list stays the same, so only the
    // selection is refreshed.
    whenModel(TaskEditPresenter::TASK_CHANGED, [this] { showSelection(); });
}

template <typename T> void GroupingEditList<T>::showModel()
{
    if (!created())
        return;
    list_->setDataProvider(platform::ui::ItemList::of(std::invoke(calls_.offered, *model()), &groupingField<T>));
    // The choice is set again after the data provider, because its index refers to the new items.
    showSelection();
}

template <typename T> void GroupingEditList<T>::showSelection()
{
    if (created() && model())
        list_->setSelectedIndex(std::invoke(calls_.selectedIndex, *model()));
}

template <typename T> typename GroupingCalls<T>::Item GroupingEditList<T>::offeredAt(int index) const
{
    const auto& offered = std::invoke(calls_.offered, *model());
    // The sign is tested before the cast, since -1 as size_t would be a huge number. With three
    // items, 0 to 2 give an item and -1 or 3 give null.
    if (!offered || index < 0 || static_cast<std::size_t>(index) >= offered->length())
        return nullptr;
    return offered->getItemAt(static_cast<std::size_t>(index));
}

template <typename T> void GroupingEditList<T>::done()
{
    dropFocus();
    // An index outside the list makes choose receive null; true is its back argument.
    if (model())
        std::invoke(calls_.choose, *model(), offeredAt(list_->selectedIndex()), true);
}

template <typename T> void GroupingEditList<T>::cancel()
{
    dropFocus();
    if (model())
        std::invoke(calls_.revert, *model());
}

template class GroupingEditList<model::Project>;
template class GroupingEditList<model::Context>;

} // namespace tivora::ui::views
