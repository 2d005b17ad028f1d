/*
 * Parses the options and runs the app either without a window or in one, on a single Runtime that
 * outlives the run. The exit code is 2 for options that cannot be parsed, 0 for help, and
 * otherwise what the chosen run returns.
 */
#include <iostream>

#include "app/AppOptions.h"
#include "app/HeadlessStart.h"
#include "app/PhoneWindow.h"
#include "platform/runtime/Runtime.h"

int main(int argc, char** argv)
{
    using namespace tivora::app;
    ParsedOptions parsed = parseOptions(argc, argv);
    if (!parsed.options) {
        std::cerr << "tivora: " << parsed.error << "\n" << usageText();
        return 2;
    }
    const AppOptions& options = *parsed.options;
    if (options.help) {
        std::cout << usageText();
        return 0;
    }
    // Help and option errors have returned by now, so neither creates a Runtime.
    tivora::platform::runtime::RuntimeOptions runtimeOptions;
    runtimeOptions.storageDirectory = options.storage;
    tivora::platform::runtime::Runtime runtime(runtimeOptions);
    if (options.counters)
        return runHeadless(runtime);
    return runPhoneWindow(runtime, options, argc, argv);
}
