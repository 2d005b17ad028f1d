/*
 * Feeds sequences of Qt application states to a watch and compares the callbacks it fires with the
 * expected list. Leaving the active state is told once, however many states of the back follow,
 * and a return is told after such a departure, so a first activation stays silent.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/ActivationWatch.h"

namespace tivora::platform::ui {
namespace {

TEST(ActivationWatch, ReportsReturnsToTheFrontAndGoingToTheBack)
{
    struct Case
    {
        const char* name;
        std::vector<Qt::ApplicationState> states;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {"the start is no return", {Qt::ApplicationActive}, {}},
        {"back and front again",
         {Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationActive},
         {"deactivate", "activate"}},
        {"hidden after inactive is still the back",
         {Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationHidden, Qt::ApplicationActive},
         {"deactivate", "activate"}},
        {"a window that starts in the back comes to the front", {Qt::ApplicationInactive, Qt::ApplicationActive}, {}},
        {"repeated states say nothing", {Qt::ApplicationActive, Qt::ApplicationActive}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> heard;
        // A fresh watch for each case, since what it reports depends on the states it was given
        // before.
        ActivationWatch watch([&] { heard.push_back("activate"); }, [&] { heard.push_back("deactivate"); });
        for (auto state : c.states)
            watch.stateChanged(state);
        EXPECT_EQ(heard, c.heard) << c.name;
    }
}

} // namespace
} // namespace tivora::platform::ui
