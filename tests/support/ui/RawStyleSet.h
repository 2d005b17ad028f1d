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

// The phone style set, registered at the harness's density (its component framework is
// made first): the objects under the set's keys, in its order.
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
