#pragma once

#include <string>

namespace tivora::model {

class INavigationItem;
class INavigatorManager;

// A view container the navigator drives.
class INavigatorClient
{
public:
    virtual ~INavigatorClient() = default;

    // Setting the manager registers the client with it at once (registerClient(*this)).
    // The manager is borrowed and outlives the client.
    virtual INavigatorManager* navigatorManager() const = 0;
    virtual void setNavigatorManager(INavigatorManager* manager) = 0;
    // The id under which the client stands in the navigation map.
    virtual const std::string& name() const = 0;
    virtual void setName(std::string name) = 0;
    // Shows the child whose name equals the item's id; nothing when it is shown already.
    virtual void navigateTo(const INavigationItem& item) = 0;
};

} // namespace tivora::model
