/*
 * Owns the navigation tree and indexes its nodes by name with plain pointers, which stay valid as
 * long as the tree does.
 */
#include "navigators/NavigatorMap.h"

#include "model/interfaces/INavigatorClient.h"

namespace tivora::navigators {

void NavigatorMap::setRoot(std::unique_ptr<NavigatorSection> root)
{
    // Emptied first, since its pointers lead into the old tree that the next line frees.
    byName_.clear();
    root_ = std::move(root);
    if (!root_)
        return;
    root_->setChain({});
    byName_[root_->name()].push_back(root_.get());
    index(*root_);
}

void NavigatorMap::index(NavigatorSection& parent)
{
    // Children of the root get the chain {root}, their children {root, child}.
    auto chain = parent.chain();
    chain.push_back(&parent);
    for (const auto& child : parent.children()) {
        child->setChain(chain);
        byName_[child->name()].push_back(child.get());
        index(*child);
    }
}

NavigatorSection* NavigatorMap::addClient(model::INavigatorClient& client)
{
    const auto& nodes = getNavigationSections(client.name());
    // Several nodes of one name could not tell which of them the client shows.
    if (nodes.size() != 1)
        return nullptr;
    nodes.front()->setNavigatorClient(&client);
    return nodes.front();
}

const std::vector<NavigatorSection*>& NavigatorMap::getNavigationSections(std::string_view name) const
{
    // Lives on after the call, so a reference to it can be returned for unknown names.
    static const std::vector<NavigatorSection*> none;
    auto found = byName_.find(name);
    return found == byName_.end() ? none : found->second;
}

} // namespace tivora::navigators
