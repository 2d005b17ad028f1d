#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tivora::model {
class INavigatorClient;
}

namespace tivora::navigators {

// One node of the navigation tree: a screen, or a view container whose children are the
// screens it holds. The container's view attaches itself as the node's client.
class NavigatorSection
{
public:
    using Children = std::vector<std::unique_ptr<NavigatorSection>>;

    explicit NavigatorSection(std::string name, Children children = {});
    NavigatorSection(const NavigatorSection&) = delete;
    NavigatorSection& operator=(const NavigatorSection&) = delete;

    // The section id the node stands for, which is also the name of the view showing it.
    const std::string& name() const { return name_; }
    const Children& children() const { return children_; }
    // The node's ancestors from the root down to its parent; empty for the root. Set
    // when the map indexes the tree.
    const std::vector<const NavigatorSection*>& chain() const { return chain_; }
    void setChain(std::vector<const NavigatorSection*> chain) { chain_ = std::move(chain); }
    // The view container showing the node's children; none until it registers.
    model::INavigatorClient* navigatorClient() const { return client_; }
    void setNavigatorClient(model::INavigatorClient* client) { client_ = client; }

private:
    std::string name_;
    Children children_;
    std::vector<const NavigatorSection*> chain_;
    model::INavigatorClient* client_ = nullptr;
};

// Builds a node with its children in order: node("main", node("main-view"), node("inbox")).
template <typename... Child> std::unique_ptr<NavigatorSection> node(std::string name, Child... children)
{
    NavigatorSection::Children list;
    list.reserve(sizeof...(children));
    (list.push_back(std::move(children)), ...);
    return std::make_unique<NavigatorSection>(std::move(name), std::move(list));
}

} // namespace tivora::navigators
