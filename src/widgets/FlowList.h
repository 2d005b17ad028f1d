#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/ui/components/DataContainer.h"

namespace tivora::platform::ui {
class LightElement;
class RendererLifeEvent;
} // namespace tivora::platform::ui

namespace tivora::widgets {

// Items as toggles that flow in rows like words, any number of them on at once: the
// tag editor's tags. The rows, made by the user's toggle renderers, flip their own mark
// on a tap; the list keeps the on/off state of every item (the selection record),
// follows the items added and removed, and announces every tap as a ListEvent "change".
// A written `selectedIndices` is applied at the next property pass, to the rows there
// are and to those made later; positions outside the list are dropped.
class FlowList : public platform::ui::DataContainer
{
    TIVORA_STYLE_TYPE(FlowList, platform::ui::DataContainer)

public:
    static constexpr double HORIZONTAL_GAP = 20;
    static constexpr double VERTICAL_GAP = 15;
    static constexpr int PADDING_RIGHT = 8;

    FlowList();
    ~FlowList() override;

    void setDataProvider(std::shared_ptr<platform::ui::ItemList> list) override;

    // The positions of the items that are on, ascending; before the first commit of a
    // written selection or the first tap, the one written (none: nothing written).
    std::optional<std::vector<int>> selectedIndices() const;
    void setSelectedIndices(std::vector<int> indices);

protected:
    void commitProperties() override;
    void skinPartFound(const std::string& name, platform::ui::DisplayObject& part) override;
    void skinPartLost(const std::string& name, platform::ui::DisplayObject& part) override;

private:
    void listChanged(const platform::events::Event& event);
    void rendererMade(platform::ui::RendererLifeEvent& event);
    void rendererLeaving(platform::ui::RendererLifeEvent& event);
    void tapped(platform::ui::LightElement& row);
    std::size_t itemCount() const;

    std::optional<std::vector<int>> written_;
    std::optional<std::vector<bool>> record_;
    bool pending_ = false;
    platform::events::Subscription listChanges_;
    platform::events::Subscription made_;
    platform::events::Subscription leaving_;
    std::map<const platform::ui::LightElement*, platform::events::Subscription> rowTaps_;
};

} // namespace tivora::widgets
