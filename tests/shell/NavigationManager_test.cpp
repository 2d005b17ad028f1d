#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/NavigationEvent.h"
#include "model/vos/Context.h"
#include "model/vos/Project.h"
#include "model/vos/Tag.h"
#include "platform/date/LocalCalendar.h"
#include "platform/loop/ManualRunLoop.h"
#include "platform/sql/Row.h"
#include "shell/Heard.h"
#include "shell/NavigationManager.h"
#include "ui/model/FutureDate.h"

namespace tivora::shell {
namespace {

using events::NavigationEvent;
using platform::date::CalendarFields;
using platform::date::TimePoint;
using Texts = std::vector<std::string>;

TimePoint local(int year, int month, int day, int hour = 0, int minute = 0)
{
    return platform::date::fromLocalFields(CalendarFields{year, month, day, hour, minute});
}

// A counter answer as the counter query gives it: "normal" and, when given, "alert",
// each one row with its total; a negative number leaves the key's rows empty.
data::KeyedResult answer(std::int64_t total, std::optional<std::int64_t> alert = std::nullopt)
{
    auto rows = [](std::int64_t value) {
        std::vector<platform::sql::Row> out;
        if (value >= 0)
            out.push_back(platform::sql::Row{{"total", platform::fields::Value{value}}});
        return out;
    };
    data::KeyedResult result;
    result.entries["normal"] = rows(total);
    if (alert)
        result.entries["alert"] = rows(*alert);
    return result;
}

std::shared_ptr<ui::Section> section(const char* id, std::any item = {})
{
    return std::make_shared<ui::Section>(std::string(id), std::move(item));
}

// The menu model of a Saturday afternoon, its requests and own announcements heard, with
// a style sheet that declares a picture for every selector but the Future icon's.
class NavigationManagerTest : public ::testing::Test
{
protected:
    NavigationManagerTest()
        : assets([this](const std::string& selector) -> std::optional<ui::ImageClassRef> {
              lookedUp.push_back(selector);
              if (selector == ".iconMenuFuture")
                  return std::nullopt;
              return ui::ImageClassRef("picture of " + selector);
          })
    {}

    NavigationManager& menu() { return *menu_; }
    ui::MenuItem& row(const std::string& key) { return *menu().menuItemsDictionary().at(key); }
    // Counts the row's "countChanged" from now on.
    int& countChanges(const std::string& key)
    {
        auto& changes = changeCounts.emplace_back(std::make_unique<int>(0));
        int* count = changes.get();
        subscriptions.push_back(
            row(key).listen(ui::MenuItem::COUNT_CHANGED, [count](platform::events::Event&) { ++*count; }));
        return *count;
    }
    std::vector<std::shared_ptr<ui::FutureDate>> requestedDays() const
    {
        std::vector<std::shared_ptr<ui::FutureDate>> days;
        for (const auto& entry : requests.entries)
            days.push_back(entry.section->futureDate());
        return days;
    }

    platform::loop::ManualRunLoop loop{local(2025, 3, 8, 15, 30)};
    platform::events::EventDispatcher app;
    Texts lookedUp;
    CSSEmbeddedAsset assets;
    std::unique_ptr<NavigationManager> menu_ = std::make_unique<NavigationManager>(app, assets);
    testing::Heard requests{app, {NavigationEvent::GET_STATS}};
    testing::Heard announced{*menu_,
                             {NavigationBaseManager::TODAY_COUNTER_CHANGED, NavigationBaseManager::DATES_CHANGED,
                              NavigationBaseManager::CONTEXT_ITEMS_CHANGED, NavigationBaseManager::TAG_ITEMS_CHANGED,
                              NavigationBaseManager::PROJECT_ITEMS_CHANGED}};
    std::vector<std::unique_ptr<int>> changeCounts;
    std::vector<platform::events::Subscription> subscriptions;
};

// The main menu's thirteen rows in order, each under the key its counters come by, each
// with the icon its selector declares; the counters all start at 0.
TEST_F(NavigationManagerTest, BuildsTheMainRows)
{
    Texts rows;
    for (const auto& item : *menu().menuItems())
        rows.push_back(item->id() + " " + item->label() + " " + item->type().value_or("-") + " " +
                       (item->icon() ? item->icon()->assetName() : "no icon") + " " + std::to_string(item->count()) +
                       "/" + std::to_string(item->countAlert()));
    EXPECT_EQ(rows,
              (Texts{"inbox INBOX - picture of .iconMenuInbox 0/0", "today TODAY - picture of .iconMenuToday 0/0",
                     "next NEXT - picture of .iconMenuNext 0/0", "future FUTURE - no icon 0/0",
                     "waiting WAITING - picture of .iconMenuWaiting 0/0",
                     "menu-projects PROJECTS - picture of .iconMenuProjects 0/0",
                     "menu-contexts CONTEXTS - picture of .iconMenuContexts 0/0",
                     "menu-tags TAGS - picture of .iconMenuTags 0/0",
                     "notifications NOTIFICATIONS notifications picture of .iconMenuNotifications 0/0",
                     "archives ARCHIVES - picture of .iconMenuArchives 0/0",
                     "backburner BACKBURNER - picture of .iconMenuBackBurner 0/0",
                     "trash TRASH - picture of .iconMenuTrash 0/0", "search SEARCH - picture of .iconMenuSearch 0/0"}));
    for (const char* key : {"inbox", "today", "next", "future", "waiting", "projects", "contexts", "tags",
                            "notifications", "archives", "backburner", "trash", "search"})
        EXPECT_EQ(menu().menuItemsDictionary().count(key), 1u) << key;
    EXPECT_EQ(menu().menuItemsDictionary().size(), 13u);
    EXPECT_EQ(row("projects").id(), "menu-projects");
}

// How one answer sets a row: the plain counter is the total less the alert part, never
// below 0; a section without an alert statement has alert 0; an answer that changes
// nothing announces nothing on the row; every answer for "today" tells the menu.
TEST_F(NavigationManagerTest, AnswersSetTheRowsCounters)
{
    struct Case
    {
        const char* name;
        const char* section;
        data::KeyedResult answer;
        std::uint32_t count;
        std::uint32_t alert;
        int rowChanges;
        int todayAnnouncements;
    };
    const Case cases[] = {
        {"today with overdue tasks", "today", answer(7, 2), 5, 2, 1, 1},
        {"more overdue than open", "waiting", answer(3, 5), 0, 5, 1, 0},
        {"no alert statement", "inbox", answer(4), 4, 0, 1, 0},
        {"no rows", "next", answer(-1), 0, 0, 0, 0},
        {"an empty alert", "tags", answer(6, -1), 6, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        menu_ = std::make_unique<NavigationManager>(app, assets);
        testing::Heard today{*menu_, {NavigationBaseManager::TODAY_COUNTER_CHANGED}};
        int& changes = countChanges(c.section);

        menu().setMenuStats(section(c.section), c.answer);

        EXPECT_EQ(row(c.section).count(), c.count);
        EXPECT_EQ(row(c.section).countAlert(), c.alert);
        EXPECT_EQ(changes, c.rowChanges);
        EXPECT_EQ(static_cast<int>(today.entries.size()), c.todayAnnouncements);
    }
    EXPECT_EQ(menu().todayAlertCount(), 0u);
}

TEST_F(NavigationManagerTest, TodayTellsTheMenuEvenWhenNothingChanged)
{
    menu().setMenuStats(section("today"), answer(7, 2));
    int& changes = countChanges("today");
    announced.entries.clear();

    menu().setMenuStats(section("today"), answer(7, 2));

    EXPECT_EQ(changes, 0);
    EXPECT_EQ(announced.types(), (Texts{NavigationBaseManager::TODAY_COUNTER_CHANGED}));
    EXPECT_EQ(menu().todayAlertCount(), 2u);
    EXPECT_EQ(menu().answerCount(), 2u);
}

// Answers that name no row or cell change nothing: "repeating" has no row, a day
// before the strip exists or outside it has no cell, an answer without its "normal"
// rows has nothing to say.
TEST_F(NavigationManagerTest, AnswersForNothingChangeNothing)
{
    auto lateDay = ui::FutureDate::makeDay(local(2025, 4, 20));
    menu().setMenuStats(section("future", ui::FutureDate::makeToday(loop.now())), answer(3));
    menu().setMenuStats(section("repeating"), answer(9));
    menu().setMenuStats(section("tags", std::string("t1")), answer(9));
    data::KeyedResult noNormal;
    menu().setMenuStats(section("inbox"), noNormal);
    menu().setMenuStats(nullptr, answer(9));
    const auto strip = menu().futureDateItems();
    menu().setMenuStats(section("future", lateDay), answer(4));

    for (const auto& item : *menu().menuItems())
        EXPECT_EQ(item->count() + item->countAlert(), 0u) << item->id();
    for (const auto& cell : strip->items())
        EXPECT_EQ(cell->count(), 0) << cell->id();
    EXPECT_EQ(strip->find(lateDay->id()), nullptr);
    EXPECT_TRUE(announced.entries.size() == 1 && announced.entries[0].type == NavigationBaseManager::DATES_CHANGED);
}

// The first read of the strip builds it: PAST, TODAY and the ten following calendar
// days, each at its local midnight (across the American change of the clocks too),
// and asks for the twelve counters in strip order. Reading past its end appends days
// and asks for theirs.
TEST_F(NavigationManagerTest, TheFutureStripCountsEveryDayItHolds)
{
    const auto& strip = menu().futureDateItems();

    ASSERT_EQ(strip->length(), 12u);
    EXPECT_EQ(strip->items()[0]->id(), ui::FutureDate::PAST);
    EXPECT_EQ(strip->items()[0]->date(), local(2025, 3, 7));
    EXPECT_EQ(strip->items()[1]->id(), ui::FutureDate::TODAY);
    EXPECT_EQ(strip->items()[1]->date(), local(2025, 3, 8));
    for (int k = 2; k < 12; ++k)
        EXPECT_EQ(strip->items()[k]->date(), local(2025, 3, 7 + k)) << k;
    EXPECT_EQ(announced.types(), (Texts{NavigationBaseManager::DATES_CHANGED}));
    EXPECT_EQ(requestedDays(), strip->items());
    for (const auto& entry : requests.entries)
        EXPECT_EQ(entry.sectionId, "future");
    EXPECT_EQ(menu().futureDateItems(), strip) << "read again, the strip stays";
    EXPECT_EQ(requests.entries.size(), 12u);

    // when a reader asks for the 16th cell
    requests.entries.clear();
    strip->getItemAt(15);
    // then six days are appended and counted
    ASSERT_EQ(strip->length(), 18u);
    EXPECT_EQ(strip->items()[17]->date(), local(2025, 3, 24));
    EXPECT_EQ(requestedDays(),
              (std::vector<std::shared_ptr<ui::FutureDate>>(strip->items().begin() + 12, strip->items().end())));
}

// A day's answer reaches the cell of its id, also when the request came with a day
// object of its own, as the tasks manager's do; no other cell changes.
TEST_F(NavigationManagerTest, DayAnswersReachTheCellOfTheirId)
{
    const auto& strip = menu().futureDateItems();
    auto own = ui::FutureDate::makeDay(local(2025, 3, 11, 9));

    menu().setMenuStats(section("future", own), answer(3));
    menu().setMenuStats(section("future", strip->items()[1]), answer(2, 1));

    for (const auto& cell : strip->items())
        EXPECT_EQ(cell->count(), cell->id() == own->id()               ? 3
                                 : cell->id() == ui::FutureDate::TODAY ? 1
                                                                       : 0)
            << cell->id();
    EXPECT_EQ(own->count(), 0);
}

// The day change builds the strip again from the new day and counts all its cells.
TEST_F(NavigationManagerTest, ADayChangeBuildsTheStripAgain)
{
    const auto before = menu().futureDateItems();
    requests.entries.clear();
    announced.entries.clear();
    loop.setWallClock(local(2025, 3, 9, 0, 0) + std::chrono::milliseconds(10));

    menu().refreshDateStats();

    const auto& strip = menu().futureDateItems();
    ASSERT_NE(strip, before);
    ASSERT_EQ(strip->length(), 12u);
    EXPECT_EQ(strip->items()[0]->date(), local(2025, 3, 8));
    EXPECT_EQ(strip->items()[1]->date(), local(2025, 3, 9));
    EXPECT_EQ(strip->items()[11]->date(), local(2025, 3, 19));
    EXPECT_EQ(announced.types(), (Texts{NavigationBaseManager::DATES_CHANGED}));
    EXPECT_EQ(requestedDays(), strip->items());
    // the old strip grows no more requests
    requests.entries.clear();
    before->getItemAt(20);
    EXPECT_TRUE(requests.entries.empty());
}

template <typename T>
std::shared_ptr<T> grouping(const std::string& id, const std::string& name, int total = 0, int alert = 0)
{
    auto item = std::make_shared<T>();
    item->setId(id);
    item->setName(name);
    item->setTotalTasks(total);
    item->setTotalAlertTasks(alert);
    return item;
}

template <typename T> using Groupings = NavigationBaseManager::Groupings<T>;

Texts rowsOf(const NavigationBaseManager::RowsPtr& rows)
{
    Texts out;
    for (const auto& item : *rows)
        out.push_back(item->id() + " " + item->label() + " " + std::to_string(item->count()) + "/" +
                      std::to_string(item->countAlert()));
    return out;
}

// The context sub-menu follows its list: "@" before each name, the counters from the
// totals; a context added comes last, a renamed one takes its new label (announced
// once), two that stood together both go with their keys, and nothing moves.
TEST_F(NavigationManagerTest, TheContextSubMenuFollowsItsList)
{
    auto contexts = std::make_shared<Groupings<model::Context>>(std::vector<std::shared_ptr<model::Context>>{
        grouping<model::Context>("c1", "Home", 4, 1), grouping<model::Context>("c2", "Office", 2),
        grouping<model::Context>("c3", "Phone"), grouping<model::Context>("c4", "Errands", 1, 3)});

    menu().setContexts(contexts);

    const auto& rows = menu().contextsMenuItems();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rowsOf(rows), (Texts{"c1 @Home 3/1", "c2 @Office 2/0", "c3 @Phone 0/0", "c4 @Errands 0/3"}));
    EXPECT_EQ(announced.types(), (Texts{NavigationBaseManager::CONTEXT_ITEMS_CHANGED}));
    EXPECT_EQ(menu().menuItemsDictionary().count("context_c2"), 1u);

    // when a new list arrives with one more at its top, one renamed and the two that stood
    // together gone
    int labelChanges = 0;
    auto watchLabel =
        row("context_c1").listen(ui::MenuItem::LABEL_CHANGED, [&](platform::events::Event&) { ++labelChanges; });
    auto created = std::make_shared<model::Context>();
    created->setId("c5");
    created->setName("Garage");
    auto reloaded = std::make_shared<Groupings<model::Context>>(std::vector<std::shared_ptr<model::Context>>{
        created, grouping<model::Context>("c1", "House", 5, 1), grouping<model::Context>("c4", "Errands", 1, 3)});
    menu().setContexts(reloaded);
    // then
    EXPECT_EQ(menu().contextsMenuItems(), rows) << "the sub-menu stays the same object";
    EXPECT_EQ(rowsOf(rows), (Texts{"c1 @House 4/1", "c4 @Errands 0/3", "c5 @Garage 0/0"}));
    EXPECT_EQ(labelChanges, 1);
    EXPECT_EQ(menu().menuItemsDictionary().count("context_c2") + menu().menuItemsDictionary().count("context_c3"), 0u);
    EXPECT_EQ(menu().menuItemsDictionary().count("context_c5"), 1u);

    // when the list itself changes: it is followed, the one before is not
    reloaded->addItem(grouping<model::Context>("c6", "Car"));
    contexts->addItem(grouping<model::Context>("c7", "Old"));
    EXPECT_EQ(rowsOf(rows), (Texts{"c1 @House 4/1", "c4 @Errands 0/3", "c5 @Garage 0/0", "c6 @Car 0/0"}));
    reloaded->removeItemAt(0);
    EXPECT_EQ(rowsOf(rows), (Texts{"c1 @House 4/1", "c4 @Errands 0/3", "c6 @Car 0/0"}));
}

// The project sub-menu changes only with a new list or a reset; the tag sub-menu also
// when its handler is called. None of the lists is kept alive by the model, and a list
// set to none leaves the sub-menu as it is.
TEST_F(NavigationManagerTest, SubMenusFollowNewListsAndResets)
{
    auto projects = std::make_shared<Groupings<model::Project>>(
        std::vector<std::shared_ptr<model::Project>>{grouping<model::Project>("p1", "Garden", 3, 1)});
    auto tags = std::make_shared<Groupings<model::Tag>>(
        std::vector<std::shared_ptr<model::Tag>>{grouping<model::Tag>("t1", "urgent", 2)});
    menu().setProjects(projects);
    menu().setTags(tags);
    const auto& projectRows = menu().projectsMenuItems();
    const auto& tagRows = menu().tagsMenuItems();
    EXPECT_EQ(rowsOf(projectRows), (Texts{"p1 Garden 2/1"}));
    EXPECT_EQ(rowsOf(tagRows), (Texts{"t1 urgent 2/0"}));
    EXPECT_EQ(projects.use_count(), 1);
    EXPECT_EQ(tags.use_count(), 1);

    // a project added to the list waits for the next reset
    projects->addItem(grouping<model::Project>("p2", "Taxes", 1));
    projects->getItemAt(0)->setName("Yard");
    EXPECT_EQ(rowsOf(projectRows), (Texts{"p1 Garden 2/1"}));
    menu().resetMenu();
    EXPECT_EQ(rowsOf(projectRows), (Texts{"p1 Yard 2/1", "p2 Taxes 1/0"}));

    // a tag's new totals show when the handler runs
    tags->getItemAt(0)->setTotalTasks(5);
    menu().tagsChangeHandler();
    EXPECT_EQ(rowsOf(tagRows), (Texts{"t1 urgent 5/0"}));

    // a list set to none changes no sub-menu, and neither does a reset then
    announced.entries.clear();
    menu().setProjects(nullptr);
    EXPECT_EQ(announced.types(), (Texts{NavigationBaseManager::PROJECT_ITEMS_CHANGED}));
    projects->removeItemAt(0);
    menu().resetMenu();
    EXPECT_EQ(rowsOf(projectRows), (Texts{"p1 Yard 2/1", "p2 Taxes 1/0"}));

    // a list gone is as good as none
    tags.reset();
    menu().resetMenu();
    menu().tagsChangeHandler();
    EXPECT_EQ(rowsOf(tagRows), (Texts{"t1 urgent 5/0"}));
}

Texts settingIds(const NavigationBaseManager::SettingsPtr& entries)
{
    Texts out;
    for (const auto& entry : *entries)
        out.push_back(entry.id);
    return out;
}

// A registered user shares through the account: the Sharing entry goes once, however
// often that is said, and comes back second when the user is no longer registered.
TEST_F(NavigationManagerTest, SharingIsOfferedOnlyWithoutAnAccount)
{
    const auto entries = menu().settingsMenuItems();
    ASSERT_EQ(settingIds(entries),
              (Texts{"preferences-tivoraSync", "preferences-share", "preferences-help", "preferences-about"}));
    EXPECT_EQ(entries->getItemAt(1),
              (SettingsMenuItem{"preferences-share", "Sharing", "Name and email used for sharing"}));
    testing::Heard heard{*menu_, {NavigationBaseManager::SETTINGS_ITEMS_CHANGED}};

    menu().setUserIsRegistered(true);
    menu().setUserIsRegistered(true);
    EXPECT_EQ(settingIds(entries), (Texts{"preferences-tivoraSync", "preferences-help", "preferences-about"}));
    menu().setUserIsRegistered(false);
    menu().setUserIsRegistered(false);
    EXPECT_EQ(settingIds(entries),
              (Texts{"preferences-tivoraSync", "preferences-share", "preferences-help", "preferences-about"}));
    EXPECT_EQ(menu().settingsMenuItems(), entries);
    EXPECT_TRUE(heard.entries.empty());

    // with a single entry there is nothing to do
    menu().setSettingsMenuItems(std::make_shared<NavigationBaseManager::SettingsList>(
        std::vector<SettingsMenuItem>{{"preferences-about", "About", "Give credit where the credit is due"}}));
    menu().setUserIsRegistered(false);
    EXPECT_EQ(settingIds(menu().settingsMenuItems()), (Texts{"preferences-about"}));
}

// Each selector is read from the style sheet once; one it declares no picture for is
// read again.
TEST_F(NavigationManagerTest, PicturesAreLookedUpOnce)
{
    lookedUp.clear();

    auto first = assets.getAsset("pickerIconToday");
    auto second = assets.getAsset("pickerIconToday");
    assets.getAsset("iconMenuFuture");
    assets.getAsset("iconMenuFuture");

    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(lookedUp, (Texts{".pickerIconToday", ".iconMenuFuture", ".iconMenuFuture"}));
    EXPECT_FALSE(CSSEmbeddedAsset().getAsset("iconMenuInbox")) << "without a style sheet, no pictures";
}

} // namespace
} // namespace tivora::shell
