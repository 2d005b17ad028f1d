#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/interfaces/INavigatorManager.h"
#include "navigators/NavigatorMap.h"
#include "ui/model/Section.h"

namespace tivora::model {
class INavigatorClient;
}

namespace tivora::navigators {

// Turns the current section into screens: tells each view container on the way from
// the root to the section's node which child to show. The derived manager owns the
// current section and calls `update` whenever it changes.
class NavigatorManagerBase : public model::INavigatorManager
{
public:
    ~NavigatorManagerBase() override = default;

    // Borrowed; outlives the manager. Setting it brings the containers to the current
    // section at once.
    NavigatorMap* navigationMap() const { return map_; }
    void setNavigationMap(NavigatorMap* map);

    // Attaches `client` to its node; a client whose node lies on the chain walked last
    // is brought at once to the child that chain asks of it, which puts right a
    // container created only after the request that shows it.
    void registerClient(model::INavigatorClient& client) override;

    // The names of the nodes on the chain walked last, from the root down.
    std::vector<std::string> currentChain() const;

protected:
    // The section the manager holds as current; a section without an id at first.
    virtual const std::shared_ptr<ui::Section>& navigatedSection() const = 0;

    // Walks the chain of every node named by the section's id, as it reads now; an id
    // without a node changes nothing.
    void update(const ui::Section& section);
    void updateChain(const ui::Section& section, const std::vector<const NavigatorSection*>& chain);
    // Tells `client` to show `name`: the current section itself when it bears that id,
    // else a new section of that id without an item.
    void navigateChainTo(model::INavigatorClient& client, const std::string& name);

private:
    NavigatorMap* map_ = nullptr;
    std::vector<const NavigatorSection*> chain_;
    // The id the chain was walked for. The current section's id may be rewritten after
    // the walk (a project's list reads "projects"), but a container registering late must
    // still be brought to the screen that was asked for.
    std::string chainTarget_;
};

} // namespace tivora::navigators
