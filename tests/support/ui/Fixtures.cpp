/*
 * Gathers the scenes of the support screens into one table, each under the name by which it can be
 * looked up. An entry wraps a scene's builder in a lambda with a common signature, which drops
 * whatever the builder returns and supplies any extra argument, such as a notice's text or an
 * account state. Nothing is built when the table is made: a scene appears only when its function
 * is called with a harness.
 */
#include "support/ui/Fixtures.h"

#include <algorithm>

#include "shell/ui/MobilePreloader2.h"
#include "support/ui/BarsRowsScreen.h"
#include "support/ui/CalloutScreen.h"
#include "support/ui/ComponentScreen.h"
#include "support/ui/DayStripScreen.h"
#include "support/ui/EditorScreens.h"
#include "support/ui/ListScreen.h"
#include "support/ui/NoticeScreen.h"
#include "support/ui/PickerScreens.h"
#include "support/ui/PlatformDemo.h"
#include "support/ui/RawControlsScreen.h"
#include "support/ui/RowsScreen.h"
#include "support/ui/ScrollerScreen.h"
#include "support/ui/SettingsForms.h"
#include "support/ui/SlideScreen.h"
#include "support/ui/StageHarness.h"
#include "support/ui/TileBitmapBoard.h"
#include "support/ui/TimePickerScreen.h"
#include "support/ui/WidgetsScreen.h"

namespace tivora::testing::ui {

// The table is made on the first call and lives until the program ends, so references and pointers
// into it stay valid between calls.
const std::vector<Fixture>& fixtures()
{
    using AccountScene = SettingsForms::AccountScene;
    // Names must be unique, since a lookup stops at the first match and a second entry of the same
    // name would never be found. Builders that take a bare stage are given the harness's; the
    // others take the harness itself, because they need more than the stage, such as its frames or
    // clock.
    static const std::vector<Fixture> all = {
        {"platform-demo", [](StageHarness& harness) { PlatformDemo::build(harness.stage()); }},
        {"list-screen", [](StageHarness& harness) { ListScreen::build(harness.stage()); }},
        {"components", [](StageHarness& harness) { ComponentScreen::build(harness); }},
        {"notice", [](StageHarness& harness) { NoticeScreen::build(harness, NoticeScreen::SHORT_TEXT); }},
        {"notice-long", [](StageHarness& harness) { NoticeScreen::build(harness, NoticeScreen::LONG_TEXT); }},
        {"tilebitmaps", [](StageHarness& harness) { TileBitmapBoard::build(harness); }},
        {"raw-controls", [](StageHarness& harness) { RawControlsScreen::build(harness); }},
        {"scroller", [](StageHarness& harness) { ScrollerScreen::flick(harness, ScrollerScreen::build(harness)); }},
        {"slide", [](StageHarness& harness) { SlideScreen::build(harness); }},
        {"bars-rows", [](StageHarness& harness) { BarsRowsScreen::build(harness); }},
        {"widgets", [](StageHarness& harness) { WidgetsScreen::build(harness); }},
        {"callouts", [](StageHarness& harness) { CalloutScreen::build(harness); }},
        {"rows", [](StageHarness& harness) { RowsScreen::build(harness); }},
        {"time-picker", [](StageHarness& harness) { TimePickerScreen::build(harness); }},
        {"future-strip", [](StageHarness& harness) { DayStripScreen::build(harness); }},
        {"editor-menu", [](StageHarness& harness) { EditorScreens::editorMenu(harness); }},
        {"due-date", [](StageHarness& harness) { EditorScreens::dueDate(harness); }},
        {"flag", [](StageHarness& harness) { EditorScreens::flag(harness); }},
        {"custom-time", [](StageHarness& harness) { EditorScreens::customTime(harness); }},
        {"project-list", [](StageHarness& harness) { PickerScreens::projectList(harness); }},
        {"context-item", [](StageHarness& harness) { PickerScreens::contextItem(harness); }},
        {"tag-picker", [](StageHarness& harness) { PickerScreens::tags(harness); }},
        {"sharing", [](StageHarness& harness) { SettingsForms::sharingWithError(harness); }},
        {"account", [](StageHarness& harness) { SettingsForms::account(harness, AccountScene::SignedOut); }},
        {"account-checking", [](StageHarness& harness) { SettingsForms::account(harness, AccountScene::Checking); }},
        {"account-signed-in", [](StageHarness& harness) { SettingsForms::account(harness, AccountScene::SignedIn); }},
        {"account-updating",
         [](StageHarness& harness) { SettingsForms::account(harness, AccountScene::UpdatingLogin); }},
        {"account-syncing", [](StageHarness& harness) { SettingsForms::account(harness, AccountScene::Syncing); }},
        {"account-warning", [](StageHarness& harness) { SettingsForms::account(harness, AccountScene::Warning); }},
        {"account-refused", [](StageHarness& harness) { SettingsForms::account(harness, AccountScene::Refused); }},
        {"splash",
         [](StageHarness& harness) {
             // The preloader goes on the splash layer, not into the content, and is owned by that
             // layer from here on. It is also handed the stage when it is made, before it has a
             // parent.
             harness.stage().splash().addChild(std::make_unique<shell::ui::MobilePreloader2>(harness.stage()));
         }},
    };
    return all;
}

// The result points into the shared table, so the caller must not delete it.
const Fixture* findFixture(std::string_view name)
{
    const auto& all = fixtures();
    // The whole name must match, case included: "due-date" is found, while "Due-Date" or "due"
    // gives null.
    auto found = std::find_if(all.begin(), all.end(), [name](const Fixture& f) { return f.name == name; });
    return found == all.end() ? nullptr : &*found;
}

} // namespace tivora::testing::ui
