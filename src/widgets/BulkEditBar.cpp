/*
 * Runs a popup of move targets from the left button and reports the pick as an event. Opening
 * copies the options and fills the list with their positions; a pick maps the position back
 * through that same copy, so changes to `moveOptions` while the panel is open cannot shift the
 * result. List and popup are made once and reused.
 */
#include "widgets/BulkEditBar.h"

#include "components/raw/IconButton.h"
#include "platform/collections/ObservableList.h"
#include "platform/ui/Stage.h"
#include "platform/ui/components/ItemList.h"
#include "platform/ui/components/SelectionChangeEvent.h"
#include "ui/renderers/IconPickerRenderer.h"
#include "widgets/PopupContainer.h"
#include "widgets/PopupList.h"

namespace tivora::widgets {

BulkEditBar::BulkEditBar(std::optional<std::string> styleName) : BaseEditBar(std::move(styleName)) {}

BulkEditBar::~BulkEditBar()
{
    // The panel may still be shared by the popup layer: it must not hear presses for a
    // bar that is gone.
    if (popup_ && popup_->isOpen())
        popup_->close();
}

void BulkEditBar::leftButtonClicked()
{
    if (popup_ && popup_->isOpen()) {
        popup_->close();
        return;
    }
    platform::ui::Stage* stage = topLevelApplication();
    if (!stage || !leftButton())
        return;
    // Filled at the first opening only, then handed to the popup; `list_` stays behind as a plain
    // pointer to the list the popup was given.
    std::unique_ptr<PopupList> made;
    if (!list_) {
        made = std::make_unique<PopupList>();
        made->setWidth(getStyle("popupWidth").number(PopupList::DEFAULT_WIDTH));
        made->setItemRenderer([] { return std::make_unique<ui::renderers::SimpleIconPickerRenderer>(); });
        platform::events::EventDispatcher& changes = *made;
        picks_ =
            changes.listen(platform::ui::SelectionChangeEvent::CHANGE, [this](platform::events::Event&) { picked(); });
        list_ = made.get();
    }
    // The rows stand for the options by their positions, read through the options of
    // this opening.
    shown_ = moveOptions;
    // Three options give the rows 0, 1 and 2.
    std::vector<int> positions;
    for (std::size_t i = 0; i < shown_.size(); ++i)
        positions.push_back(static_cast<int>(i));
    auto rows = std::make_shared<platform::collections::ObservableList<int>>(std::move(positions));
    // The reader holds its own copies of options and field function, and answers an empty value
    // for a position out of range or when no field function is set.
    list_->setDataProvider(platform::ui::ItemList::of(
        rows, [options = shown_, fields = optionFields](const int& position, std::string_view field) -> std::any {
            if (!fields || position < 0 || static_cast<std::size_t>(position) >= options.size())
                return {};
            return fields(options[static_cast<std::size_t>(position)], field);
        }));
    if (!popup_)
        popup_ = std::make_shared<PopupContainer>(*stage, std::move(made), leftButton(), PopupContainer::TOP);
    popup_->open();
}

void BulkEditBar::picked()
{
    // Clearing the selection at the end of a pick may raise another change; it stops here instead
    // of announcing a second move.
    if (!list_ || list_->selectedIndex() == PopupList::NO_SELECTION)
        return;
    popup_->close();
    const std::any picked = list_->selectedItem();
    if (const int* position = std::any_cast<int>(&picked);
        position && *position >= 0 && static_cast<std::size_t>(*position) < shown_.size())
        selectedOption = shown_[static_cast<std::size_t>(*position)];
    list_->setSelectedIndex(PopupList::NO_SELECTION);
    // Announced last, so that listeners find `selectedOption` set, the panel told to close and the
    // selection cleared.
    announce(MOVE);
}

} // namespace tivora::widgets
