#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/date/Clock.h"

namespace tivora::test {

// Day values of consecutive days lie one UTC day apart, whatever the zone.
constexpr std::int64_t DAY_MS = 86'400'000;

// Writes the menu counters' fixture (tests/data/fixtures/counters.sql) into the
// database file, its day offsets turned into the day values of the days around `today`
// (a day value). Returns false, with a test failure added, when it cannot.
bool writeCountersFixture(const std::filesystem::path& file, platform::date::TimePoint today);

} // namespace tivora::test
