// The app's screens on a phone at 320 DPI, 640 x 960, offscreen: the real root with its
// maps and main view, on a database file of 10,000 tasks, 200 of them in Today, read
// by the real SQL worker. A frame of Today painted whole; a frame of the slide between
// Today and the Inbox; and Enter in Today's quick add until the new row is drawn and
// the menu's counter with it.
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/TivoraPhone.h"
#include "bench/FilledInstallation.h"
#include "bench/QuietNotices.h"
#include "events/NavigationEvent.h"
#include "model/constants/NavigationSection.h"
#include "platform/date/Clock.h"
#include "platform/loop/ManualRunLoop.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextEditor.h"
#include "platform/ui/TextField.h"
#include "platform/ui/core/ComponentSystem.h"
#include "shell/NavigationManager.h"
#include "support/ManualMonitor.h"
#include "support/TemporaryFolder.h"

namespace tivora {
namespace {

using NS = model::NavigationSection;

constexpr int TASKS = 10'000;
constexpr std::uint32_t TODAY_TASKS = TASKS / 50;
constexpr int FRAME_MS = 16;
// Long enough for a slide of the main view (0.7 s) to end.
constexpr int SLIDE_FRAMES = 60;

// Every fiftieth task marked for today; the others in the Inbox, Next and the
// archives, some done.
std::string fillScript()
{
    return fmt::format(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {count} - 1) "
        "INSERT INTO task (id, title, priority, isProcessed, isToday, isDone, isArchived, version, lastModifiedOn, "
        "createdOn) "
        "SELECT 't' || i, 'Task number ' || i, i + 1, i % 4 <> 0 OR i % 50 = 1, i % 50 = 1, "
        "i % 4 = 3 AND i % 50 <> 1, i % 4 = 3 AND i % 50 <> 1, 'v' || i, {now}, {now} FROM n;",
        fmt::arg("count", TASKS), fmt::arg("now", platform::date::toMs(platform::date::now())));
}

// The last shown object of the stage for which `match` holds, depth first.
template <typename Match> platform::ui::DisplayObject* findShown(platform::ui::DisplayObject& root, Match match)
{
    if (!root.isVisible())
        return nullptr;
    platform::ui::DisplayObject* found = match(root) ? &root : nullptr;
    for (int i = 0; i < root.numChildren(); ++i)
        if (auto* below = findShown(*root.getChildAt(i), match))
            found = below;
    return found;
}

// The phone's root on the filled database, on virtual time whose frames the benchmark
// runs; the SQL worker runs on its own thread.
class Phone
{
public:
    Phone()
        : runtime_({folder_.path() / "app", folder_.path() / "storage", folder_.path() / "home", std::string("Linux"),
                    std::string("6.1.0"), 320})
    {
        bench::writeFilledInstallation(folder_.path(), fillScript());
        app::ApplicationSettings settings;
        settings.syncUrl = "http://127.0.0.1:9/";
        settings.passwordKey = bench::PASSWORD_KEY;
        settings.monitors = [](std::int64_t) { return std::make_unique<test::ManualMonitor>(); };
        root_ = std::make_unique<app::TivoraPhone>(runtime_, loop_, std::move(settings), application_, stage_);
        components_ = std::make_unique<platform::ui::ComponentSystem>(stage_, root_->styleSheet());
        root_->setModuleFactory(*components_);
        if (root_->start().error) {
            std::fprintf(stderr, "The app did not start\n");
            std::abort();
        }
        frames(4);
    }
    ~Phone()
    {
        loop_.runUntilIdle();
        components_.reset();
        root_.reset();
    }

    // One frame of the window: time moves on, the frame runs, the stage is painted.
    QImage frame()
    {
        loop_.advance(FRAME_MS);
        stage_.frame();
        return platform::ui::renderToImage(stage_, stage_.size());
    }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            loop_.runUntilIdle();
            frame();
        }
        loop_.runUntilIdle();
    }
    void go(const char* section)
    {
        events::NavigationEvent request(events::NavigationEvent::GO_TO, false, false, section);
        root_->application().dispatcher().dispatchEvent(request);
    }
    // Goes to a screen and waits until its slide and its list have come.
    void show(const char* section)
    {
        go(section);
        frames(SLIDE_FRAMES);
    }
    platform::loop::ManualRunLoop& loop() { return loop_; }
    platform::ui::Stage& stage() { return stage_; }
    std::uint32_t todayCount()
    {
        for (const auto& row : *root_->application().get<shell::NavigationManager>().menuItems())
            if (row->id() == NS::TODAY)
                return row->count();
        return 0;
    }

private:
    test::TemporaryFolder folder_;
    platform::loop::ManualRunLoop loop_;
    platform::events::EventDispatcher application_;
    platform::ui::Stage stage_{loop_, application_, QSize(640, 960), 320};
    platform::runtime::Runtime runtime_;
    std::unique_ptr<app::TivoraPhone> root_;
    std::unique_ptr<platform::ui::ComponentSystem> components_;
};

// One frame of Today with its 200 tasks, the whole stage painted.
void BM_TodayFrame(benchmark::State& state)
{
    Phone phone;
    phone.show(NS::TODAY);
    for (auto _ : state)
        benchmark::DoNotOptimize(phone.frame());
}
BENCHMARK(BM_TodayFrame)->Unit(benchmark::kMillisecond);

// Each frame of the slide between two lists (Today and the Inbox, both built), the
// whole stage painted; the request that starts a slide is not timed.
void BM_SlideFrameBetweenLists(benchmark::State& state)
{
    Phone phone;
    phone.show(NS::INBOX);
    phone.show(NS::TODAY);
    const char* next = NS::INBOX;
    int left = 0;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            phone.go(next);
            next = next == NS::INBOX ? NS::TODAY : NS::INBOX;
            left = SLIDE_FRAMES;
            state.ResumeTiming();
        }
        --left;
        benchmark::DoNotOptimize(phone.frame());
    }
}
BENCHMARK(BM_SlideFrameBetweenLists)->Unit(benchmark::kMillisecond);

// Enter in Today's quick add, with a title typed, until the database has answered,
// the list shows the new row and the Today counter has its new count, all painted.
void BM_QuickAddEnterToRowDrawn(benchmark::State& state)
{
    Phone phone;
    phone.show(NS::TODAY);
    // The bar's prompt is a text over its input.
    auto* prompt = findShown(phone.stage(), [](auto& object) {
        return object.kind() == platform::ui::DisplayObject::Kind::Text &&
               static_cast<platform::ui::TextField&>(object).text() == "Add a task";
    });
    auto* input = prompt ? static_cast<platform::ui::TextEditor*>(findShown(
                               phone.stage(),
                               [prompt](auto& object) {
                                   return object.kind() == platform::ui::DisplayObject::Kind::Input &&
                                          object.mapRectToScene(object.localBounds())
                                              .contains(prompt->mapRectToScene(prompt->localBounds()).center());
                               }))
                         : nullptr;
    if (!input) {
        state.SkipWithError("Today shows no quick add");
        return;
    }
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString title = QString("Quick task %1").arg(++added);
        input->setText(title);
        state.ResumeTiming();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&input->widget(), &press);
        phone.loop().runUntilIdle();
        benchmark::DoNotOptimize(phone.frame());
        state.PauseTiming();
        const bool drawn = findShown(phone.stage(), [&title](auto& object) {
            return object.kind() == platform::ui::DisplayObject::Kind::Text &&
                   static_cast<platform::ui::TextField&>(object).text() == title;
        });
        if (!drawn || phone.todayCount() != TODAY_TASKS + added) {
            state.SkipWithError("the new row or the new count is missing");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QuickAddEnterToRowDrawn)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tivora
