/*
 * Counts the events a MenuItem sends while its counts and label are set to new and to repeated
 * values. Both listeners append the event type to one shared list, so the final comparison checks
 * the number of events and their order across the two kinds.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/model/MenuItem.h"

namespace tivora::ui {
namespace {

// A row tells of a real change only, and of both counters at once.
TEST(MenuItemTest, AnnouncesOnlyRealChanges)
{
    MenuItem row("today", "TODAY");
    std::vector<std::string> heard;
    auto counts = row.listen(MenuItem::COUNT_CHANGED, [&](platform::events::Event& e) { heard.push_back(e.type); });
    auto labels = row.listen(MenuItem::LABEL_CHANGED, [&](platform::events::Event& e) { heard.push_back(e.type); });

    // Heard: (5, 2), (5, 3), count 0 and label "Today". The repeated pair, count 5, alert 3 and
    // "TODAY" add nothing.
    row.updateConters(5, 2);
    row.updateConters(5, 2);
    row.updateConters(5, 3);
    row.setCount(5);
    row.setCountAlert(3);
    row.setCount(0);
    row.setLabel("TODAY");
    row.setLabel("Today");

    EXPECT_EQ(heard, (std::vector<std::string>{"countChanged", "countChanged", "countChanged", "labelChanged"}));
    EXPECT_EQ(row.count(), 0u);
    EXPECT_EQ(row.countAlert(), 3u);
    EXPECT_EQ(row.label(), "Today");
}

} // namespace
} // namespace tivora::ui
