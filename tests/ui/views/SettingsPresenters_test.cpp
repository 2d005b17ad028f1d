/*
 * Tests the presenters for sharing, notifications and preferences on a bare event dispatcher
 * standing in for the app. What a presenter requests is caught by listeners on that dispatcher,
 * and a stored result is imitated by dispatching the event by hand. What a presenter announces is
 * heard on the presenter itself. Nothing here runs a loop, so each effect must happen within the
 * call that causes it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/NavigationEvent.h"
#include "events/UserEvent.h"
#include "events/UserStateEvent.h"
#include "ui/views/Journal.h"
#include "ui/views/notifications/NotificationsMainPresenter.h"
#include "ui/views/preferences/PreferencesMainPresenter.h"
#include "ui/views/preferences/SharePresenter.h"

namespace tivora::ui::views {
namespace {

using Lines = std::vector<std::string>;

std::shared_ptr<model::Contact> contact(const char* email)
{
    auto made = std::make_shared<model::Contact>();
    made->setEmail(std::string(email));
    return made;
}

class SharePresenterTest : public ::testing::Test
{
protected:
    SharePresenterTest()
    {
        // The id and password are set so that a test can see them carried over into the user that
        // is sent.
        user->setId(std::string("u1"));
        user->setPassword(std::string("kept"));
        presenter.setUser(user);
        presenter.setContacts(std::make_shared<SharePresenter::Contacts>(
            std::vector<std::shared_ptr<model::Contact>>{contact("bob@example.com")}));
        saves = app.listen(events::UserEvent::SAVE, [this](platform::events::Event& event) {
            // Keeps the shared pointer, so the user can still be examined after the event is gone.
            sent.push_back(static_cast<events::UserEvent&>(event).user);
        });
        // Attached after the user and contacts are set, so announcements made during set-up are
        // not counted.
        states = presenter.listen(SharePresenter::STATE_CHANGED, [this](platform::events::Event&) { ++stateChanges; });
    }

    // Declared before the presenter, which is built on it, so it is constructed first and
    // destroyed last.
    platform::events::EventDispatcher app;
    SharePresenter presenter{app};
    std::shared_ptr<model::User> user = std::make_shared<model::User>();
    std::vector<std::shared_ptr<model::User>> sent;
    int stateChanges = 0;
    // The subscriptions come after the list and counter their listeners write to, so those members
    // outlive them.
    platform::events::Subscription saves;
    platform::events::Subscription states;
};

// One input with the errors it should give; an empty error text means that the field is accepted.
struct ShareCase
{
    const char* name;
    const char* givenName;
    const char* email;
    const char* nameError;
    const char* emailError;
};

// GoogleTest finds this overload by argument type and prints the case's name in a failure instead
// of its raw bytes.
void PrintTo(const ShareCase& c, std::ostream* out)
{
    *out << c.name;
}

class SharePresenterInputs : public SharePresenterTest, public ::testing::WithParamInterface<ShareCase>
{};

TEST_P(SharePresenterInputs, AreCheckedTogether)
{
    const auto& c = GetParam();
    presenter.saveUserInfo(c.givenName, c.email);
    EXPECT_EQ(presenter.nameErrorString(), c.nameError);
    EXPECT_EQ(presenter.emailErrorString(), c.emailError);
    // Input is valid when neither error is expected, and only then is one user sent and one state
    // change announced. For "BothEmpty" both messages must appear together, and nothing is sent.
    const bool valid = !*c.nameError && !*c.emailError;
    EXPECT_EQ(sent.size(), valid ? 1u : 0u);
    EXPECT_EQ(stateChanges, valid ? 1 : 0);
}

// The contact's address is refused even with blanks around it, so it is trimmed before it is
// compared. The same address in other letter case is accepted, so the comparison is
// case-sensitive.
const ShareCase shareCases[] = {
    {"BothEmpty", "", "", "Name is required", "Email is required"},
    {"NameOfBlanks", "   ", "ada@example.com", "Name is required", ""},
    {"Malformed", "Ada", "ada@@example.com", "", "Please enter a valid email address"},
    {"AContactsAddress", "Ada", " bob@example.com ", "", "Your email cannot be one of your contacts"},
    {"AContactsAddressInOtherCase", "Ada", "Bob@Example.com", "", ""},
};
INSTANTIATE_TEST_SUITE_P(Cases, SharePresenterInputs, ::testing::ValuesIn(shareCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SharePresenterTest, SendsACopyWithTheTrimmedNameAndAddress)
{
    // With no contact list there is nothing to compare against, so the address refused in the
    // table above goes through here.
    presenter.setContacts(nullptr);
    presenter.saveUserInfo("  Ada L ", " bob@example.com\t");
    ASSERT_EQ(sent.size(), 1u);
    // The user sent is another object than the one set, with its id and password kept and the new
    // name and address filled in.
    EXPECT_NE(sent[0], user);
    EXPECT_EQ(sent[0]->id(), "u1");
    EXPECT_EQ(sent[0]->password(), "kept");
    EXPECT_EQ(sent[0]->name(), "Ada L");
    EXPECT_EQ(sent[0]->email(), "bob@example.com");

    events::UserStateEvent stored(events::UserStateEvent::UPDATE_RESULT);
    app.dispatchEvent(stored);
    // The first change came when the save was sent, the second with the stored result.
    EXPECT_EQ(stateChanges, 2);
}

TEST(NotificationsMainPresenter, ShowsTheListOrTheHelpOnceTheStoreIsRead)
{
    platform::events::EventDispatcher app;
    NotificationsMainPresenter presenter{app};
    int changes = 0;
    auto heard = presenter.listen(NotificationsMainPresenter::ITEMS_CHANGED,
                                  [&changes](platform::events::Event&) { ++changes; });
    using Items = NotificationsMainPresenter::Items;
    // Null stands for a store not read yet and shows neither view; an empty list shows the help,
    // and a list with one entry shows itself.
    struct
    {
        std::shared_ptr<Items> items;
        bool list;
        bool help;
    } cases[] = {
        {nullptr, false, false},
        {std::make_shared<Items>(), false, true},
        {std::make_shared<Items>(
             std::vector<std::shared_ptr<model::Notification>>{std::make_shared<model::Notification>()}),
         true, false},
    };
    for (const auto& c : cases) {
        presenter.setItems(c.items);
        EXPECT_EQ(presenter.showList(), c.list);
        EXPECT_EQ(presenter.showInlineHelp(), c.help);
    }
    // Three assignments give three announcements, the one with null included.
    EXPECT_EQ(changes, 3);

    testing::Journal journal;
    journal.hearRequests(app, {events::NavigationEvent::GO_BACK});
    presenter.goBack();
    EXPECT_EQ(journal.lines, Lines{"GO_BACK"});
}

TEST(PreferencesMainPresenter, RemembersTheContentAndOpensHelpInTheBrowser)
{
    platform::events::EventDispatcher app;
    PreferencesMainPresenter presenter{app};
    testing::Journal journal;
    journal.hearRequests(app, {events::NavigationEvent::GO_TO, events::NavigationEvent::GO_BACK});
    journal.hearAnnouncements(
        presenter, {PreferencesMainPresenter::SELECTED_MENU_CHANGED, PreferencesMainPresenter::MENU_ITEMS_CHANGED});
    Lines opened;
    // Called before an address and opener are set, this must do nothing: the list below holds just
    // the one address from the second call.
    presenter.goToHelp();
    presenter.setHelp("https://help.tivora.app/phone/v1/",
                      [&opened](const std::string& address) { opened.push_back(address); });

    EXPECT_EQ(presenter.selectedContent(), "preferences-tivoraSync");
    presenter.goToHelp();
    EXPECT_EQ(opened, Lines{"https://help.tivora.app/phone/v1/"});
    EXPECT_EQ(presenter.selectedContent(), "preferences-tivoraSync");
    // Opening help neither navigates nor announces anything, and the remembered content stays as
    // it was.
    EXPECT_TRUE(journal.lines.empty());

    presenter.goToSection("preferences-about");
    presenter.closePreferences();
    EXPECT_EQ(presenter.selectedContent(), "preferences-about");
    EXPECT_FALSE(presenter.isHelp());
    EXPECT_EQ(presenter.selectedMenu(), 0);
    EXPECT_TRUE(presenter.showLinks());

    // Sharing is offered only while the user is not registered, and both changes announce new menu
    // items.
    presenter.setUserIsRegistered(true);
    EXPECT_FALSE(presenter.showSharing());
    presenter.setUserIsRegistered(false);
    EXPECT_TRUE(presenter.showSharing());
    // The journal keeps the order of events and marks the presenter's own announcements with a
    // tilde. The changed selection is therefore announced before the app is asked to go to the
    // section.
    EXPECT_EQ(journal.lines, (Lines{"~selectedMenuChanged", "GO_TO preferences-about", "GO_BACK", "~menuItemsChanged",
                                    "~menuItemsChanged"}));
}

} // namespace
} // namespace tivora::ui::views
