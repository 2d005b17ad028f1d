#pragma once

#include "navigators/NavigatorMap.h"

namespace tivora::navigators {

// The app's own navigation tree: the main view's container and every screen and view
// container below it, each container's children in the order of its views (the first
// is the one it shows before it is first navigated).
class MapDescriptor : public NavigatorMap
{
public:
    MapDescriptor();
};

} // namespace tivora::navigators
