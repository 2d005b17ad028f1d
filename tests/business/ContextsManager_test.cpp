#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "business/ContextsManager.h"
#include "business/ManagerTestSupport.h"
#include "events/ContextEvent.h"

namespace tivora::business {
namespace {

using model::Context;
using testing::makeItem;

class ContextsManagerTest : public ::testing::Test
{
protected:
    platform::events::EventDispatcher app;
    ContextsManager manager{app};
};

// Each context changed on the service is asked to be read again, carrying that context.
TEST_F(ContextsManagerTest, RemoteUpdatesAskForEachContext)
{
    // given
    std::vector<std::shared_ptr<Context>> reloaded;
    auto listening = app.listen(events::ContextEvent::RELOAD, [&](platform::events::Event& event) {
        reloaded.push_back(platform::events::as<events::ContextEvent>(event).context);
    });
    auto first = makeItem<Context>("a", "alpha");
    auto second = makeItem<Context>("b", "beta");
    // when
    manager.itemsUpdatedRemotely({});
    manager.itemsUpdatedRemotely({first, second});
    // then
    EXPECT_EQ(reloaded, (std::vector{first, second}));
}

// A saved copy of a context carries no counters; the held context keeps the ones the
// list shows.
TEST_F(ContextsManagerTest, UpdateKeepsTheCountersOfTheHeldContext)
{
    // given
    auto loaded = makeItem<Context>("a", "alpha");
    loaded->setTotalTasks(3);
    loaded->setTotalAlertTasks(1);
    manager.setContexts(std::vector{loaded});
    // when
    manager.contextUpdated(makeItem<Context>("a", "renamed"));
    // then
    auto held = manager.contextsIndex()->at("a");
    EXPECT_EQ(held->name(), "renamed");
    EXPECT_EQ(held->totalTasks(), 3.0);
    EXPECT_EQ(held->totalAlertTasks(), 1.0);
}

} // namespace
} // namespace tivora::business
