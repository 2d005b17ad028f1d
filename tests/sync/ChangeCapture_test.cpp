#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/PreferenceEvent.h"
#include "model/vos/Contact.h"
#include "model/vos/Context.h"
#include "model/vos/Project.h"
#include "model/vos/Recurrence.h"
#include "model/vos/RecurrenceDate.h"
#include "model/vos/Tag.h"
#include "model/vos/Task.h"
#include "platform/date/LocalCalendar.h"
#include "support/TimeZone.h"
#include "sync/ChangeCapture.h"
#include "sync/SyncHarness.h"

namespace tivora::sync {
namespace {

namespace pf = platform::fields;
using model::ChangeResult;
using model::TypedValue;
using platform::date::TimePoint;

constexpr const char* UTC = "UTC0";
constexpr const char* JAPAN = "JST-9";
constexpr const char* PACIFIC = "PST8PDT,M3.2.0,M11.1.0";
constexpr const char* CENTRAL_EUROPE = "CET-1CEST,M3.5.0,M10.5.0/3";

TimePoint utc(int year, int month, int day, int hour = 0, int minute = 0)
{
    return platform::date::fromUtcFields({year, month, day, hour, minute, 0, 0});
}

TypedValue date(TimePoint t)
{
    return {pf::FieldType::Date, pf::toValue(platform::date::OptionalDate(t))};
}

// The text forms a change record carries its values in. A day value is the UTC
// midnight of its day, so it reads as that instant in the device's local time.
TEST(ChangeTextTest, ValuesReadAsTheirTextForms)
{
    struct Case
    {
        const char* zone;
        std::optional<TypedValue> value;
        const char* text;
    };
    const Case cases[] = {
        {UTC, date(utc(2025, 3, 11)), "Tue Mar 11 00:00:00 GMT+0000 2025"},
        {JAPAN, date(utc(2025, 3, 11)), "Tue Mar 11 09:00:00 GMT+0900 2025"},
        {PACIFIC, date(utc(2025, 3, 11)), "Mon Mar 10 17:00:00 GMT-0700 2025"},
        {PACIFIC, date(utc(2025, 1, 5)), "Sat Jan 4 16:00:00 GMT-0800 2025"},
        {CENTRAL_EUROPE, date(utc(2025, 3, 11)), "Tue Mar 11 01:00:00 GMT+0100 2025"},
        {CENTRAL_EUROPE, date(utc(2025, 3, 10, 23)), "Tue Mar 11 00:00:00 GMT+0100 2025"},
        {CENTRAL_EUROPE, date(utc(2025, 7, 1)), "Tue Jul 1 02:00:00 GMT+0200 2025"},
        {UTC, TypedValue{pf::FieldType::Date, {}}, "null"},
        {UTC, TypedValue{pf::FieldType::Text, pf::toValue(std::string("Buy milk"))}, "Buy milk"},
        {UTC, TypedValue{pf::FieldType::Text, pf::toValue(std::string())}, ""},
        {UTC, TypedValue{pf::FieldType::Text, {}}, "null"},
        {UTC, TypedValue{pf::FieldType::Boolean, pf::toValue(true)}, "true"},
        {UTC, TypedValue{pf::FieldType::Boolean, pf::toValue(false)}, "false"},
        {UTC, TypedValue{pf::FieldType::Integer, pf::toValue(std::int64_t{3})}, "3"},
        {UTC, TypedValue{pf::FieldType::Integer, pf::toValue(std::int64_t{-12})}, "-12"},
        {UTC, TypedValue{pf::FieldType::Real, pf::toValue(2.5)}, "2.5"},
        {UTC, TypedValue{pf::FieldType::Real, pf::toValue(3.0)}, "3"},
        {UTC, TypedValue{pf::FieldType::Real, pf::toValue(0.1)}, "0.1"},
        {UTC, TypedValue{pf::FieldType::Real, pf::toValue(std::optional<double>())}, "NaN"},
        {UTC, std::nullopt, "null"},
    };
    for (const auto& c : cases) {
        // given the device in the case's time zone
        test::ScopedTimeZone zone(c.zone);
        // when the value is written as change text / then it reads as the case says
        EXPECT_EQ(changeText(c.value), c.text) << c.zone << " -> " << c.text;
    }
}

std::shared_ptr<model::Task> task(const char* id, const char* version, const char* title = "Buy milk")
{
    auto t = std::make_shared<model::Task>();
    t->setId(std::string(id));
    t->setVersion(std::string(version));
    t->setTitle(std::string(title));
    return t;
}

template <typename T> std::shared_ptr<T> named(const char* id, const char* version, const char* name)
{
    auto item = std::make_shared<T>();
    item->setId(std::string(id));
    item->setVersion(std::string(version));
    item->setName(std::string(name));
    return item;
}

ChangeResult change(const char* type, std::shared_ptr<const model::ISyncable> oldItem,
                    std::shared_ptr<const model::ISyncable> newItem)
{
    ChangeResult result(type);
    result.oldItem = std::move(oldItem);
    result.newItem = std::move(newItem);
    return result;
}

class ChangeCaptureTest : public testing::SyncHarness
{};

// Every change result becomes change-log records: one per changed field of an update,
// one with the field "id" for a creation or a deletion. Dates travel as local text
// (the device here is in Japan).
TEST_F(ChangeCaptureTest, ChangesBecomeOneRecordPerChangedField)
{
    struct Case
    {
        const char* name;
        std::function<ChangeResult()> make;
        std::vector<std::string> requests;
    };
    const Case cases[] = {
        {"task created",
         [] { return change(ChangeResult::CREATE, nullptr, task("t1", "v1")); },
         {"ADD TASK/t1/id/CREATE/NULL/v1"}},
        {"task updated",
         [] {
             auto after = task("t1", "v2", "Buy oat milk");
             after->setIsDone(true);
             after->setPriority(3);
             after->setDueDate(utc(2025, 3, 11));
             return change(ChangeResult::UPDATE, task("t1", "v1"), after);
         },
         {"ADD TASK/t1/isDone/UPDATE/true/v2", "ADD TASK/t1/priority/UPDATE/3/v2",
          "ADD TASK/t1/title/UPDATE/Buy oat milk/v2",
          "ADD TASK/t1/dueDate/UPDATE/Tue Mar 11 09:00:00 GMT+0900 2025/v2"}},
        {"task due date removed",
         [] {
             auto before = task("t1", "v1");
             before->setDueDate(utc(2025, 3, 11));
             return change(ChangeResult::UPDATE, before, task("t1", "v2"));
         },
         {"ADD TASK/t1/dueDate/UPDATE/null/v2"}},
        {"task deleted",
         [] { return change(ChangeResult::DELETE, task("t1", "v3"), nullptr); },
         {"ADD TASK/t1/id/DELETE/NULL/v3"}},
        {"project renamed",
         [] {
             return change(ChangeResult::UPDATE, named<model::Project>("p1", "a", "Home"),
                           named<model::Project>("p1", "b", "Garden"));
         },
         {"ADD PROJECT/p1/name/UPDATE/Garden/b"}},
        {"project saved unchanged",
         [] {
             return change(ChangeResult::UPDATE, named<model::Project>("p1", "a", "Home"),
                           named<model::Project>("p1", "b", "Home"));
         },
         {}},
        {"context created",
         [] { return change(ChangeResult::CREATE, nullptr, named<model::Context>("c1", "a", "Errands")); },
         {"ADD CONTEXT/c1/id/CREATE/NULL/a"}},
        {"tag deleted",
         [] { return change(ChangeResult::DELETE, named<model::Tag>("g1", "a", "home"), nullptr); },
         {"ADD TAG/g1/id/DELETE/NULL/a"}},
        {"contact renamed and moved",
         [] {
             auto before = named<model::Contact>("k1", "a", "Grace");
             auto after = named<model::Contact>("k1", "b", "Grace H.");
             after->setEmail(std::string("grace@example.com"));
             return change(ChangeResult::UPDATE, before, after);
         },
         {"ADD CONTACT/k1/name/UPDATE/Grace H./b", "ADD CONTACT/k1/email/UPDATE/grace@example.com/b"}},
        {"rule changed",
         [] {
             auto before = std::make_shared<model::Recurrence>();
             before->setTaskId(std::string("t9"));
             before->setInterval(1);
             auto after = std::make_shared<model::Recurrence>(*before);
             after->setInterval(2);
             after->setVersion(std::string("r2"));
             return change(ChangeResult::UPDATE, before, after);
         },
         {"ADD RECURRENCE/t9/interval/UPDATE/2/r2"}},
        {"occurrence date created",
         [] {
             auto occurrence = std::make_shared<model::RecurrenceDate>(std::string("d1"));
             return change(ChangeResult::CREATE, nullptr, occurrence);
         },
         {"ADD RECURRENCE_DATE/d1/id/CREATE/NULL/"}},
        {"update without the old copy", [] { return change(ChangeResult::UPDATE, nullptr, task("t1", "v2")); }, {}},
    };
    keepLocal();
    test::ScopedTimeZone zone(JAPAN);
    for (const auto& c : cases) {
        changeRequests.clear();
        // given the case's change result / when it is captured
        engine->itemChanged(c.make());
        // then exactly these records go to the account log
        EXPECT_EQ(changeRequests, c.requests) << c.name;
    }
}

// The records of one change share its instant, and they reach the account log.
TEST_F(ChangeCaptureTest, RecordsOfOneChangeShareTheirInstantAndAreStored)
{
    // given a task whose title and flag change
    keepLocal();
    auto after = task("t1", "v2", "Buy oat milk");
    after->setFlag(2);
    // when the change is captured and the log has answered
    engine->itemChanged(change(ChangeResult::UPDATE, task("t1", "v1"), after));
    settle();
    // then both records carry the time of the change and sit in sync_log, in order
    ASSERT_EQ(logged.size(), 2u);
    for (const auto& record : logged) {
        EXPECT_EQ(record->modifiedOn, loop.now());
        EXPECT_EQ(record->userId, std::nullopt);
    }
    EXPECT_EQ(logRows(), (std::vector<std::string>{"TASK/t1/flag/UPDATE/2", "TASK/t1/title/UPDATE/Buy oat milk"}));
    EXPECT_TRUE(logRows("sync_log_share").empty());
}

// A change of a task that is or was shared goes to both logs, record by record, as
// the same record object, and switches the sharing channel on. Nothing else is shared.
struct SharedCase
{
    const char* name;
    std::function<ChangeResult()> make;
    bool shared;
};

std::shared_ptr<model::Task> sharedTask(const char* version, const char* title = "Call the plumber")
{
    auto t = task("t7", version, title);
    t->setIsShared(true);
    return t;
}

const SharedCase sharedCases[] = {
    {"SharedTaskRenamed", [] { return change(ChangeResult::UPDATE, sharedTask("a"), sharedTask("b", "Call")); }, true},
    {"TaskNoLongerShared", [] { return change(ChangeResult::UPDATE, sharedTask("a"), task("t7", "b")); }, true},
    {"TaskSharedNow", [] { return change(ChangeResult::UPDATE, task("t7", "a"), sharedTask("b")); }, true},
    {"SharedTaskCreated", [] { return change(ChangeResult::CREATE, nullptr, sharedTask("a")); }, true},
    {"SharedTaskDeleted", [] { return change(ChangeResult::DELETE, sharedTask("a"), nullptr); }, true},
    {"UnsharedTaskRenamed", [] { return change(ChangeResult::UPDATE, task("t7", "a"), task("t7", "b", "Call")); },
     false},
    {"ProjectRenamed",
     [] {
         return change(ChangeResult::UPDATE, named<model::Project>("p1", "a", "Home"),
                       named<model::Project>("p1", "b", "Garden"));
     },
     false},
};

void PrintTo(const SharedCase& c, std::ostream* os)
{
    *os << c.name;
}

class SharedChangeTest : public testing::SyncHarness, public ::testing::WithParamInterface<SharedCase>
{};

TEST_P(SharedChangeTest, GoesToBothLogsOnlyWhenATaskIsOrWasShared)
{
    // given a user who shares nothing yet
    keepLocal();
    // when the change is captured and the logs have answered
    engine->itemChanged(GetParam().make());
    settle();
    // then each shared record follows its account record at once, as the same object
    ASSERT_FALSE(logged.empty());
    if (GetParam().shared) {
        ASSERT_EQ(changeRequests.size(), 2 * logged.size());
        for (std::size_t i = 0; i < logged.size(); ++i) {
            EXPECT_EQ(changeRequests[2 * i].substr(0, 4), "ADD ");
            EXPECT_EQ(changeRequests[2 * i + 1], "ADD_SHARED " + changeRequests[2 * i].substr(4));
            EXPECT_EQ(loggedShared[i], logged[i]);
        }
        EXPECT_EQ(logRows("sync_log_share"), logRows());
        EXPECT_EQ(storedPreference(data::Preferences::SYNC_SHARE_ENABLED), "1");
    } else {
        EXPECT_TRUE(loggedShared.empty());
        EXPECT_TRUE(logRows("sync_log_share").empty());
        EXPECT_EQ(storedPreference(data::Preferences::SYNC_SHARE_ENABLED), std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, SharedChangeTest, ::testing::ValuesIn(sharedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Sharing already on is not switched on again.
TEST_F(ChangeCaptureTest, SharingAlreadyOnIsLeftAsItIs)
{
    // given a user who shares already
    int saves = 0;
    auto counting = app.listen(events::PreferenceEvent::SAVE, [&](platform::events::Event& event) {
        if (platform::events::as<events::PreferenceEvent>(event).preference->id == "syncShareEnabled")
            ++saves;
    });
    shareWithoutAccount();
    // when two shared tasks change
    engine->itemChanged(change(ChangeResult::UPDATE, sharedTask("a"), sharedTask("b", "Call")));
    engine->itemChanged(change(ChangeResult::CREATE, nullptr, sharedTask("c")));
    settle();
    // then the switch is not written again
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(loggedShared.size(), 2u);
}

} // namespace
} // namespace tivora::sync
