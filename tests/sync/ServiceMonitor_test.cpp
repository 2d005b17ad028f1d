#include <memory>

#include <gtest/gtest.h>

#include "platform/loop/ManualRunLoop.h"
#include "support/LoopbackSyncService.h"
#include "sync/ServiceMonitor.h"

namespace tivora::sync {
namespace {

// The app's monitor asks the service's "/ping" over real HTTP: it announces after its
// first check and after every change of availability, polling at the interval set.
TEST(ServiceMonitorTest, AnnouncesTheServiceComingAndGoing)
{
    // given a monitor of the loopback service, polling every 50 seconds
    platform::loop::ManualRunLoop loop;
    test::LoopbackSyncService remote;
    auto monitor = reachabilityMonitor(loop, remote.pingHost())(50000);
    int announced = 0;
    auto listening = monitor->listen(ServiceMonitor::STATUS, [&](platform::events::Event&) { ++announced; });
    // when it starts
    EXPECT_FALSE(monitor->available());
    monitor->start();
    loop.runUntilIdle();
    // then its first check is announced, with the service available
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(monitor->available());
    // when the service stops and the next poll comes
    remote.stop();
    loop.advance(50000);
    loop.runUntilIdle();
    // then the change is announced
    EXPECT_EQ(announced, 2);
    EXPECT_FALSE(monitor->available());
    // when the service is back but the interval has grown to half an hour
    ASSERT_TRUE(remote.start());
    monitor->setPollInterval(1800000);
    loop.advance(50000);
    loop.runUntilIdle();
    EXPECT_EQ(announced, 2);
    loop.advance(1800000 - 50000);
    loop.runUntilIdle();
    // then only the half-hourly poll finds it
    EXPECT_EQ(announced, 3);
    EXPECT_TRUE(monitor->available());
}

} // namespace
} // namespace tivora::sync
