#pragma once

#include <QPointer>
#include <vector>

#include "components/Group.h"

namespace tivora::components {

// A column of toggles (item renderers such as ToggleButton) that make one choice the
// user can also clear: at most one child is selected; a tap on another child moves
// the choice, a tap on the chosen one leaves nothing chosen. Each tap sends "change"
// (not bubbling); a choice set in code sends nothing.
class ToggleGroup : public Group
{
    TIVORA_STYLE_TYPE(ToggleGroup, Group)

public:
    static constexpr const char* CHANGE = "change";
    static constexpr int NONE_SELECTED = -1;

    ToggleGroup();
    ~ToggleGroup() override;

    int selectedIndex() const { return selectedIndex_; }
    // -1, or an index past the last child, leaves nothing chosen (and is kept).
    void setSelectedIndex(int index);
    platform::ui::LightElement* selectedChild() const { return selectedChild_; }
    // One of the children; to clear the choice, set selectedIndex to -1.
    void setSelectedChild(platform::ui::LightElement* child);

protected:
    void setSelection();
    void addElement(std::unique_ptr<platform::ui::LightElement> element, int index) override;
    void createChildren() override;

private:
    void childChanged(platform::ui::LightElement& child);

    int selectedIndex_ = NONE_SELECTED;
    QPointer<platform::ui::LightElement> selectedChild_;
    std::vector<platform::events::Subscription> childChanges_;
};

} // namespace tivora::components
