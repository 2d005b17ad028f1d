#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/ui/components/DataGroup.h"

namespace tivora::platform::events {
class EventDispatcher;
} // namespace tivora::platform::events

namespace tivora::platform::ui {
class ItemList;
} // namespace tivora::platform::ui

namespace tivora::widgets {

// A list that the anchored panel can show: its items, the one selected, how its rows
// are made and which field of an item they show. It announces on its dispatcher.
class IPopupList
{
public:
    virtual ~IPopupList() = default;

    virtual const std::shared_ptr<platform::ui::ItemList>& dataProvider() const = 0;
    virtual void setDataProvider(std::shared_ptr<platform::ui::ItemList> list) = 0;
    virtual std::any selectedItem() const = 0;
    virtual void setSelectedItem(const std::any& item) = 0;
    virtual const platform::ui::DataGroup::RendererFactory& itemRenderer() const = 0;
    virtual void setItemRenderer(platform::ui::DataGroup::RendererFactory factory) = 0;
    virtual const std::string& labelField() const = 0;
    virtual void setLabelField(std::string field) = 0;
    virtual platform::events::EventDispatcher& dispatcher() = 0;
};

} // namespace tivora::widgets
