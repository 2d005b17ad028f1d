/*
 * Shows the presenter's tags as toggles and saves the ones left on as the task's tags. showModel
 * binds the tag list to the flow, and showSelection sets the toggles from the presenter's
 * selection. Toggling changes only the flow until done sends the selected indices to saveTags; a
 * new name goes to addTag at once.
 */
#include "ui/views/taskEdit/TagEdit.h"

#include <QString>
#include <any>
#include <string_view>

#include "components/ToggleTapButton.h"
#include "components/events/GestureEvent.h"
#include "model/constants/NavigationSection.h"
#include "platform/ui/components/ItemList.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

namespace {

std::any tagField(const std::shared_ptr<model::Tag>& tag, std::string_view name)
{
    if (tag && name == "label")
        return QString::fromStdString(tag->name().value_or(""));
    return {};
}

} // namespace

TagEdit::TagEdit() : PickerScreen(TITLE)
{
    setName(model::NavigationSection::EDIT_TAGS);
}

TagEdit::~TagEdit() = default;

platform::ui::TextInput* TagEdit::newTagInput() const
{
    return inputBar_ ? inputBar_->input() : nullptr;
}

void TagEdit::createContent()
{
    inputBar_ = addInputBar(PROMPT, [this](const std::string& name) { model()->addTag(name); });

    auto flow = std::make_unique<widgets::FlowList>();
    flow->setLabelField("label");
    flow->setItemRenderer([]() -> std::unique_ptr<platform::ui::LightElement> {
        auto toggle = std::make_unique<components::ToggleTapButton>();
        toggle->setStyleName(TOGGLE_STYLE);
        return toggle;
    });
    flow->setPercentHeight(100);
    tags_ = addContentGroup()->addElement(std::move(flow));
    // A held tag has no action here, and its gesture goes no further.
    platform::events::EventDispatcher& holds = *tags_;
    longTaps_ = holds.listen(components::GestureEvent::LONG_TAP,
                             [](platform::events::Event& event) { event.stopImmediatePropagation(); });
}

void TagEdit::listenToModel()
{
    whenModel(TaskEditPresenter::TAGS_CHANGED, [this] { showModel(); });
    whenModel(TaskEditPresenter::TASK_CHANGED, [this] { showSelection(); });
}

void TagEdit::showModel()
{
    if (!created())
        return;
    // Compares the list object, not its content: the same list keeps its provider and
    // subscription, and only the selection is refreshed. For another list the old subscription is
    // dropped first.
    if (model()->tags() != shown_) {
        shown_ = model()->tags();
        listChanges_ = {};
        if (shown_)
            listChanges_ = shown_->listen(
                platform::collections::ObservableList<std::shared_ptr<model::Tag>>::Event::COLLECTION_CHANGE,
                [this](platform::events::Event&) { showSelection(); });
        tags_->setDataProvider(shown_ ? platform::ui::ItemList::of(shown_, &tagField) : nullptr);
    }
    showSelection();
}

void TagEdit::showSelection()
{
    // Indices are positions in the list: inserting a tag at 0 moves one at 2 to 3, so the
    // presenter is asked again after a list change.
    if (created() && model())
        tags_->setSelectedIndices(model()->selectedTags());
}

void TagEdit::done()
{
    dropFocus();
    // A missing selection counts as an empty one, so saveTags is still called, with no indices.
    if (model())
        model()->saveTags(tags_->selectedIndices().value_or(std::vector<int>{}));
}

void TagEdit::cancel()
{
    dropFocus();
    // The toggles are not reset here; setActive does it as the screen slides away.
    if (model())
        model()->goBack();
}

} // namespace tivora::ui::views
