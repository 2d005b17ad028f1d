#include <QImage>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/ui/PhoneFixture.h"
#include "components/SuccessNotice.h"
#include "events/TaskEvent.h"
#include "model/vos/Task.h"
#include "platform/ui/Offscreen.h"
#include "shell/Notices.h"
#include "shell/ui/PlaceholderMain.h"
#include "shell/ui/PopupManager.h"
#include "support/ui/Pixels.h"
#include "support/ui/Shots.h"

namespace tivora::app::testing {
namespace {

using ::tivora::testing::ui::colorAt;
using ::tivora::testing::ui::inkBox;
using ::tivora::testing::ui::writeShot;

// A task added as the quick-add bar adds it, or, without a title, a notice of a long
// text shown as the maps show theirs.
struct QuickAdd
{
    const char* name;
    std::string title;
    std::string noticeText;
};

class NoticeOfAQuickAdd : public ::testing::TestWithParam<std::tuple<int, QuickAdd>>
{};

// Through the real maps and database, the notice stands centred 67 px above the middle
// of the screen, within the side paddings.
TEST_P(NoticeOfAQuickAdd, StandsAboveTheMiddleWithinThePaddings)
{
    const auto& [dpi, add] = GetParam();
    PhoneFixture phone(dpi);
    // An empty main view: the views under test are the only ones shown.
    PhoneSettings settings;
    settings.content = [] { return std::make_unique<shell::ui::PlaceholderMain>(); };
    phone.start(std::move(settings));
    if (add.title.empty()) {
        phone.app().get<shell::Notices>().show(add.noticeText);
    } else {
        auto task = std::make_shared<model::Task>();
        task->setTitle(add.title);
        task->setIsProcessed(true);
        task->setIsToday(true);
        events::TaskEvent request(events::TaskEvent::ADD, task);
        phone.app().dispatcher().dispatchEvent(request);
        phone.harness.loop().runUntilIdle();
    }

    auto* popups = phone.app().registry().find<shell::ui::PopupManager>();
    ASSERT_TRUE(popups);
    ASSERT_TRUE(popups->isOpen());
    auto* notice = dynamic_cast<components::SuccessNotice*>(popups->content().get());
    ASSERT_TRUE(notice);
    const int width = phone.stage().stageWidth();
    const int height = phone.stage().stageHeight();
    const int padding = shell::ui::PopupManager::sidePaddingOf(phone.stage().densityClass());
    if (add.title.empty())
        EXPECT_EQ(notice->getLayoutBoundsWidth(), width - 2 * padding) << "a long text is capped";
    else
        EXPECT_LT(notice->getLayoutBoundsWidth(), width - 2 * padding);

    // At its fullest, just before it starts to fade out a second after it opened.
    phone.harness.advanceFrames(62);
    QImage full = platform::ui::renderToImage(phone.stage(), phone.stage().size());
    writeShot("NoticeOfAQuickAdd", add.name, dpi, full);
    phone.harness.advanceFrames(26);
    QImage fading = platform::ui::renderToImage(phone.stage(), phone.stage().size());
    writeShot("NoticeOfAQuickAdd", std::string(add.name) + "-at-1400ms", dpi, fading);
    ASSERT_TRUE(popups->isOpen()) << "fading out until 2.4 s";

    for (const QImage* screen : {&full, &fading}) {
        auto ink = inkBox(*screen, screen->rect(), colorAt(*screen, 0, 0), 8);
        ASSERT_TRUE(ink);
        EXPECT_NEAR(ink->center().x() + 0.5, width / 2.0, 2);
        EXPECT_NEAR(ink->center().y() + 0.5, height / 2.0 - 67, 2);
        EXPECT_GE(ink->left(), padding - 1);
        EXPECT_LE(ink->right(), width - padding);
    }
    phone.harness.advanceFrames(64);
    EXPECT_FALSE(popups->isOpen());
}

INSTANTIATE_TEST_SUITE_P(
    TivoraPhone, NoticeOfAQuickAdd,
    ::testing::Combine(::testing::Values(160, 240, 320, 213),
                       ::testing::Values(QuickAdd{"quick-add", "Water the plants", ""},
                                         QuickAdd{"long-text", "",
                                                  "The sync service could not be reached, so your changes stay on "
                                                  "this phone until the next sync"})),
    [](const auto& info) {
        return std::to_string(std::get<0>(info.param)) + "dpi_" +
               (std::get<1>(info.param).title.empty() ? "long" : "quick");
    });

} // namespace
} // namespace tivora::app::testing
