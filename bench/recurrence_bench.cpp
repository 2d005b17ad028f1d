#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "model/vos/Recurrence.h"
#include "utils/DayCalendar.h"

namespace {
using namespace std::chrono;
using tivora::model::Recurrence;
using tivora::platform::date::TimePoint;

const sys_days seriesStart = sys_days{2025y / January / 1};

Recurrence rule(const char* frequency, const char* days)
{
    Recurrence r;
    r.setFrequency(std::string(frequency));
    if (days)
        r.setDaysOfWeekString(std::string(days));
    r.setStartOn(time_point_cast<milliseconds>(seriesStart));
    return r;
}

// Expands the rule from its start over the number of months given as the argument.
void expand(benchmark::State& state, const Recurrence& r)
{
    const TimePoint from = time_point_cast<milliseconds>(seriesStart);
    const TimePoint to =
        time_point_cast<milliseconds>(tivora::utils::DayCalendar::addMonths(seriesStart, state.range(0)));
    std::size_t dates = 0;
    for (auto _ : state) {
        auto result = r.getOccurenceDates(from, to);
        dates = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["dates"] = static_cast<double>(dates);
}

void WeeklyMoWeFr(benchmark::State& state)
{
    expand(state, rule("WEEKLY", "MO,WE,FR"));
}

void MonthlyLastFriday(benchmark::State& state)
{
    expand(state, rule("MONTHLY", "FR:-1"));
}

void Daily(benchmark::State& state)
{
    expand(state, rule("DAILY", nullptr));
}

// Six months ahead of a series that began ten years earlier, as a top-up writes them
// after the last date written: the periods before the window are skipped, not walked.
void FillAheadOfAnOldSeries(benchmark::State& state, const char* frequency, const char* days)
{
    Recurrence r = rule(frequency, days);
    r.setStartOn(time_point_cast<milliseconds>(sys_days{2015y / January / 1}));
    const TimePoint after = time_point_cast<milliseconds>(seriesStart - std::chrono::days{1});
    const TimePoint to = time_point_cast<milliseconds>(sys_days{2025y / July / 1});
    for (auto _ : state)
        benchmark::DoNotOptimize(r.getOccurenceDatesAfter(after, to));
}

void DailyFillAheadOfAnOldSeries(benchmark::State& state)
{
    FillAheadOfAnOldSeries(state, "DAILY", nullptr);
}

void WeeklyFillAheadOfAnOldSeries(benchmark::State& state)
{
    FillAheadOfAnOldSeries(state, "WEEKLY", "MO,WE,FR");
}

// A rule that can never match, asked for its first date with nothing to end the walk.
void NeverMatchingFirstOccurrence(benchmark::State& state)
{
    Recurrence r = rule("WEEKLY", "FR:2");
    const TimePoint from = time_point_cast<milliseconds>(seriesStart);
    for (auto _ : state)
        benchmark::DoNotOptimize(r.getFirstOccurence(from));
}

// A walk that nothing ends, stopped by the bound on periods.
void DailyWithoutAnyEnd(benchmark::State& state)
{
    Recurrence r = rule("DAILY", nullptr);
    const TimePoint from = time_point_cast<milliseconds>(seriesStart);
    for (auto _ : state)
        benchmark::DoNotOptimize(r.getOccurenceDates(from));
}

} // namespace

BENCHMARK(WeeklyMoWeFr)->Arg(6)->Arg(120)->Unit(benchmark::kMicrosecond);
BENCHMARK(MonthlyLastFriday)->Arg(6)->Arg(120)->Unit(benchmark::kMicrosecond);
BENCHMARK(Daily)->Arg(6)->Arg(120)->Unit(benchmark::kMicrosecond);
BENCHMARK(DailyFillAheadOfAnOldSeries)->Unit(benchmark::kMicrosecond);
BENCHMARK(WeeklyFillAheadOfAnOldSeries)->Unit(benchmark::kMicrosecond);
BENCHMARK(NeverMatchingFirstOccurrence)->Unit(benchmark::kMicrosecond);
BENCHMARK(DailyWithoutAnyEnd)->Unit(benchmark::kMicrosecond);
