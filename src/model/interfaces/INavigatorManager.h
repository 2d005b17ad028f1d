#pragma once

namespace tivora::model {

class INavigatorClient;

// The navigator: the view containers register with it.
class INavigatorManager
{
public:
    virtual ~INavigatorManager() = default;

    // Attaches `client` to the node of the navigation map that bears its name; a name
    // the map does not hold is ignored. A client whose name lies on the chain of
    // containers of the current section is navigated at once.
    virtual void registerClient(INavigatorClient& client) = 0;
};

} // namespace tivora::model
