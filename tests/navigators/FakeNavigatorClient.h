#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/interfaces/INavigationItem.h"
#include "model/interfaces/INavigatorClient.h"
#include "model/interfaces/INavigatorManager.h"
#include "ui/model/Section.h"

namespace tivora::navigators::testing {

// A view container as the navigator sees it: a name, its children's names, the child it
// shows (the first until it is navigated), and every item it was told to show.
class FakeNavigatorClient : public model::INavigatorClient
{
public:
    struct Told
    {
        std::optional<std::string> id;
        // The item's object, to tell the current section from a section made for the call.
        const model::INavigationItem* object;
        std::optional<std::string> item;
    };

    FakeNavigatorClient(std::string name, std::vector<std::string> children)
        : name_(std::move(name)), children_(std::move(children))
    {
        if (!children_.empty())
            shown = children_.front();
    }

    model::INavigatorManager* navigatorManager() const override { return manager_; }
    void setNavigatorManager(model::INavigatorManager* manager) override
    {
        manager_ = manager;
        if (manager_)
            manager_->registerClient(*this);
    }
    const std::string& name() const override { return name_; }
    void setName(std::string name) override { name_ = std::move(name); }
    void navigateTo(const model::INavigationItem& item) override
    {
        const auto* section = dynamic_cast<const ui::Section*>(&item);
        told.push_back({item.id(), &item, section ? section->itemText() : std::nullopt});
        if (item.id() && std::find(children_.begin(), children_.end(), *item.id()) != children_.end())
            shown = *item.id();
    }

    std::vector<std::optional<std::string>> toldIds() const
    {
        std::vector<std::optional<std::string>> ids;
        for (const auto& entry : told)
            ids.push_back(entry.id);
        return ids;
    }

    std::string shown;
    std::vector<Told> told;

private:
    std::string name_;
    std::vector<std::string> children_;
    model::INavigatorManager* manager_ = nullptr;
};

} // namespace tivora::navigators::testing
