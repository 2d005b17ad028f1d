// The start-up on the large database, in process: from the construction of the app to
// the answer of the eleventh menu counter, as the counter report waits for it. The
// file was started on once before, so its default user id is already replaced, and
// every start after that reads it as a returning user's phone does. Sync is off, so
// no remote call is made.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "bench/LargeDatabase.h"
#include "bench/QuietNotices.h"
#include "model/constants/DatabaseSetup.h"
#include "platform/loop/BlockingRunLoop.h"
#include "platform/runtime/Runtime.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace tivora;
using Clock = std::chrono::steady_clock;

using bench::QuietNotices;

// Notes when every section of the main menu has answered.
class MenuAnswers final : public shell::MenuCounters
{
public:
    void setMenuStats(const std::shared_ptr<ui::Section>& section, const data::KeyedResult&) override
    {
        if (!section || !section->id() || section->hasItem())
            return;
        answered.insert(*section->id());
        if (answered.size() == 11 && !complete)
            complete = Clock::now();
    }

    std::set<std::string> answered;
    std::optional<Clock::time_point> complete;
};

struct Storage
{
    test::TemporaryFolder folder;
    platform::runtime::Runtime runtime{{folder.path() / "app", folder.path() / "storage", folder.path() / "home",
                                        std::string("Linux"), std::string("6.1.0"), 160}};
};

// Starts the app once on the storage; answers when the eleventh counter came, from
// the construction on, or none when it never came.
std::optional<Clock::duration> startOnce(const Storage& storage)
{
    platform::loop::BlockingRunLoop loop;
    auto counters = std::make_shared<MenuAnswers>();
    const auto begin = Clock::now();
    app::ApplicationSettings settings;
    settings.syncUrl = "https://sync.invalid/";
    settings.passwordKey = bench::PASSWORD_KEY;
    auto application = std::make_unique<app::Application>(storage.runtime, loop, std::move(settings),
                                                          std::make_shared<QuietNotices>(), counters);
    if (application->start().error)
        return std::nullopt;
    loop.runUntilIdle();
    if (!counters->complete)
        return std::nullopt;
    return *counters->complete - begin;
}

const Storage& largeStorage()
{
    static const Storage* storage = [] {
        auto* made = new Storage;
        const auto file = made->folder.path() / "storage" / model::DatabaseSetup::DB_NAME;
        std::filesystem::create_directories(file.parent_path());
        if (bench::LargeDatabase::build(file.parent_path()).error || !startOnce(*made))
            std::abort();
        return made;
    }();
    return *storage;
}

void StartToEleventhCounter(benchmark::State& state)
{
    const Storage& storage = largeStorage();
    for (auto _ : state) {
        auto elapsed = startOnce(storage);
        if (!elapsed) {
            state.SkipWithError("a counter did not answer");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*elapsed).count());
    }
}
BENCHMARK(StartToEleventhCounter)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);

} // namespace
