/*
 * A pick list whose height follows its item count up to a row limit. Setting the items only raises
 * a flag; the next property pass turns the count into a height. The row factory is wrapped so that
 * the rows it makes get the styled height.
 */
#include "widgets/PopupList.h"

#include <algorithm>

#include "platform/ui/components/ItemList.h"
#include "ui/renderers/PickerRenderer.h"

namespace tivora::widgets {

PopupList::PopupList()
{
    setStyleName(STYLE_NAME);
    setWidth(DEFAULT_WIDTH);
    setItemRenderer([] { return std::make_unique<ui::renderers::PickerRenderer>(); });
}

PopupList::~PopupList() = default;

void PopupList::setDataProvider(std::shared_ptr<platform::ui::ItemList> list)
{
    SelectableList::setDataProvider(std::move(list));
    itemsChanged_ = true;
    invalidateProperties();
}

void PopupList::setItemRenderer(platform::ui::DataGroup::RendererFactory factory)
{
    rows_ = std::move(factory);
    // The wrapper reads the stored factory and the row height when a row is made, not now; an
    // empty factory gives no row.
    DataContainer::setItemRenderer([this]() -> std::unique_ptr<platform::ui::LightElement> {
        std::unique_ptr<platform::ui::LightElement> row = rows_ ? rows_() : nullptr;
        if (row)
            row->setHeight(rowHeight());
        return row;
    });
}

double PopupList::rowHeight() const
{
    const double height = getStyle("rowHeight").number(0);
    return height > 0 ? height : DEFAULT_ROW_HEIGHT;
}

std::size_t PopupList::itemCount() const
{
    return dataProvider() ? dataProvider()->length() : 0;
}

double PopupList::getPreferredBoundsHeight(bool) const
{
    const double rows = rowHeight() * static_cast<double>(itemCount());
    return std::min(rows, rowHeight() * MAX_ROWS);
}

void PopupList::commitProperties()
{
    List::commitProperties();
    if (!itemsChanged_)
        return;
    itemsChanged_ = false;
    const double rows = rowHeight() * static_cast<double>(itemCount());
    // The limit also covers the 4 px: three rows of 50 give 154, while five give 250, not 254.
    setHeight(std::min(rows + 4, rowHeight() * MAX_ROWS));
}

} // namespace tivora::widgets
