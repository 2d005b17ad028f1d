#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "widgets/BaseEditBar.h"

namespace tivora::widgets {

class PopupContainer;
class PopupList;

// The edit-mode bar of the bucket, project, context, tag and search screens: its left
// button opens the move targets in a panel above it, and a pick announces "move"
// (the target in `selectedOption`); its right button announces "trash". A second tap
// on the move button, or a press elsewhere, closes the panel without a pick.
//
// The targets are records of the screen's kind, read through `optionFields` (their
// "label", and "icon" for the row's picture); they are read afresh at each opening.
class BulkEditBar : public BaseEditBar
{
public:
    static constexpr const char* MOVE = "move";
    static constexpr const char* TRASH = "trash";

    using OptionFields = std::function<std::any(const std::any& option, std::string_view field)>;

    explicit BulkEditBar(std::optional<std::string> styleName = std::nullopt);
    ~BulkEditBar() override;

    std::vector<std::any> moveOptions;
    OptionFields optionFields;
    // The target picked last; never cleared by the bar.
    std::any selectedOption;

    // Made at the first opening.
    PopupContainer* popup() const { return popup_.get(); }
    PopupList* list() const { return list_; }

protected:
    void leftButtonClicked() override;
    void rightButtonClicked() override { announce(TRASH); }

private:
    void picked();

    // The options of the present opening.
    std::vector<std::any> shown_;
    std::shared_ptr<PopupContainer> popup_;
    PopupList* list_ = nullptr;
    platform::events::Subscription picks_;
};

// The edit-mode bar of the Trash screen: "putBack" on the left button, "emptyTrash"
// on the right one.
class TrashBulkEditBar : public BaseEditBar
{
public:
    static constexpr const char* PUT_BACK = "putBack";
    static constexpr const char* EMPTY_TRASH = "emptyTrash";

    explicit TrashBulkEditBar(std::optional<std::string> styleName = std::nullopt) : BaseEditBar(std::move(styleName))
    {}

protected:
    void leftButtonClicked() override { announce(PUT_BACK); }
    void rightButtonClicked() override { announce(EMPTY_TRASH); }
};

} // namespace tivora::widgets
