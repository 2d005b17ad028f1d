#pragma once

#include <QString>
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/components/DataGroup.h"
#include "platform/ui/components/SkinnableComponent.h"

namespace tivora::platform::ui {

// A skinnable control that shows a list of items through the data group its skin
// holds (the part "dataGroup"): its list and renderer factory go to that group, and
// it fills the renderers, each with its item's text: the label function's answer
// for the item, else the item's field `labelField` ("label"), else the item itself
// when it is a text or a number.
class DataContainer : public SkinnableComponent, public IRendererFiller
{
    TIVORA_STYLE_TYPE(DataContainer, SkinnableComponent)

public:
    using LabelFunction = std::function<QString(const std::any&)>;

    DataContainer();
    ~DataContainer() override;

    const std::shared_ptr<ItemList>& dataProvider() const { return dataProvider_; }
    virtual void setDataProvider(std::shared_ptr<ItemList> list);
    void setItemRenderer(DataGroup::RendererFactory factory);
    const std::string& labelField() const { return labelField_; }
    void setLabelField(std::string field);
    void setLabelFunction(LabelFunction function);
    QString labelOf(const std::any& item) const;

    DataGroup* dataGroup() const { return dataGroup_; }

    void fillRenderer(IRenderer& renderer, int itemIndex, const std::any& data) override;

protected:
    void skinPartFound(const std::string& name, DisplayObject& part) override;
    void skinPartLost(const std::string& name, DisplayObject& part) override;
    // Fills every renderer again (their texts changed).
    void refillRenderers();

private:
    std::shared_ptr<ItemList> dataProvider_;
    DataGroup::RendererFactory factory_;
    std::string labelField_ = "label";
    LabelFunction labelFunction_;
    QPointer<DataGroup> dataGroup_;
};

} // namespace tivora::platform::ui
