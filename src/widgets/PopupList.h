#pragma once

#include "platform/ui/components/List.h"
#include "widgets/IPopupList.h"

namespace tivora::widgets {

// The short pick list of the anchored panel: a touch-scrolled list styled "picker",
// 200 px wide until its user sets a width, of picker rows unless another row factory
// is set, each row "rowHeight" high (50 when unset or 0). It shows at most five rows;
// more scroll. A tap selects a row and announces "change"; its user handles that.
class PopupList : public platform::ui::List, public IPopupList
{
    TIVORA_STYLE_TYPE(PopupList, platform::ui::List)

public:
    static constexpr const char* STYLE_NAME = "picker";
    static constexpr double DEFAULT_WIDTH = 200;
    static constexpr double DEFAULT_ROW_HEIGHT = 50;
    static constexpr int MAX_ROWS = 5;

    PopupList();
    ~PopupList() override;

    const std::shared_ptr<platform::ui::ItemList>& dataProvider() const override
    {
        return DataContainer::dataProvider();
    }
    // The list's own height follows at the next property pass: the rows and 4 px, at
    // most five rows.
    void setDataProvider(std::shared_ptr<platform::ui::ItemList> list) override;
    std::any selectedItem() const override { return SelectableList::selectedItem(); }
    void setSelectedItem(const std::any& item) override { SelectableList::setSelectedItem(item); }
    const platform::ui::DataGroup::RendererFactory& itemRenderer() const override { return rows_; }
    // Each row made is given the row height.
    void setItemRenderer(platform::ui::DataGroup::RendererFactory factory) override;
    const std::string& labelField() const override { return DataContainer::labelField(); }
    void setLabelField(std::string field) override { DataContainer::setLabelField(std::move(field)); }
    platform::events::EventDispatcher& dispatcher() override { return *this; }

    double rowHeight() const;
    // The rows, at most five, without the 4 px.
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;

protected:
    void commitProperties() override;

private:
    std::size_t itemCount() const;

    platform::ui::DataGroup::RendererFactory rows_;
    bool itemsChanged_ = false;
};

} // namespace tivora::widgets
