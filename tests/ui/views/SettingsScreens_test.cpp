#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ui/PhoneFixture.h"
#include "components/raw/TopBarPreference.h"
#include "events/NavigationEvent.h"
#include "platform/ui/MouseEvent.h"
#include "support/ui/Finger.h"
#include "ui/views/Journal.h"
#include "ui/views/preferences/PreferencesAbout.h"
#include "ui/views/preferences/PreferencesHelp.h"
#include "ui/views/preferences/PreferencesMain.h"
#include "ui/views/preferences/PreferencesMainPresenter.h"
#include "ui/views/preferences/PreferencesMenu.h"
#include "ui/views/preferences/PreferencesMenuEntry.h"

namespace tivora::ui::views {
namespace {

constexpr const char* HELP_PAGE = "http://help.test/phone/v1/";

// The real app whose main view is the settings stack, the help page opening into a
// list instead of a browser.
class Settings : public ::testing::Test
{
protected:
    Settings()
    {
        app::PhoneSettings settings;
        settings.content = [] { return std::make_unique<PreferencesMain>(); };
        settings.links.helpUrl = HELP_PAGE;
        settings.links.open = [this](const std::string& address) { opened.push_back(address); };
        phone.start(std::move(settings));
        stack = dynamic_cast<PreferencesMain*>(phone.root->content());
        phone.harness.advanceFrames(2);
        journal.hearRequests(phone.app().dispatcher(),
                             {events::NavigationEvent::GO_TO, events::NavigationEvent::GO_BACK});
    }

    PreferencesMenu& menu() { return *dynamic_cast<PreferencesMenu*>(stack->elements().at(0)); }
    void tap(platform::ui::DisplayObject& target)
    {
        const QPointF centre = target.localToGlobal(QPointF(target.width() / 2, target.height() / 2));
        ::tivora::testing::ui::Finger finger(phone.harness);
        finger.press(centre);
        finger.release(centre);
        phone.harness.loop().runUntilIdle();
    }

    app::testing::PhoneFixture phone{160};
    PreferencesMain* stack = nullptr;
    std::vector<std::string> opened;
    testing::Journal journal;
};

// The menu takes its presenter at its creation and names its entries as the menu model
// does, each with its line about it.
TEST_F(Settings, MenuNamesItsEntriesAfterTheMenuModel)
{
    ASSERT_TRUE(stack);
    ASSERT_EQ(stack->elements().size(), 3u);
    EXPECT_EQ(stack->elements()[0]->name(), "preferences-content");
    EXPECT_EQ(stack->elements()[1]->name(), "preferences-about");
    EXPECT_EQ(stack->elements()[2]->name(), "preferences-tivoraSync");
    PreferencesMenu& settings = menu();
    ASSERT_TRUE(settings.model());
    EXPECT_EQ(settings.model(), phone.app().registry().find<PreferencesMainPresenter>());
    EXPECT_EQ(settings.topBar()->title(), "Settings");
    struct Case
    {
        PreferencesMenuEntry* entry;
        const char* name;
        const char* about;
    };
    for (const Case& c : {Case{settings.accountEntry(), "TivoraSync", "Sign in to your TivoraSync account"},
                          Case{settings.aboutEntry(), "About", "Give credit where the credit is due"},
                          Case{settings.helpEntry(), "Helpful Tips", "Quick tips to help you learn Tivora"}}) {
        EXPECT_EQ(c.entry->text(), c.name);
        EXPECT_EQ(c.entry->value(), c.about);
        EXPECT_TRUE(c.entry->isVisible()) << c.name;
        EXPECT_GT(c.entry->valueField()->y(), c.entry->textField()->y()) << "the line stands under the name";
        EXPECT_LE(c.entry->valueField()->x() + c.entry->valueField()->textWidth(), c.entry->drillDown()->x());
    }
    EXPECT_GE(settings.aboutEntry()->y(), settings.accountEntry()->y() + settings.accountEntry()->height());
}

// The account and About entries go to their screens and record the choice; Help opens
// the help page in the browser and stays on the menu with the choice unchanged; Back
// steps back.
TEST_F(Settings, EntriesGoToTheirScreensAndHelpOpensTheBrowser)
{
    PreferencesMainPresenter& presenter = *menu().model();
    tap(*menu().helpEntry());
    EXPECT_EQ(opened, (std::vector<std::string>{HELP_PAGE}));
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(presenter.selectedContent(), "preferences-tivoraSync");
    EXPECT_EQ(stack->selectedElement(), stack->elements()[0]);

    tap(*menu().aboutEntry());
    EXPECT_EQ(presenter.selectedContent(), "preferences-about");
    EXPECT_FALSE(presenter.isHelp());
    tap(*menu().accountEntry());
    tap(*menu().topBar()->leftButton());
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"GO_TO preferences-about", "GO_TO preferences-tivoraSync", "GO_BACK"}));
    EXPECT_EQ(opened.size(), 1u);
}

// The About screen names the app, its version and the licences of what it carries.
TEST(PreferencesAboutTest, NamesTheAppItsVersionAndTheLicences)
{
    EXPECT_TRUE(PreferencesAbout::versionText().startsWith("Version "));
    EXPECT_GT(PreferencesAbout::versionText().size(), QString("Version ").size());
    std::vector<std::string> names;
    for (const auto& credit : PreferencesAbout::fonts())
        names.emplace_back(credit.name);
    for (const auto& credit : PreferencesAbout::libraries()) {
        names.emplace_back(credit.name);
        EXPECT_NE(std::string(credit.licence), "") << credit.name;
    }
    for (const char* used : {"DejaVu", "Qt", "SQLite", "libcurl", "OpenSSL", "{fmt}", "JSON", "libuuid"})
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [used](const std::string& name) {
            return name.find(used) != std::string::npos;
        })) << used;
}

// The help screen's web view shows only while help is the chosen content; a failed
// load hides it and the page loads again the next time help is chosen.
TEST(PreferencesHelpTest, WebViewFollowsTheChoiceAndReloadsAfterAFailure)
{
    platform::events::EventDispatcher application;
    PreferencesMainPresenter presenter(application);
    PreferencesHelp help(HELP_PAGE);
    auto* web = dynamic_cast<StubWebView*>(help.webView());
    ASSERT_TRUE(web);
    EXPECT_EQ(web->location(), HELP_PAGE);
    EXPECT_EQ(web->loads(), 1);
    EXPECT_TRUE(help.loaded());
    help.setModel(&presenter);

    presenter.goToSection("preferences-help");
    EXPECT_TRUE(web->shown());
    EXPECT_EQ(web->loads(), 1) << "loaded already";
    presenter.goToSection("preferences-about");
    EXPECT_FALSE(web->shown());

    web->failLoad(0);
    EXPECT_TRUE(help.loaded()) << "error id 0 is no failure";
    web->failLoad(-1003);
    EXPECT_FALSE(help.loaded());
    EXPECT_FALSE(web->shown());
    presenter.goToSection("preferences-help");
    EXPECT_EQ(web->loads(), 2);
    EXPECT_TRUE(web->shown());
    EXPECT_TRUE(help.loaded());
}

} // namespace
} // namespace tivora::ui::views
