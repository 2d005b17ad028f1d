/*
 * Turns a section id into navigateTo calls: the map yields the nodes of that id, and each client
 * on a node's ancestor chain is told which child to show. The last walk stays in chain_ and
 * chainTarget_, from which registerClient catches up containers that appear later. Without a map,
 * both updates and registrations are dropped.
 */
#include "navigators/NavigatorManagerBase.h"

#include "model/interfaces/INavigatorClient.h"

namespace tivora::navigators {

void NavigatorManagerBase::setNavigationMap(NavigatorMap* map)
{
    map_ = map;
    if (const auto& section = navigatedSection())
        update(*section);
}

void NavigatorManagerBase::registerClient(model::INavigatorClient& client)
{
    if (!map_)
        return;
    const NavigatorSection* attached = map_->addClient(client);
    if (!attached)
        return;
    for (std::size_t i = 0; i < chain_.size(); ++i) {
        if (chain_[i] != attached)
            continue;
        // The last ancestor has no successor in the chain, so it gets the target id itself.
        navigateChainTo(client, i + 1 < chain_.size() ? chain_[i + 1]->name() : chainTarget_);
        return;
    }
}

std::vector<std::string> NavigatorManagerBase::currentChain() const
{
    std::vector<std::string> names;
    names.reserve(chain_.size());
    for (const auto* node : chain_)
        names.push_back(node->name());
    return names;
}

void NavigatorManagerBase::update(const ui::Section& section)
{
    if (!map_ || !section.id())
        return;
    // When several nodes share the id, chain_ keeps only the last one's ancestors.
    for (const auto* node : map_->getNavigationSections(*section.id()))
        updateChain(section, node->chain());
}

void NavigatorManagerBase::updateChain(const ui::Section& section, const std::vector<const NavigatorSection*>& chain)
{
    chain_.clear();
    chainTarget_ = section.id().value_or("");
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const NavigatorSection* node = chain[i];
        // Nodes without a client are recorded too, so that one registering later is found.
        chain_.push_back(node);
        if (auto* client = node->navigatorClient())
            navigateChainTo(*client, i + 1 < chain.size() ? chain[i + 1]->name() : chainTarget_);
    }
}

void NavigatorManagerBase::navigateChainTo(model::INavigatorClient& client, const std::string& name)
{
    const auto& current = navigatedSection();
    if (current && current->id() == name) {
        client.navigateTo(*current);
        return;
    }
    client.navigateTo(ui::Section(name));
}

} // namespace tivora::navigators
