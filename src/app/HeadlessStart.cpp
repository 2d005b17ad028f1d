/*
 * Starts the app on a loop that blocks, lets the pending work finish and prints the counters. An
 * unusable database ends the run early with 1, while a fault of the sync is only reported on the
 * error stream and leaves the result at 0.
 */
#include "app/HeadlessStart.h"

#include <iostream>
#include <memory>

#include "app/CounterReport.h"
#include "app/StartupText.h"
#include "platform/loop/BlockingRunLoop.h"
#include "shell/NavigationManager.h"
#include "sync/SyncManager.h"

namespace tivora::app {

int runHeadless(const platform::runtime::Runtime& runtime)
{
    platform::loop::BlockingRunLoop loop;
    Application app(runtime, loop, applicationSettings(loop), std::make_shared<ConsoleNotices>());

    const business::SetupResult& result = app.start();
    if (result.error) {
        std::cerr << "tivora: " << describe(result) << "\n";
        return 1;
    }
    std::cout << describe(result) << "\n";
    // The counters are read after this, so that they include what the start left on the loop.
    loop.runUntilIdle();
    std::cout << "Menu counters:\n";
    CounterReport::write(app.get<shell::NavigationManager>(), std::cout);
    if (auto* engine = app.registry().find<sync::SyncManager>(); engine && engine->lastFault())
        std::cerr << "tivora: sync: " << engine->lastFault()->message << "\n";
    return 0;
}

} // namespace tivora::app
