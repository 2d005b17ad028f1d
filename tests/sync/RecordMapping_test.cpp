/*
 * Checks the mapping between model objects and the JSON records that sync exchanges. The helpers
 * build filled objects; the first tests turn them into records, compare these with the protocol's
 * schema and with literal values, and read them back. Further tests feed in malformed, sparse and
 * unknown input to fix what is refused, what falls back to a default and what is ignored. The last
 * test takes the whole way out: database rows are logged, read, turned into push lists and sent to
 * a loopback service, whose stored records are then compared with the rows.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/date/DateText.h"
#include "platform/remote/RemoteClient.h"
#include "support/DatabaseFixture.h"
#include "support/LoopbackSyncService.h"
#include "support/RemoteOutcome.h"
#include "support/SyncRecordSchema.h"
#include "sync/RecordMapping.h"

namespace tivora::sync {
namespace {

using nlohmann::json;
namespace date = platform::date;

// The parse result is dereferenced at once, so the text must be a valid UTC time in ISO form.
date::TimePoint at(const char* iso)
{
    return *date::parseIsoUtc(iso);
}

// Several tests share this task and expect its literal values, so a change here has to be repeated
// there. Most members are filled because a value lost on the way back would otherwise look the
// same as one never set. The done date and the source id stay unset to show how a missing value is
// sent.
std::shared_ptr<model::Task> sampleTask()
{
    auto task = std::make_shared<model::Task>();
    task->setId(std::string("t1"));
    task->setTitle(std::string("Call the plumber"));
    task->setDescription(std::string("Ask about the tap"));
    task->setPriority(3);
    task->setTime(30);
    task->setEnergy(2);
    task->setFlag(1);
    task->setContextId(std::string("c1"));
    task->setProjectId(std::string("p1"));
    task->setAssignedToId(std::string("k1"));
    task->setAssignedOn(at("2025-03-01T08:00:00.000Z"));
    task->setDueDate(at("2025-03-11T00:00:00.000Z"));
    task->setTags(std::string("g1,g2"));
    task->setIsProcessed(true);
    task->setIsShared(true);
    // The milliseconds are not zero, so a mapping that cut the time to whole seconds would show.
    task->setLastModifiedOn(at("2025-03-07T14:05:09.123Z"));
    task->setVersion(std::string("v9"));
    task->setUserId(std::string("u1"));
    task->setCreatedOn(at("2025-03-01T08:00:00.000Z"));
    task->setIsRecurringMaster(true);
    // display values that stay on the device
    task->setProjectName(std::string("Home"));
    task->setSelected(true);
    return task;
}

// A rule has no id of its own here; it is known by its master task's id. The weeks of the year are
// left unset, which a later test relies on when it expects an empty text for them.
std::shared_ptr<model::Recurrence> sampleRule()
{
    auto rule = std::make_shared<model::Recurrence>();
    rule->setTaskId(std::string("t1"));
    rule->setUserId(std::string("u1"));
    rule->setType(std::string("MONTHLY"));
    rule->setFrequency(std::string("MONTHLY"));
    rule->setInterval(2);
    rule->setStartOn(at("2025-03-01T00:00:00.000Z"));
    rule->setEndOnCount(12);
    rule->setStartOnCompletion(true);
    rule->setDaysOfWeekString(std::string("MO,FR:-1"));
    rule->setDaysOfMonthString(std::string("1,15,-1"));
    rule->setMonthsOfYearString(std::string("3,6"));
    rule->setPositionsString(std::string("-1"));
    rule->setVersion(std::string("v9"));
    return rule;
}

// Sets the members that projects, contexts, tags and contacts have in common. The caller adds
// those that belong to one type, such as a contact's email.
template <typename T> std::shared_ptr<T> named(const char* id, const char* name)
{
    auto item = std::make_shared<T>();
    item->setId(std::string(id));
    item->setName(std::string(name));
    item->setUserId(std::string("u1"));
    item->setVersion(std::string("v1"));
    item->setLastModifiedOn(at("2025-03-01T08:00:00.000Z"));
    item->setCreatedOn(at("2025-03-01T08:00:00.000Z"));
    return item;
}

// Reduces a record to its member names, so that a comparison with the schema's names shows both
// missing and surplus members, whatever their order.
std::set<std::string> membersOf(const json& record)
{
    std::set<std::string> out;
    for (const auto& [name, value] : record.items())
        out.insert(name);
    return out;
}

// The kinds are dropped here; the test checks them separately through cleanRecord.
std::set<std::string> membersOf(const test::EntitySchema& schema)
{
    std::set<std::string> out;
    for (const auto& [name, kind] : schema.members)
        out.insert(name);
    return out;
}

// Every entity type goes out with exactly the members the protocol lists, in the
// types it gives, and comes back as an equal object.
TEST(RecordMapping, EveryEntityTypeTravelsWithTheProtocolsMembersBothWays)
{
    auto project = named<model::Project>("p1", "Garden");
    project->setTotalTasks(4);
    auto tag = named<model::Tag>("g1", "errands");
    tag->setTaskCount(2);
    tag->setLastUsed(at("2025-03-06T09:00:00.000Z"));
    auto contact = named<model::Contact>("k1", "Grace");
    contact->setEmail(std::string("grace@example.com"));
    auto date = std::make_shared<model::RecurrenceDate>(std::string("d1"));
    date->setTaskId(std::string("t1"));
    date->setOccurrenceDate(at("2025-03-15T00:00:00.000Z"));

    struct Case
    {
        json record;
        json again; // the record of the object read back from it
    };
    // Goes from object to record to object to record. Comparing the two records spares the model
    // classes an equality of their own. If the record cannot be read back, the second one is a
    // JSON null, so the case fails in the comparison instead of dereferencing an empty pointer.
    auto roundTrip = [](const auto& item) {
        using T = std::remove_cvref_t<decltype(*item)>;
        json record = toRecord(*item);
        auto back = fromRecord<T>(record);
        return Case{record, back ? toRecord(*back) : json()};
    };
    std::vector<std::pair<const char*, Case>> cases = {
        {"TASK", roundTrip(sampleTask())},
        {"PROJECT", roundTrip(project)},
        {"CONTEXT", roundTrip(named<model::Context>("c1", "Home"))},
        {"TAG", roundTrip(tag)},
        {"CONTACT", roundTrip(contact)},
        {"RECURRENCE", roundTrip(sampleRule())},
        {"RECURRENCE_DATE", roundTrip(date)},
    };
    for (const auto& [type, c] : cases) {
        SCOPED_TRACE(type);
        const test::EntitySchema* schema = test::schemaOf(type);
        // The schema is dereferenced below, so a type name the schema table lacks has to end the
        // test here.
        ASSERT_TRUE(schema);
        // The round trip alone would not notice a member that toRecord leaves out, since both
        // records would lack it. Comparing the names with the schema catches that.
        EXPECT_EQ(membersOf(c.record), membersOf(*schema));
        EXPECT_TRUE(test::cleanRecord(*schema, c.record)) << c.record.dump();
        EXPECT_EQ(c.again, c.record);
    }
}

// Compares with literal values because a round trip also succeeds when both directions agree on a
// wrong form.
TEST(RecordMapping, ValuesTakeTheProtocolsForms)
{
    json task = toRecord(*sampleTask());
    EXPECT_EQ(task["dueDate"], "2025-03-11T00:00:00.000Z");
    EXPECT_EQ(task["lastModifiedOn"], "2025-03-07T14:05:09.123Z");
    // Indexing a non-const JSON object yields null for an absent member too. That the member is
    // really present is covered by the schema comparison in the test above.
    EXPECT_EQ(task["doneOn"], nullptr);
    EXPECT_EQ(task["priority"], 3);
    EXPECT_EQ(task["isShared"], true);
    EXPECT_EQ(task["isDone"], false);
    EXPECT_EQ(task["sourceId"], nullptr);
    // The sample task sets projectName and selected, so these two would carry real values if the
    // mapping let them through.
    for (const char* screenOnly : {"projectName", "selected", "recurrence", "tagsArray", "isRecurring", "filedInLabel"})
        EXPECT_FALSE(task.contains(screenOnly)) << screenOnly;

    // a rule sends its lists as their text forms only
    json rule = toRecord(*sampleRule());
    EXPECT_EQ(rule["daysOfWeekString"], "MO,FR:-1");
    EXPECT_EQ(rule["daysOfMonthString"], "1,15,-1");
    // The sample rule never sets this list. An unset list text goes out as an empty text, whereas
    // the task's unset source id above goes out as null.
    EXPECT_EQ(rule["weeksOfYearString"], "");
    EXPECT_FALSE(rule.contains("daysOfMonth") || rule.contains("daysOfWeek") || rule.contains("localStartOn"));

    // the change-log value keeps its stored text form
    model::ChangeLog change;
    change.id = "r1";
    change.entityType = "TASK";
    change.entityId = "t1";
    change.field = "dueDate";
    // This is the same moment as 2025-03-11T00:00:00.000Z, one hour ahead in local time. It must
    // go out letter for letter, while modifiedOn, a real time point, is written in the ISO form.
    change.value = "Tue Mar 11 01:00:00 GMT+0100 2025";
    change.modifiedOn = at("2025-03-07T14:06:00.000Z");
    change.action = "UPDATE";
    change.version = "v9";
    // The whole object is compared, so a surplus member fails as well. isBackup and userId were
    // not set above and show their defaults, false and null.
    EXPECT_EQ(toRecord(change), (json{{"id", "r1"},
                                      {"entityType", "TASK"},
                                      {"entityId", "t1"},
                                      {"field", "dueDate"},
                                      {"value", "Tue Mar 11 01:00:00 GMT+0100 2025"},
                                      {"modifiedOn", "2025-03-07T14:06:00.000Z"},
                                      {"action", "UPDATE"},
                                      {"isBackup", false},
                                      {"userId", nullptr},
                                      {"version", "v9"}}));
}

// A pulled record is checked whole: one that fails is left out and reported by its
// member, and nothing of it is taken.
TEST(RecordMapping, MalformedRecordsAreRejectedWhole)
{
    const json good = toRecord(*sampleTask());
    // Copies the good record and replaces one member, so a rejection can only come from that
    // member.
    auto with = [&](const char* member, json value) {
        json record = good;
        record[member] = std::move(value);
        return record;
    };
    // Most members may be absent, as the next test shows, but a task without its id is refused.
    json withoutId = good;
    withoutId.erase("id");
    struct Case
    {
        const char* name;
        json record;
        const char* member; // named in the reason; null when the record as a whole is wrong
    };
    // The values sit just outside a rule where there is a limit: the notes are one byte too long,
    // and 1 << 40 does not fit 32 bits. The numeric date is the sample's own due date in
    // milliseconds, refused because only the ISO text form counts. The first case wraps a good
    // record in an array, which is not unwrapped.
    const Case cases[] = {
        {"not an object", json::array({good}), nullptr},
        {"no id", withoutId, "id"},
        {"empty id", with("id", ""), "id"},
        {"id of 65 characters", with("id", std::string(65, 'a')), "id"},
        {"id as a number", with("id", 7), "id"},
        {"reference of 65 characters", with("projectId", std::string(65, 'p')), "projectId"},
        {"title as a number", with("title", 5), "title"},
        {"notes beyond the size limit", with("description", std::string(maxTextBytes + 1, 'n')), "description"},
        {"negative priority", with("priority", -1), "priority"},
        {"priority with a fraction", with("priority", 2.5), "priority"},
        {"priority beyond 32 bits", with("priority", 1LL << 40), "priority"},
        {"flag as text", with("isDone", "true"), "isDone"},
        {"flag as a number", with("isDone", 1), "isDone"},
        {"date without time", with("dueDate", "2025-03-11"), "dueDate"},
        {"date in local time", with("dueDate", "Tue Mar 11 00:00:00 GMT+0100 2025"), "dueDate"},
        {"date as a number", with("dueDate", 1741651200000LL), "dueDate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so a reason left by the case before cannot satisfy the
        // checks.
        RecordRejection why;
        EXPECT_FALSE(fromRecord<model::Task>(c.record, &why));
        EXPECT_EQ(why.entityType, "TASK");
        if (c.member) {
            // The quotes are part of the search, so "id" is not found inside a longer name such as
            // "projectId".
            EXPECT_NE(why.reason.find(std::string("\"") + c.member + "\""), std::string::npos) << why.reason;
        }
        // the reason never repeats the value
        EXPECT_EQ(why.reason.find("nnnnnnnn"), std::string::npos);
    }

    // a list keeps the good records in order and names the bad one
    json list = json::array({good, with("priority", -1), with("id", "t2")});
    // The second record is refused for its priority and shares the id t1 with the first. The
    // result is t1 and t2 as items and one rejection that names t1, so a refused record does not
    // take a good one with the same id along.
    MappedRecords<model::Task> mapped = fromRecords<model::Task>(list);
    ASSERT_EQ(mapped.items.size(), 2u);
    EXPECT_EQ(mapped.items[0]->id(), "t1");
    EXPECT_EQ(mapped.items[1]->id(), "t2");
    ASSERT_EQ(mapped.rejected.size(), 1u);
    EXPECT_EQ(mapped.rejected[0].id, "t1");
    // Something other than a list gives a single rejection for the whole value.
    EXPECT_EQ(fromRecords<model::Task>(json::object()).rejected.size(), 1u);
}

// Members may be missing or null: texts and dates then hold no value, numbers and
// flags keep their defaults, and members the app does not know are ignored.
TEST(RecordMapping, MissingAndUnknownMembers)
{
    // A rule needs no more than its task id here. The null frequency and the absent start hold no
    // value, and the absent interval stays at 1.
    auto rule = fromRecord<model::Recurrence>(json{{"taskId", "t1"}, {"frequency", nullptr}, {"weekStartDay", "MO"}});
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->taskId(), "t1");
    EXPECT_FALSE(rule->frequency());
    EXPECT_EQ(rule->interval(), 1);
    EXPECT_FALSE(rule->startOn());

    // projectName is a display value and no protocol member, so the number under it is ignored. A
    // protocol text such as the title would have the record refused for it.
    auto task = fromRecord<model::Task>(json{{"id", "t1"}, {"title", nullptr}, {"projectName", 3}});
    ASSERT_TRUE(task);
    EXPECT_FALSE(task->title());
    EXPECT_TRUE(task->isDirty());
    EXPECT_EQ(task->projectName(), "");
}

TEST(RecordMapping, IdentifierListsKeepOnlyIdentifiers)
{
    std::size_t skipped = 0;
    // The number, the empty text, the text of 65 characters and the null are skipped, which makes
    // four; g4 and g5 stay in their order.
    auto ids = identifiersOf(json::array({"g4", 5, "", std::string(65, 'x'), "g5", nullptr}), &skipped);
    EXPECT_EQ(ids, (std::vector<std::string>{"g4", "g5"}));
    EXPECT_EQ(skipped, 4u);
    EXPECT_TRUE(identifiersOf(json()).empty());
    // A bare text is not a list and counts as one skipped entry. The counter goes from 4 to 1, so
    // each call sets it anew instead of adding to it.
    identifiersOf(json("g4"), &skipped);
    EXPECT_EQ(skipped, 1u);
}

// What the change log reads goes out as a push the reference service applies whole.
class RecordMappingPushTest : public test::DatabaseFixture
{};

TEST_F(RecordMappingPushTest, ReadLogPushesToTheServiceAsItWasStored)
{
    // given a repeating task with its rule and project, created here and logged
    exec("INSERT INTO project (id, name, createdOn, lastModifiedOn, version, userId) VALUES "
         "('p1', 'Garden', 100, 100, 'pv', 'u1');"
         "INSERT INTO task (id, title, projectId, dueDate, isRecurringMaster, lastModifiedOn, createdOn, version, "
         "userId) VALUES ('t1', 'Water the plants', 'p1', 1741651200000, 1, 200, 200, 'tv', 'u1');"
         "INSERT INTO recurrence (taskId, type, frequency, interval, daysOfMonth, userId) VALUES "
         "('t1', 'MONTHLY', 'MONTHLY', 1, '1,15', 'u1');"
         "INSERT INTO user (id, email) VALUES ('u1', 'ada@example.com');");
    Syncing store(service());
    // Creates the change-log records for the rows inserted directly above, which went into the
    // tables without passing any manager.
    store.makeBackup();
    settle();
    LogRecords read;
    store.retrieveLog().addResponder([&](const LogRecords& records) { read = records; });
    // The responder fills `read` while the loop settles, so the log can be checked only after
    // this.
    settle();
    ASSERT_EQ(read.log.size(), 3u);

    // when it is pushed as the signed-in user
    test::LoopbackSyncService sync;
    ASSERT_TRUE(sync.isRunning());
    std::string account = sync.addAccount("ada@example.com", "pw", "Ada");
    platform::remote::RemoteClient client(loop, sync.baseAddress());
    model::User user;
    user.setId(std::string("u1"));
    user.setEmail(std::string("ada@example.com"));
    user.setPassword(std::string("pw"));
    // The device knows the user as u1, the service by the account id it handed out. The lookups
    // below therefore use the account, not u1.
    user.setRegisteredUserId(account);
    json body = toPushLists(read);
    // toPushLists gives only the lists; the push also needs the credentials of the user it is made
    // for.
    body["user"] = credentialsOf(user);
    auto outcome = test::awaitAnswer(loop, client.call("push", body));

    // then the service applied all of it and holds the records as they were stored
    ASSERT_TRUE(outcome.result) << outcome.fault->message;
    EXPECT_EQ((*outcome.result)["status"], "1");
    EXPECT_EQ((*outcome.result)["rejected"], json::array());
    auto task = sync.record(account, "TASK", "t1");
    ASSERT_TRUE(task);
    EXPECT_EQ((*task)["title"], "Water the plants");
    // The row holds 1741651200000 milliseconds, which is this moment in the protocol's form.
    EXPECT_EQ((*task)["dueDate"], "2025-03-11T00:00:00.000Z");
    auto rule = sync.record(account, "RECURRENCE", "t1");
    ASSERT_TRUE(rule);
    EXPECT_EQ((*rule)["daysOfMonthString"], "1,15");
    // The rule's row was inserted without a version. The record carries tv, the version of its
    // master task, and not the project's pv.
    EXPECT_EQ((*rule)["version"], "tv");
    EXPECT_TRUE(sync.record(account, "PROJECT", "p1"));
    // The size counts the members of the push body, not the records in them.
    EXPECT_EQ(toPushLists(read, true).size(), 4u);
}

} // namespace
} // namespace tivora::sync
