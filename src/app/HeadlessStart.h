#pragma once

#include "app/AppOptions.h"
#include "platform/runtime/Runtime.h"

namespace tivora::app {

// Serves the data side's start-up without a window (the user, its preferences, the
// day's processing, the counters and, when it is on, a first sync), prints the menu's
// counted rows once nothing is left to do and ends: 0, or 1 when the database is
// unusable.
int runHeadless(const platform::runtime::Runtime& runtime);

} // namespace tivora::app
