// The main menu at 320 DPI, 640 x 960, on the app's sheet and the phone style set: one
// frame of the thirteen rows with their counters drawn, and the same frame after two
// rows' counts changed (a counter update arriving from the menu model).
#include <QImage>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/collections/ObservableList.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "shell/MenuPresenter.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"
#include "ui/model/MenuItem.h"
#include "ui/views/menu/Menu.h"

namespace {

using tivora::testing::ui::RawStyleSet;
using tivora::testing::ui::StageHarness;
using tivora::ui::MenuItem;

// Builds the thirteen-row menu once, outside the timed loops, for both benchmarks. Rows go into a
// shared collection, the presenter holds it, and the menu takes the presenter as its model. A
// benchmark then either repaints the menu as it stands or changes rows through the presenter
// first.
struct MenuScreen
{
    MenuScreen() : presenter(harness.application())
    {
        harness.components();
        RawStyleSet::registerAll(harness);
        const char* entries[][2] = {
            {"inbox", "INBOX"},
            {"today", "TODAY"},
            {"next", "NEXT"},
            {"future", "FUTURE"},
            {"waiting", "WAITING"},
            {"menu-projects", "PROJECTS"},
            {"menu-contexts", "CONTEXTS"},
            {"menu-tags", "TAGS"},
            {"notifications", "NOTIFICATIONS"},
            {"archives", "ARCHIVES"},
            {"backburner", "BACKBURNER"},
            {"trash", "TRASH"},
            {"search", "SEARCH"},
        };
        // The element type is taken from the presenter's own pointer type, so the collection made
        // here always fits setMenuItems.
        auto rows = std::make_shared<tivora::shell::MenuPresenter::RowsPtr::element_type>();
        for (const auto& entry : entries) {
            const std::string id = entry[0];
            // All rows share one icon, and only the notifications row gets a value for the last
            // argument.
            auto item = std::make_shared<MenuItem>(
                id, entry[1], tivora::ui::ImageClassRef("common/static/320/icon_menu_inbox"),
                id == "notifications" ? std::optional<std::string>("notifications") : std::nullopt);
            // Today and notifications start at 12 and 3, the other rows at 12 and 0.
            item->updateConters(12, id == "today" || id == "notifications" ? 3 : 0);
            rows->addItem(item);
        }
        presenter.setMenuItems(rows);
        auto made = std::make_unique<tivora::ui::views::Menu>();
        // Ownership moves into the harness; the raw pointer kept here is only for access.
        menu = harness.add(std::move(made));
        menu->setModel(&presenter);
        menu->setLayoutBoundsSize(harness.stage().stageWidth(), harness.stage().stageHeight());
        // Two frames run here so that the menu's first ones fall outside the timing.
        harness.advanceFrames(2);
    }

    // Must stay declared before the presenter, whose constructor takes the harness's application.
    StageHarness harness{320, QSize(640, 960)};
    tivora::shell::MenuPresenter presenter;
    tivora::ui::views::Menu* menu = nullptr;
};

// One frame of the menu as it stands, painted.
void BM_MenuFrame(benchmark::State& state)
{
    MenuScreen screen;
    for (auto _ : state) {
        screen.harness.loop().advance(16);
        screen.harness.stage().frame();
        QImage picture = tivora::platform::ui::renderToImage(screen.harness.stage(), screen.harness.stage().size());
        // constBits reads the pixels without the deep copy that bits could make.
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

// Today's and the Notifications row's counts change, then the frame is painted.
void BM_MenuFrameAfterCountChange(benchmark::State& state)
{
    MenuScreen screen;
    auto rows = screen.presenter.menuItems();
    std::uint32_t count = 12;
    for (auto _ : state) {
        // Alternating gives every pass a value different from the last: 13, 12, 13 and so on.
        count = count == 12 ? 13 : 12;
        // Indexes follow the entries table, so reordering it would change which rows are updated:
        // 1 is today, 8 is notifications.
        rows->getItemAt(1)->updateConters(count, 3);
        // The second number is 2 when count is 13 and 1 when it is 12, so this row also changes on
        // each pass.
        rows->getItemAt(8)->updateConters(1, count - 11);
        screen.harness.loop().advance(16);
        screen.harness.stage().frame();
        QImage picture = tivora::platform::ui::renderToImage(screen.harness.stage(), screen.harness.stage().size());
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_MenuFrameAfterCountChange)->Unit(benchmark::kMicrosecond);

} // namespace
