#pragma once

#include <QPointer>
#include <QString>
#include <any>
#include <functional>
#include <memory>

#include "platform/ui/core/UIComponent.h"
#include "widgets/IndexedItems.h"

namespace tivora::widgets {

// The small base of a list of cells: its items, the factory of its cells, the chosen
// item and the cell marked as chosen. A cell is a light element that shows an item
// (platform::ui::IDataRenderer); one that is also a renderer (platform::ui::IRenderer)
// takes a label and the selection mark too.
//
// Events: "change" when `selectedItem` is written with a different item.
class ListBase : public platform::ui::UIComponent
{
    TIVORA_STYLE_TYPE(ListBase, platform::ui::UIComponent)

public:
    static constexpr const char* CHANGE = "change";
    using CellFactory = std::function<std::unique_ptr<platform::ui::LightElement>()>;

    ListBase();
    ~ListBase() override;

    const std::shared_ptr<IndexedItems>& dataProvider() const { return dataProvider_; }
    // A different list asks for a new pass.
    void setDataProvider(std::shared_ptr<IndexedItems> items);
    const CellFactory& itemRenderer() const { return itemRenderer_; }
    void setItemRenderer(CellFactory factory) { itemRenderer_ = std::move(factory); }
    const std::any& selectedItem() const { return selectedItem_; }
    // A different item is stored and announced; the marks of the cells stay.
    virtual void setSelectedItem(const std::any& item);
    platform::ui::LightElement* selectedElement() const { return selectedElement_; }
    // Unmarks the cell marked before and marks this one (also when it is the same cell
    // but lost its mark).
    void setSelectedElement(platform::ui::LightElement* cell);
    // An item with a field of this name gives its cell that label.
    const QString& labelField() const { return labelField_; }
    void setLabelField(QString field) { labelField_ = std::move(field); }

protected:
    bool sameItem(const std::any& first, const std::any& second) const;
    void announceChange();

private:
    std::shared_ptr<IndexedItems> dataProvider_;
    CellFactory itemRenderer_;
    std::any selectedItem_;
    QPointer<platform::ui::LightElement> selectedElement_;
    QString labelField_ = "label";
};

} // namespace tivora::widgets
