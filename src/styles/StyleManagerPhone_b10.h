#pragma once

#include <vector>

#include "styles/SytleManager.h"

namespace tivora::styles {

// The phone's style objects of the raw components, registered in the style registry:
// 29 entries, 13 under a raw component class and 16 under a style name, each with an
// object of its own made at the screen's density (the component framework on the
// stage comes first). Two keys never share an object: "editButton" and
// "editButton_b10" hold one each.
class StyleManagerPhone_b10 : public SytleManager
{
public:
    static constexpr int ENTRIES = 29;

    // Registers the set.
    StyleManagerPhone_b10();

    // Registers every entry in order, each with a new object; again, it replaces them
    // all.
    static void initialize();
    // The keys, in the order of their registration.
    static std::vector<Key> keys();
};

} // namespace tivora::styles
