#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "shell/NavigationBaseManager.h"

namespace tivora::app {

// The menu's counters as text, until the screens show them: one line for each row of
// the main menu that counters reach, in menu order, such as "TODAY 5 (alert 2)".
class CounterReport
{
public:
    static std::vector<std::string> lines(const shell::NavigationBaseManager& menu);
    // The lines, each indented by two blanks and ended.
    static void write(const shell::NavigationBaseManager& menu, std::ostream& out);
};

} // namespace tivora::app
