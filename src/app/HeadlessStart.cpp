#include "app/HeadlessStart.h"

#include <iostream>
#include <memory>

#include "app/CounterReport.h"
#include "app/StartupText.h"
#include "platform/loop/BlockingRunLoop.h"
#include "sync/SyncManager.h"

namespace tivora::app {

int runHeadless(const platform::runtime::Runtime& runtime)
{
    platform::loop::BlockingRunLoop loop;
    auto counters = std::make_shared<CounterReport>();
    Application app(runtime, loop, applicationSettings(loop), std::make_shared<ConsoleNotices>(), counters);

    const business::SetupResult& result = app.start();
    if (result.error) {
        std::cerr << "tivora: " << describe(result) << "\n";
        return 1;
    }
    std::cout << describe(result) << "\n";
    loop.runUntilIdle();
    std::cout << "Menu counters:\n";
    counters->write(std::cout);
    if (auto* engine = app.registry().find<sync::SyncManager>(); engine && engine->lastFault())
        std::cerr << "tivora: sync: " << engine->lastFault()->message << "\n";
    if (!counters->complete()) {
        std::cerr << "tivora: not every menu counter answered\n";
        return 1;
    }
    return 0;
}

} // namespace tivora::app
