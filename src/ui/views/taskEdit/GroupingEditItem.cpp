/*
 * Lets the user rename or delete the presenter's editable item, in one template instantiated for
 * projects and contexts. The input is filled from the presenter by showModel; done and slid send
 * the new name or the deletion back through the calls table, whose member pointers pick the kind.
 * A typed name exists only in the input until Done.
 */
#include "ui/views/taskEdit/GroupingEditItem.h"

#include <functional>

#include "platform/text/Trimmed.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

template <typename T>
GroupingEditItem<T>::GroupingEditItem(const QString& title, const GroupingCalls<T>& calls)
    : PickerScreen(title), calls_(calls)
{}

template <typename T> GroupingEditItem<T>::~GroupingEditItem() = default;

template <typename T> void GroupingEditItem<T>::createContent()
{
    content_ = addContentGroup();

    auto input = std::make_unique<platform::ui::TextInput>();
    input->setAutoCapitalize(true);
    nameInput_ = content_->addElement(std::move(input));
    auto slide = std::make_unique<components::raw::Slider>();
    slide->setLabel(SLIDER_LABEL);
    slider_ = content_->addElement(std::move(slide));
    platform::events::EventDispatcher& slides = *slider_;
    slides_ = slides.listen("change", [this](platform::events::Event&) { slid(); });
}

template <typename T> void GroupingEditItem<T>::listenToModel()
{
    whenModel(TaskEditPresenter::EDITABLE_ITEM_CHANGE, [this] { showModel(); });
}

// Gives null without a presenter, and also when its editable item is of the other kind, so a
// project screen does not show a context's name.
template <typename T> std::shared_ptr<T> GroupingEditItem<T>::editable() const
{
    return model() ? std::dynamic_pointer_cast<T>(model()->editableItem()) : nullptr;
}

template <typename T> void GroupingEditItem<T>::showModel()
{
    // The presenter may announce a change before createContent has made the input.
    if (!created())
        return;
    auto item = editable();
    nameInput_->setText(QString::fromStdString(item ? item->name().value_or("") : std::string()));
}

template <typename T> void GroupingEditItem<T>::done()
{
    // The check trims but the call does not: " Home " is passed on with its spaces.
    const std::string name = nameInput_->text().toStdString();
    // A blank name renames nothing, and the input keeps it and the keyboard.
    if (!model() || platform::text::trimmed(name).empty())
        return;
    dropFocus();
    std::invoke(calls_.rename, *model(), editable(), name);
}

template <typename T> void GroupingEditItem<T>::cancel()
{
    dropFocus();
    if (model())
        model()->revertEditableItem();
}

template <typename T> void GroupingEditItem<T>::slid()
{
    // Only a change to selected deletes; the reset below is a change back and, if announced, ends
    // here.
    if (!slider_->selected())
        return;
    if (model())
        std::invoke(calls_.remove, *model(), editable());
    slider_->setSelected(false);
}

template class GroupingEditItem<model::Project>;
template class GroupingEditItem<model::Context>;

} // namespace tivora::ui::views
