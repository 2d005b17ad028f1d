#pragma once

#include "shell/CSSEmbeddedAsset.h"
#include "shell/NavigationBaseManager.h"

namespace tivora::shell {

// The app's menu model: the settings entries of the base and the thirteen rows of the
// main menu, each with the icon the style sheet declares for it. Built once, at
// start-up, with the application dispatcher and the app's picture lookup.
class NavigationManager : public NavigationBaseManager
{
public:
    // Both borrowed; they outlive the model.
    NavigationManager(platform::events::EventDispatcher& dispatcher, CSSEmbeddedAsset& assets);

private:
    void setup(CSSEmbeddedAsset& assets);
};

} // namespace tivora::shell
