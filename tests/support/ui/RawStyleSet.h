#pragma once

#include <memory>
#include <string>
#include <vector>

#include "styles/SytleManager.h"

namespace tivora::styles {
class IStyle;
} // namespace tivora::styles

namespace tivora::testing::ui {

class StageHarness;

// The raw components' style objects as the phone style set registers them: one object
// of each class, made at the harness's density (its component framework is made
// first), under the set's keys and in its order. The keys of component classes the app
// does not have yet are left out; their objects are made all the same.
class RawStyleSet
{
public:
    struct Entry
    {
        styles::SytleManager::Key key;
        std::shared_ptr<styles::IStyle> style;
    };

    // Makes and registers the set; what was registered under its keys is replaced.
    static std::vector<Entry> registerAll(StageHarness& harness);
};

} // namespace tivora::testing::ui
