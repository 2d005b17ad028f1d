#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "navigators/FakeNavigatorClient.h"
#include "navigators/NavigatorMap.h"

namespace tivora::navigators::testing {

// Fake view containers for the nodes of a map that have children, each holding the
// children its node lists.
class ViewStacks
{
public:
    // The containers of the app's main view, its task editor and its settings.
    static std::vector<std::string> appContainers()
    {
        return {"main",     "edit-task", "projects-edit", "context-edit", "time-edit",
                "projects", "tags",      "contexts",      "preferences"};
    }

    ViewStacks(const NavigatorMap& map, const std::vector<std::string>& names)
    {
        for (const auto& name : names) {
            std::vector<std::string> children;
            for (const auto* node : map.getNavigationSections(name))
                for (const auto& child : node->children())
                    children.push_back(child->name());
            stacks_.emplace(name, std::make_unique<FakeNavigatorClient>(name, children));
        }
    }

    FakeNavigatorClient& operator[](const std::string& name) { return *stacks_.at(name); }

    void registerAll(model::INavigatorManager& manager)
    {
        for (auto& [name, stack] : stacks_)
            stack->setNavigatorManager(&manager);
    }
    void forgetTold()
    {
        for (auto& [name, stack] : stacks_)
            stack->told.clear();
    }
    // Each container's shown child.
    std::map<std::string, std::string> shown() const
    {
        std::map<std::string, std::string> out;
        for (const auto& [name, stack] : stacks_)
            out[name] = stack->shown;
        return out;
    }
    // The names of the containers that were told anything.
    std::vector<std::string> told() const
    {
        std::vector<std::string> out;
        for (const auto& [name, stack] : stacks_)
            if (!stack->told.empty())
                out.push_back(name);
        return out;
    }

private:
    std::map<std::string, std::unique_ptr<FakeNavigatorClient>> stacks_;
};

} // namespace tivora::navigators::testing
