// The start of the app on a long-used account: from building the app to the last of
// the start-up's eleven counter answers in the menu model, and to the moment nothing
// is left to do. The day's processing has already run on the file, as on every start
// after the first of a day.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "bench/LargeDatabase.h"
#include "bench/QuietNotices.h"
#include "platform/loop/BlockingRunLoop.h"
#include "platform/runtime/Runtime.h"
#include "shell/NavigationManager.h"
#include "support/TemporaryFolder.h"

namespace tivora {
namespace {

using Clock = std::chrono::steady_clock;

using bench::QuietNotices;

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The times of one start, each from the moment the app is built.
struct StartTimes
{
    double built = 0;
    double started = 0;
    double counted = 0;
    double idle = 0;
};

// The storage folder of a phone with the large database, after the first start of the
// day made the user's id its own, archived the done tasks and made today's occurrences.
class Installation
{
public:
    Installation()
    {
        const auto data = folder_.path() / "storage" / "data";
        std::filesystem::create_directories(data);
        if (bench::LargeDatabase::build(data).error)
            std::abort();
        start();
    }

    StartTimes start()
    {
        platform::loop::BlockingRunLoop loop;
        StartTimes times;
        const auto begin = Clock::now();
        auto app = std::make_unique<app::Application>(runtime_, loop, app::ApplicationSettings{},
                                                      std::make_shared<QuietNotices>());
        times.built = msBetween(begin, Clock::now());
        if (app->start().error)
            std::abort();
        times.started = msBetween(begin, Clock::now());
        // The answer for "repeating" names no row and the other ten are counted by
        // queries queued before the second statements of the sections that have one, so
        // the last of the ten rows to take its first answer takes the eleventh. Every row
        // starts from a number no answer gives, so its first answer changes it.
        auto& menu = app->get<shell::NavigationManager>();
        std::size_t rowsAnswered = 0;
        std::vector<platform::events::Subscription> rows;
        for (const auto& row : *menu.menuItems()) {
            constexpr auto none = std::numeric_limits<std::uint32_t>::max();
            row->updateConters(none, none);
            rows.push_back(
                row->listen(ui::MenuItem::COUNT_CHANGED, [&, answered = false](platform::events::Event&) mutable {
                    if (std::exchange(answered, true))
                        return;
                    if (++rowsAnswered == 10)
                        times.counted = msBetween(begin, Clock::now());
                }));
        }
        loop.runUntilIdle();
        times.idle = msBetween(begin, Clock::now());
        if (rowsAnswered != 10 || menu.answerCount() < 11)
            std::abort();
        rows.clear();
        app.reset();
        loop.runUntilIdle();
        return times;
    }

private:
    test::TemporaryFolder folder_;
    platform::runtime::Runtime runtime_{{folder_.path() / "app", folder_.path() / "storage", folder_.path() / "home",
                                         std::string("Linux"), std::string("6.1.0"), 160}};
};

Installation& installation()
{
    static Installation made;
    return made;
}

// Each iteration is one start; the time is to the eleventh counter answer, and the
// counters give the split of the average start.
void StartToTheLastCounter(benchmark::State& state)
{
    auto& phone = installation();
    StartTimes sum;
    for (auto _ : state) {
        auto times = phone.start();
        state.SetIterationTime(times.counted / 1000.0);
        sum.built += times.built;
        sum.started += times.started;
        sum.counted += times.counted;
        sum.idle += times.idle;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["built ms"] = sum.built / n;
    state.counters["checked and built ms"] = sum.started / n;
    state.counters["eleventh answer ms"] = sum.counted / n;
    state.counters["idle ms"] = sum.idle / n;
}
BENCHMARK(StartToTheLastCounter)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void StartToIdle(benchmark::State& state)
{
    auto& phone = installation();
    for (auto _ : state)
        state.SetIterationTime(phone.start().idle / 1000.0);
}
BENCHMARK(StartToIdle)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace
} // namespace tivora
