#include <gtest/gtest.h>

#include "platform/loop/ManualRunLoop.h"
#include "platform/net/Reachability.h"
#include "support/LoopbackSyncService.h"

namespace tivora::platform::net {
namespace {

using test::ScriptedFault;
using namespace std::chrono_literals;

constexpr std::int64_t interval = 50000;

class ReachabilityTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service.isRunning());
        subscription = monitor.listen(Reachability::statusEvent,
                                      [this](events::Event&) { announced.push_back(monitor.available()); });
    }

    // Moves virtual time on by `ms` and waits for the checks that fell due.
    void wait(std::int64_t ms)
    {
        loop.advance(ms);
        loop.runUntilIdle();
    }
    std::size_t pings() const
    {
        std::size_t count = 0;
        for (const auto& request : service.requests())
            count += request.operation == "ping" ? 1 : 0;
        return count;
    }

    loop::ManualRunLoop loop;
    test::LoopbackSyncService service;
    Reachability monitor{loop, service.pingHost(),
                         ReachabilityOptions{interval, remote::HttpOptions{2000ms, 2000ms, 64 * 1024}}};
    std::vector<bool> announced;
    events::Subscription subscription;
};

// A new monitor counts the service as out of reach until its first check answers,
// and announces that first answer.
TEST_F(ReachabilityTest, FirstCheckIsAnnounced)
{
    EXPECT_FALSE(monitor.available());
    monitor.start();
    EXPECT_FALSE(monitor.available());
    loop.runUntilIdle();
    EXPECT_TRUE(monitor.available());
    EXPECT_TRUE(monitor.hasChecked());
    EXPECT_EQ(announced, std::vector<bool>{true});
    EXPECT_EQ(service.requests().at(0).path, "/ping");
}

TEST_F(ReachabilityTest, FirstCheckThatFailsIsAnnouncedToo)
{
    service.stop();
    monitor.start();
    loop.runUntilIdle();
    EXPECT_FALSE(monitor.available());
    EXPECT_EQ(announced, std::vector<bool>{false});
}

// Later checks announce only changes: the service going away and coming back.
TEST_F(ReachabilityTest, ReportsAStoppedAndARestartedService)
{
    // given a monitor that found the service
    monitor.start();
    loop.runUntilIdle();
    // when the service stops, the next check reports it gone, and the one after says nothing
    service.stop();
    wait(interval);
    EXPECT_FALSE(monitor.available());
    wait(interval);
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));
    // when it comes back, the next check reports it
    ASSERT_TRUE(service.start());
    wait(interval);
    EXPECT_TRUE(monitor.available());
    wait(interval);
    EXPECT_EQ(announced, (std::vector<bool>{true, false, true}));
}

TEST_F(ReachabilityTest, ErrorAnswerCountsAsOutOfReach)
{
    monitor.start();
    loop.runUntilIdle();
    service.script(ScriptedFault::serverError().on("ping"));
    wait(interval);
    EXPECT_FALSE(monitor.available());
    wait(interval);
    EXPECT_EQ(announced, (std::vector<bool>{true, false, true}));
}

// The poll interval is re-timed at once, as the sync engine does after the first
// announcement.
TEST_F(ReachabilityTest, NewPollIntervalTakesEffectForTheWaitingCheck)
{
    monitor.start();
    loop.runUntilIdle();
    ASSERT_EQ(pings(), 1u);
    monitor.setPollInterval(1800000);
    wait(interval);
    EXPECT_EQ(pings(), 1u);
    wait(1800000 - interval);
    EXPECT_EQ(pings(), 2u);
}

TEST_F(ReachabilityTest, StoppedMonitorChecksNoMoreAndIgnoresTheCheckUnderWay)
{
    monitor.start();
    monitor.stop();
    loop.runUntilIdle();
    EXPECT_FALSE(monitor.hasChecked());
    wait(interval * 3);
    EXPECT_TRUE(announced.empty());
    EXPECT_LE(pings(), 1u);
}

TEST(ReachabilityAddress, PlainHttpOnlyForLoopbackHosts)
{
    loop::ManualRunLoop loop;
    struct Case
    {
        const char* host;
        const char* address;
    };
    const Case cases[] = {
        {"sync.tivora.app", "https://sync.tivora.app/ping"},
        {"sync.tivora.app:8443", "https://sync.tivora.app:8443/ping"},
        {"127.0.0.1:4123", "http://127.0.0.1:4123/ping"},
        {"localhost", "http://localhost/ping"},
        {"[::1]:4123", "http://[::1]:4123/ping"},
        {"sync.tivora.app/evil", ""},
        {"ada@sync.tivora.app", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        Reachability monitor(loop, c.host);
        EXPECT_EQ(monitor.pingAddress(), c.address) << c.host;
    }
}

TEST(ReachabilityAddress, HostThatIsNoAddressIsNeverReachable)
{
    loop::ManualRunLoop loop;
    Reachability monitor(loop, "sync.tivora.app/evil");
    int announcements = 0;
    auto subscription = monitor.listen(Reachability::statusEvent, [&](events::Event&) { ++announcements; });
    monitor.start();
    loop.runUntilIdle();
    EXPECT_FALSE(monitor.available());
    EXPECT_EQ(announcements, 1);
}

} // namespace
} // namespace tivora::platform::net
