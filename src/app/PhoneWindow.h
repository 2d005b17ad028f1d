#pragma once

#include "app/AppOptions.h"
#include "platform/runtime/Runtime.h"

namespace tivora::app {

// Runs the app in a phone-sized window on Qt's event loop until the window closes;
// the window's activation drives the app's return to the foreground. Returns 1 when
// the database cannot be used.
int runPhoneWindow(const platform::runtime::Runtime& runtime, const AppOptions& options, int argc, char** argv);

} // namespace tivora::app
