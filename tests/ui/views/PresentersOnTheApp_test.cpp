/*
 * Runs presenters inside a started app, so that their requests pass through the real dispatcher,
 * managers, database and a loopback sync service. A test calls startApp first, because the builder
 * that makes presenters is null until then. It then acts on a presenter and runs the loop until
 * idle, which lets storing or signing in finish. Results are read from the presenter, from the
 * database through column, or from the list of opened addresses.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ApplicationFixture.h"
#include "business/TasksManager.h"
#include "events/TaskEvent.h"
#include "maps/ui/InjectionEventMap.h"
#include "model/vos/lists/InboxList.h"
#include "shell/GlobalStateManager.h"
#include "support/LoopbackSyncService.h"
#include "ui/views/preferences/PreferencesMainPresenter.h"
#include "ui/views/preferences/SyncPresenter.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {
namespace {

using Lines = std::vector<std::string>;

// Builds the shared presenters as the screens will when they are first shown.
class PresenterBuilder : public platform::maps::EventMap
{
public:
    using EventMap::EventMap;
    // Forwards to the base's build so that a test can ask for a presenter by its type; the caller
    // gets a reference and owns nothing.
    template <typename P> P& make() { return build<P>(); }
};

// The real app on a database in a temporary folder, with the injection map of the
// screens and the loopback sync service.
class PresentersOnTheApp : public app::testing::ApplicationTest
{
protected:
    // Returns void because the ASSERT macros can only be used in functions that return nothing.
    void startApp()
    {
        syncUrl = service.baseAddress();
        app::ScreenMaps screens;
        screens.injectionEventMap = [this](auto& dispatcher, auto& registry) {
            // The links are the help address, the site address and an opener. The opener only
            // records what it is given, so no browser is started and a test can compare the
            // address.
            maps::ui::InjectionEventMap::Links links{"https://help.tivora.app/phone/v1/", "https://tivora.app",
                                                     [this](const std::string& address) { opened.push_back(address); }};
            return std::make_unique<maps::ui::InjectionEventMap>(dispatcher, registry, links);
        };
        // This slot is used to install the builder, which gives it the same dispatcher and
        // registry as the app's own maps.
        screens.androidMap = [](auto& dispatcher, auto& registry) {
            return std::make_unique<PresenterBuilder>(dispatcher, registry);
        };
        // The factories must be filled in before this call, which takes the maps by move.
        ASSERT_FALSE(start(std::move(screens)).error);
        builder = app->map<PresenterBuilder>();
        ASSERT_TRUE(builder);
    }
    template <typename P> P& presenter() { return builder->make<P>(); }

    // The held task of the Inbox titled `title`, once the Inbox is loaded.
    std::shared_ptr<model::Task> inboxTask(const std::string& title)
    {
        // The first call asks for the list, the loop lets the load finish, and the second call
        // reads the loaded list. A title that is not found gives null, which the caller has to
        // check.
        auto& tasks = app->get<business::TasksManager>();
        tasks.inboxTasks();
        loop.runUntilIdle();
        for (const auto& task : *tasks.inboxTasks())
            if (task->title() == title)
                return task;
        return nullptr;
    }

    test::LoopbackSyncService service;
    PresenterBuilder* builder = nullptr;
    Lines opened;
};

TEST_F(PresentersOnTheApp, TheEditorWorksOnACopyAndDoneStoresIt)
{
    startApp();
    auto& editor = presenter<TaskEditPresenter>();
    app->get<shell::GlobalStateManager>().setEditableTask(std::make_shared<model::Task>());
    editor.saveTitle("Call the plumber");
    editor.finish();
    loop.runUntilIdle();
    ASSERT_EQ(column("SELECT title FROM task"), Lines{"Call the plumber"});

    auto held = inboxTask("Call the plumber");
    ASSERT_TRUE(held);
    events::TaskEvent view(events::TaskEvent::VIEW, held);
    app->dispatcher().dispatchEvent(view);
    // The editor holds another object with the same id. That is why the held task still has its
    // old title below, although the editor has already taken the new one.
    EXPECT_NE(editor.task(), held);
    EXPECT_EQ(editor.task()->id(), held->id());
    editor.saveTitle("Call the plumber today");
    editor.saveFlag(2);
    EXPECT_EQ(held->title(), "Call the plumber");

    editor.finish();
    loop.runUntilIdle();
    // Title and flag are joined into one text per row. A single line therefore also shows that the
    // second finish changed the stored row and added no other.
    EXPECT_EQ(column("SELECT title || ' ' || flag FROM task"), Lines{"Call the plumber today 2"});
}

// The editor hears the grouping results through the app: a new context typed into the
// picker becomes the task's once stored, and a rename follows.
TEST_F(PresentersOnTheApp, TheEditorHearsTheGroupingResults)
{
    startApp();
    auto& editor = presenter<TaskEditPresenter>();
    app->get<shell::GlobalStateManager>().setEditableTask(std::make_shared<model::Task>());
    loop.runUntilIdle();
    editor.addContext("Garage");
    loop.runUntilIdle();
    // The id is checked after the loop has run, as the context is given to the task only once it
    // is stored.
    ASSERT_TRUE(editor.task()->contextId());
    EXPECT_EQ(editor.task()->contextName(), "Garage");
    EXPECT_EQ(editor.contexts()->getItemAt(editor.selectedContextIndex())->name(), "Garage");

    auto garage = editor.contexts()->getItemAt(editor.selectedContextIndex());
    editor.updateContext(garage, "Shed");
    loop.runUntilIdle();
    EXPECT_EQ(editor.task()->contextName(), "Shed");
    // The query asks for both names and gets only "Shed", so the rename changed the row instead of
    // adding a second one.
    EXPECT_EQ(column("SELECT name FROM context WHERE name IN ('Garage', 'Shed')"), Lines{"Shed"});
}

TEST_F(PresentersOnTheApp, AValidSignInEndsSignedInWithTheAddressShown)
{
    service.addAccount("ada@example.com", "correct horse", "Ada");
    startApp();
    auto& account = presenter<SyncPresenter>();
    ASSERT_EQ(account.state(), "logOut");
    Lines states;
    auto heard = account.listen(SyncPresenter::STATE_CHANGED,
                                [&](platform::events::Event&) { states.push_back(account.state()); });

    // The blanks around the address are dropped: the email is expected without them at the end.
    account.saveUserInfo(" ada@example.com ", "correct horse");
    // Checked before the loop runs: the presenter enters "validating" within the call itself, and
    // the answer comes later.
    EXPECT_EQ(states, Lines{"validating"});
    loop.runUntilIdle();
    EXPECT_EQ(account.state(), "logIn");
    EXPECT_EQ(account.email(), "ada@example.com");
    EXPECT_EQ(account.errorString(), "");
}

TEST_F(PresentersOnTheApp, AWrongPasswordOffersTheRecoveryPage)
{
    service.addAccount("ada@example.com", "correct horse", "Ada");
    startApp();
    auto& account = presenter<SyncPresenter>();
    account.saveUserInfo("ada@example.com", "wrong horse");
    loop.runUntilIdle();
    // A refused sign-in returns to "logOut" and leaves an error text together with a link and its
    // label.
    EXPECT_EQ(account.state(), "logOut");
    EXPECT_FALSE(account.errorString().empty());
    ASSERT_TRUE(account.errorData());
    EXPECT_EQ(account.errorData()->link, "https://tivora.app/recover");
    EXPECT_EQ(account.errorData()->text, "Reset your password");
}

TEST_F(PresentersOnTheApp, HelpOpensTheBuildsAddress)
{
    startApp();
    auto& settings = presenter<PreferencesMainPresenter>();
    EXPECT_TRUE(settings.showSharing());
    settings.goToHelp();
    // The address reached the presenter through the links of the injection map; the test itself
    // never hands it over.
    EXPECT_EQ(opened, Lines{"https://help.tivora.app/phone/v1/"});
}

} // namespace
} // namespace tivora::ui::views
