/*
 * Turns the main menu into lines of text, skipping null rows and those whose id is in UNCOUNTED.
 * The lines are built afresh from the menu at each call, and write prints what lines returns.
 */
#include "app/CounterReport.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/constants/NavigationSection.h"

namespace tivora::app {

namespace {

using NS = model::NavigationSection;

// The rows no counter request ever names.
constexpr std::array<std::string_view, 3> UNCOUNTED = {NS::ARCHIVES, NS::TRASH, NS::SEARCH};

bool counted(const ui::MenuItem& row)
{
    return std::find(UNCOUNTED.begin(), UNCOUNTED.end(), row.id()) == UNCOUNTED.end();
}

} // namespace

std::vector<std::string> CounterReport::lines(const shell::NavigationBaseManager& menu)
{
    std::vector<std::string> out;
    if (!menu.menuItems())
        return out;
    for (const auto& row : *menu.menuItems()) {
        if (!row || !counted(*row))
            continue;
        // A count of zero is still written, while an alert of zero is left out: count 3 without
        // alerts gives the label followed by "3" alone.
        std::string line = row->label() + " " + std::to_string(row->count());
        if (row->countAlert())
            line += " (alert " + std::to_string(row->countAlert()) + ")";
        out.push_back(std::move(line));
    }
    return out;
}

void CounterReport::write(const shell::NavigationBaseManager& menu, std::ostream& out)
{
    for (const auto& line : lines(menu))
        out << "  " << line << "\n";
}

} // namespace tivora::app
