#pragma once

#include "platform/ui/components/DataContainer.h"

namespace tivora::platform::ui {

// A data container with one selected item (or none). A tap on a renderer selects
// its item and announces "change" (SelectionChangeEvent) when the selection moved; a
// selection set in code, or moved by changes of the list, announces nothing. With
// requireSelection, a list that has items always has one selected. The selected
// renderer shows the caret too.
class SelectableList : public DataContainer
{
    TIVORA_STYLE_TYPE(SelectableList, DataContainer)

public:
    static constexpr int NO_SELECTION = -1;

    int selectedIndex() const { return selectedIndex_; }
    // Held within the list; -1 (or anything outside it) clears the selection.
    void setSelectedIndex(int index);
    // Empty for none.
    std::any selectedItem() const;
    // An item that is not in the list clears the selection.
    void setSelectedItem(const std::any& item);
    bool requireSelection() const { return requireSelection_; }
    void setRequireSelection(bool required);

    void setDataProvider(std::shared_ptr<ItemList> list) override;
    void fillRenderer(IRenderer& renderer, int itemIndex, const std::any& data) override;

protected:
    void commitProperties() override;
    void skinPartFound(const std::string& name, DisplayObject& part) override;
    void skinPartLost(const std::string& name, DisplayObject& part) override;

private:
    void clicked(events::Event& event);
    void pressed(events::Event& event);
    DisplayObject* rowOf(events::Event& event) const;
    void listChanged(const events::Event& event);
    // Moves the selection and shows it at once on the renderers concerned.
    void select(int index);
    void markRenderer(int index, bool selected);
    int itemCount() const;

    int selectedIndex_ = NO_SELECTION;
    bool requireSelection_ = false;
    events::Subscription clicks_;
    // A press that a control inside a row took for itself (a box, a button) makes no
    // row tap of its click.
    events::Subscription presses_;
    bool pressHandled_ = false;
    events::Subscription listChanges_;
};

} // namespace tivora::platform::ui
