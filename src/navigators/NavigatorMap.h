#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "navigators/NavigatorSection.h"

namespace tivora::model {
class INavigatorClient;
}

namespace tivora::navigators {

// The tree of all screens, indexed by name.
class NavigatorMap
{
public:
    NavigatorMap() = default;
    virtual ~NavigatorMap() = default;
    NavigatorMap(const NavigatorMap&) = delete;
    NavigatorMap& operator=(const NavigatorMap&) = delete;

    const NavigatorSection* root() const { return root_.get(); }
    // Takes the tree and indexes it: every node under its name, each with its chain of
    // ancestors. A name borne by several nodes indexes all of them, in tree order.
    void setRoot(std::unique_ptr<NavigatorSection> root);

    // Attaches `client` to the node of the client's name and returns that node; a name
    // without a node, or one that several nodes share, takes no client (nullptr).
    NavigatorSection* addClient(model::INavigatorClient& client);
    // The nodes of that name in tree order: one as a rule, none for an unknown name.
    const std::vector<NavigatorSection*>& getNavigationSections(std::string_view name) const;

private:
    void index(NavigatorSection& node);

    std::unique_ptr<NavigatorSection> root_;
    std::map<std::string, std::vector<NavigatorSection*>, std::less<>> byName_;
};

} // namespace tivora::navigators
