/*
 * Makes the harness's component framework, lets the phone style set register itself, then looks up
 * the style under each of the set's keys, in their order.
 */
#include "support/ui/RawStyleSet.h"

#include "styles/StyleManagerPhone_b10.h"
#include "support/ui/StageHarness.h"

namespace tivora::testing::ui {

std::vector<RawStyleSet::Entry> RawStyleSet::registerAll(StageHarness& harness)
{
    harness.components();
    styles::StyleManagerPhone_b10::initialize();
    std::vector<Entry> registered;
    for (const styles::SytleManager::Key& key : styles::StyleManagerPhone_b10::keys())
        registered.push_back({key, styles::SytleManager::getCSSStyleDeclaration(key)});
    return registered;
}

} // namespace tivora::testing::ui
