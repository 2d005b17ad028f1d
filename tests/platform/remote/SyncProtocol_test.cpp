// The loopback service against docs/sync-protocol.md, through the real client: the
// rules the app relies on hold for the service its other tests talk to.
#include <gtest/gtest.h>

#include "platform/date/DateText.h"
#include "platform/loop/ManualRunLoop.h"
#include "platform/remote/RemoteClient.h"
#include "support/LoopbackSyncService.h"
#include "support/RemoteOutcome.h"

namespace tivora::platform::remote {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// Ada's credentials as the fixture uses them: this password opens her account on the service, and
// user() sends it unless a test passes another secret.
constexpr const char* password = "correct horse battery";
constexpr const char* deviceUser = "4f9c2d6e-0b1a-4c55-9a9e-3d2f8e1b7a10";

// Every change-log row has an id of its own, as the app's do.
json create(const std::string& type, const std::string& id)
{
    // The counter is shared by the whole test process and never goes back, so a row's number
    // depends on which tests ran before. No expectation may name a row id.
    static int rows = 0;
    return json{{"id", "row-" + std::to_string(++rows)},
                {"entityType", type},
                {"entityId", id},
                {"field", "id"},
                {"value", nullptr},
                {"action", "CREATE"},
                {"isBackup", false},
                {"userId", nullptr},
                {"version", "v1"},
                {"modifiedOn", "2025-03-07T14:00:00.000Z"}};
}

// Starts from create(), so the row draws a fresh id of its own, then overwrites what makes it an
// update. The default version differs from the v1 of a new record, which lets a test see that an
// applied update also moved the version on.
json update(const std::string& type, const std::string& id, const std::string& field, json value,
            const std::string& version = "v2")
{
    json change = create(type, id);
    change["action"] = "UPDATE";
    change["field"] = field;
    change["value"] = std::move(value);
    change["version"] = version;
    return change;
}

// The field stays "id" and the value null, as create() left them; the action alone makes the row a
// deletion.
json remove(const std::string& type, const std::string& id)
{
    json change = create(type, id);
    change["action"] = "DELETE";
    return change;
}

json project(const std::string& id, const std::string& name, const std::string& version = "v1")
{
    return json{{"id", id},          {"userId", deviceUser}, {"createdOn", "2025-03-01T08:00:00.000Z"},
                {"name", name},      {"isDirty", true},      {"lastModifiedOn", "2025-03-01T08:00:00.000Z"},
                {"version", version}};
}

// The task starts with a project, a priority of 1 and isDone false, so that an update to null, 7
// or true is visible as a change. The project p1 need not exist on the service.
json task(const std::string& id, const std::string& title)
{
    return json{{"id", id},        {"title", title},       {"priority", 1},
                {"isDone", false}, {"projectId", "p1"},    {"dueDate", nullptr},
                {"version", "v1"}, {"userId", deviceUser}, {"lastModifiedOn", "2025-03-01T08:00:00.000Z"}};
}

class SyncProtocolTest : public testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so a service that did not start shows
    // up once and not as a string of failed calls. The members, accountId and client among them,
    // are already built by then.
    void SetUp() override { ASSERT_TRUE(service.isRunning()); }

    // Credentials are judged together: email and password must fit, and registeredUserId must be
    // the id the service gave that same account. The id is the app's own user id and differs from
    // the account's.
    json user(const std::string& secret = password) const
    {
        return json{
            {"id", deviceUser}, {"email", "ada@example.com"}, {"password", secret}, {"registeredUserId", accountId}};
    }
    // Runs the loop until the call is answered. A refusal such as status "0" comes back as an
    // ordinary answer for the test to inspect; only a fault fails the test here. The empty object
    // returned then gives null for a missing key, so later expectations fail instead of crashing.
    json send(const std::string& operation, const json& arguments)
    {
        auto outcome = test::awaitAnswer(loop, client.call(operation, arguments));
        if (!outcome.result) {
            ADD_FAILURE() << operation << ": " << outcome.fault->code << " " << outcome.fault->message;
            return json::object();
        }
        return *outcome.result;
    }
    // Sends one chunk: the log rows in the given order, plus the full records that its creations
    // refer to by id.
    json push(json log, json lists = json::object())
    {
        json chunk{{"user", user()}, {"log", std::move(log)}};
        // Each list goes out even when empty, and a list under a key not named here would be left
        // out of the chunk without notice. The push says "recurrence" where the pull answers
        // "recurrences".
        for (const char* key : {"tasks", "projects", "contexts", "tags", "contacts", "recurrence", "recurrenceDates"})
            chunk[key] = lists.contains(key) ? lists[key] : json::array();
        return send("push", chunk);
    }
    json pull(date::TimePoint since) { return send("pull", json{{"user", user()}, {"since", date::toIsoUtc(since)}}); }
    json fetch(const std::string& type, const json& ids)
    {
        return send("fetch", json{{"user", user()}, {"entityType", type}, {"ids", ids}});
    }
    // Keeps the order in which the service reported the records, which the tests compare as well.
    // An answer without a "rejected" list gives no codes.
    std::vector<std::string> rejectedCodes(const json& answer) const
    {
        std::vector<std::string> codes;
        for (const auto& rejected : answer.value("rejected", json::array()))
            codes.push_back(rejected["code"]);
        return codes;
    }

    // The order of these members matters: accountId, client and start are initialised from the
    // service, and the client also needs the loop. Destruction runs backwards, so the client goes
    // before the service and the loop it uses.
    loop::ManualRunLoop loop;
    test::LoopbackSyncService service;
    std::string accountId = service.addAccount("ada@example.com", password, "Ada Lovelace");
    RemoteClient client{loop, service.baseAddress(), HttpOptions{5000ms, 2000ms, 1 << 20}};
    // The earliest instant a test's own records can carry. The tests count on the service's clock
    // standing still between calls to advanceClock, so times can be compared exactly.
    date::TimePoint start = service.clock();
};

// A push stores what its creations carry and applies the updates in order, each value
// converted from the app's stored text form.
TEST_F(SyncProtocolTest, PushStoresCreationsAndAppliesUpdatesInOrder)
{
    // when a chunk creates a project and a task and changes both
    json answer = push(
        json::array({create("PROJECT", "p1"), update("PROJECT", "p1", "name", "Garden 2"), create("TASK", "t1"),
                     update("TASK", "t1", "dueDate", "Tue Mar 11 01:00:00 GMT+0100 2025"),
                     update("TASK", "t1", "isDone", "true"), update("TASK", "t1", "priority", "7"),
                     update("TASK", "t1", "projectId", "null")}),
        json{{"projects", json::array({project("p1", "Garden")})}, {"tasks", json::array({task("t1", "Buy milk")})}});
    // then everything was applied
    EXPECT_EQ(answer["status"], "1");
    // An empty list, not an absent one, is what a chunk without refusals gets.
    EXPECT_EQ(answer["rejected"], json::array());
    auto stored = service.record(accountId, "PROJECT", "p1");
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["name"], "Garden 2");
    // The record came with v1; the version now is the one its update row carried.
    EXPECT_EQ((*stored)["version"], "v2");
    auto storedTask = service.record(accountId, "TASK", "t1");
    ASSERT_TRUE(storedTask);
    // 01:00 in GMT+0100 is midnight in UTC, so the stored text names the same instant one hour
    // lower on the clock. The lines below check the other conversions: "true" to a boolean, "7" to
    // a number and the text "null" to a real null.
    EXPECT_EQ((*storedTask)["dueDate"], "2025-03-11T00:00:00.000Z");
    EXPECT_EQ((*storedTask)["isDone"], true);
    EXPECT_EQ((*storedTask)["priority"], 7);
    EXPECT_EQ((*storedTask)["projectId"], nullptr);
    // A field without an update row keeps what the creation brought.
    EXPECT_EQ((*storedTask)["title"], "Buy milk");
}

// A chunk whose answer was lost is pushed again; the second time changes nothing,
// so no other device is told of a change that did not happen.
TEST_F(SyncProtocolTest, RepeatedPushChangesNothing)
{
    // Built once and sent twice, so both pushes carry the same row ids. Building the log again
    // would draw new ids and make it a different chunk.
    json log = json::array({create("PROJECT", "p1"), update("PROJECT", "p1", "name", "Garden 2"),
                            update("PROJECT", "p1", "name", "Garden 3", "v3")});
    json lists{{"projects", json::array({project("p1", "Garden")})}};
    push(log, lists);
    auto once = service.record(accountId, "PROJECT", "p1");
    // Moves the clock so that anything the second push stamped would lie at start + 60s or later,
    // where the pull below would find it.
    service.advanceClock(60s);
    json again = push(log, lists);
    EXPECT_EQ(again["status"], "1");
    EXPECT_EQ(service.record(accountId, "PROJECT", "p1"), once);
    // Comparing the record is not enough: applying both updates again would also end at "Garden 3"
    // and v3. An empty pull shows that the project was not marked as changed either.
    EXPECT_EQ(pull(start + 60s)["projects"], json::array());
}

// Joining an account sends every local item as a creation: what the account has, or
// has deleted, wins.
TEST_F(SyncProtocolTest, FullRecordForAKnownOrDeletedIdChangesNothing)
{
    // p1 is live on the account and p2 is a tombstone, the two states in which an incoming
    // creation must lose. The names differ on either side, so an overwrite would show.
    service.putRecord(accountId, "PROJECT", project("p1", "Account name"));
    service.putRecord(accountId, "PROJECT", project("p2", "Deleted elsewhere"));
    service.deleteRecord(accountId, "PROJECT", "p2");
    json answer = push(json::array({create("PROJECT", "p1"), create("PROJECT", "p2")}),
                       json{{"projects", json::array({project("p1", "Device name"), project("p2", "Back again")})}});
    EXPECT_EQ(answer["status"], "1");
    EXPECT_EQ((*service.record(accountId, "PROJECT", "p1"))["name"], "Account name");
    EXPECT_TRUE(service.isDeleted(accountId, "PROJECT", "p2"));
}

// The pull names every id changed at or after `since`, deletions included, and the
// time it answers is the one to ask from next.
TEST_F(SyncProtocolTest, PullListsEveryIdChangedAtOrAfterSince)
{
    // given changes at three moments
    service.putRecord(accountId, "PROJECT", project("p1", "Before"));
    // The changes fall at start, start + 1s and start + 2s, and the pull asks from the middle one.
    // p1 lies before it, p2 exactly on it, p3 and t1 after it.
    service.advanceClock(1s);
    date::TimePoint since = service.clock();
    service.putRecord(accountId, "PROJECT", project("p2", "At since"));
    service.advanceClock(1s);
    service.putRecord(accountId, "PROJECT", project("p3", "Deleted after"));
    // Stored and deleted within the same instant, p3 is still listed, and only once.
    service.deleteRecord(accountId, "PROJECT", "p3");
    service.putRecord(accountId, "TASK", task("t1", "After"));
    // when the app pulls from the middle one
    json answer = pull(since);
    // then it hears of the change at that instant and after, under each type
    EXPECT_EQ(answer["status"], "1");
    // Exact equality works because the clock has not moved since the last advanceClock.
    EXPECT_EQ(answer["serverTime"], date::toIsoUtc(service.clock()));
    EXPECT_EQ(answer["projects"], json::array({"p2", "p3"}));
    EXPECT_EQ(answer["tasks"], json::array({"t1"}));
    // Types without changes are present with an empty list, so a reader need not test for missing
    // keys.
    for (const char* key : {"contexts", "tags", "contacts", "recurrences", "recurrenceDates"})
        EXPECT_EQ(answer[key], json::array()) << key;
    // and a pull from the answered time hears of those changes again, not of nothing
    // that was stored at that very instant
    json next = pull(*date::parseIsoUtc(answer["serverTime"].get<std::string>()));
    // t1 was stored at start + 2s, which is also the answered time. Including that instant means
    // an item may be heard of twice, but a change stored there just after the answer is not
    // missed.
    EXPECT_EQ(next["tasks"], json::array({"t1"}));
    // One millisecond later is past the last change, so this also needs the time text to keep its
    // milliseconds.
    EXPECT_EQ(pull(service.clock() + 1ms)["tasks"], json::array());
}

// A record the service cannot apply is reported in a successful answer; the rest of
// the chunk is applied.
TEST_F(SyncProtocolTest, PushReportsWhatItCannotApplyAndAppliesTheRest)
{
    service.putRecord(accountId, "PROJECT", project("p1", "Garden"));
    service.putRecord(accountId, "TASK", task("t1", "Buy milk"));
    // A record of the wrong type for its name field. No log row mentions p8, so its refusal comes
    // from the list alone.
    json badRecord = project("p8", "Fine");
    badRecord["name"] = 42;
    // Valid but for its action, so the action is what gets it refused.
    json badAction = update("PROJECT", "p1", "name", "x");
    badAction["action"] = "RENAME";
    json answer = push(json::array({update("PROJECT", "nobody", "name", "x"), update("PROJECT", "p1", "colour", "red"),
                                    update("PROJECT", "p1", "id", "p2"), update("TASK", "t1", "priority", "many"),
                                    create("PROJECT", "p9"), badAction, update("PROJECT", "p1", "name", "Kept")}),
                       json{{"projects", json::array({badRecord})}});
    EXPECT_EQ(answer["status"], "1");
    // The refused record comes first, then the log rows in their order. Seven rows were sent and
    // the last was accepted, which with the record makes seven codes. The fourth stands for the
    // attempt to change "id", which is refused like a field that does not exist; the sixth for p9,
    // created without a record in the lists.
    std::vector<std::string> expected = {"ERROR_INVALID_RECORD", "ERROR_UNKNOWN_ITEM",  "ERROR_UNKNOWN_FIELD",
                                         "ERROR_UNKNOWN_FIELD",  "ERROR_INVALID_VALUE", "ERROR_MISSING_RECORD",
                                         "ERROR_INVALID_RECORD"};
    EXPECT_EQ(rejectedCodes(answer), expected);
    // The good row comes after six refused ones, so its value shows that the service went on to
    // the end of the log.
    EXPECT_EQ((*service.record(accountId, "PROJECT", "p1"))["name"], "Kept");
    EXPECT_EQ((*service.record(accountId, "TASK", "t1"))["priority"], 1);
    EXPECT_FALSE(service.record(accountId, "PROJECT", "p8"));
}

// A deletion stays a tombstone that pulls name and fetches report as deleted.
TEST_F(SyncProtocolTest, DeletionLeavesATombstone)
{
    service.putRecord(accountId, "PROJECT", project("p1", "Garden"));
    service.putRecord(accountId, "PROJECT", project("p2", "House"));
    // The order inside the chunk counts: the deletion is applied first, so the update after it
    // meets a tombstone. One code in the answer means the deletion itself was accepted.
    json answer = push(json::array({remove("PROJECT", "p1"), update("PROJECT", "p1", "name", "Too late")}));
    EXPECT_EQ(rejectedCodes(answer), std::vector<std::string>{"ERROR_ITEM_DELETED"});
    // The pull puts the deleted and the live id in one list without telling them apart; the fetch
    // that follows does.
    EXPECT_EQ(pull(start)["projects"], json::array({"p1", "p2"}));
    // An id the service has never seen is passed over: it appears neither among the records nor
    // among the deleted.
    json fetched = fetch("PROJECT", json::array({"p1", "p2", "unknown"}));
    EXPECT_EQ(fetched["status"], "1");
    EXPECT_EQ(fetched["deleted"], json::array({"p1"}));
    ASSERT_EQ(fetched["records"].size(), 1u);
    EXPECT_EQ(fetched["records"][0], project("p2", "House"));
}

TEST_F(SyncProtocolTest, FetchGivesRecordsAsStoredWithoutDisplayValues)
{
    json stored = task("t1", "Buy milk");
    // A display value that belongs to another item, put in beside the task's own fields to see it
    // dropped.
    stored["projectName"] = "Garden";
    service.putRecord(accountId, "TASK", stored);
    json fetched = fetch("TASK", json::array({"t1"}));
    ASSERT_EQ(fetched["records"].size(), 1u);
    EXPECT_FALSE(fetched["records"][0].contains("projectName"));
    EXPECT_EQ(fetched["records"][0]["title"], "Buy milk");
    EXPECT_EQ(fetched["records"][0]["userId"], deviceUser);
    // The test gave nine task fields besides projectName, yet the fetched record has 32: the ones
    // not given are written out too. A field added to or taken from the service's tasks changes
    // this count.
    EXPECT_EQ(fetched["records"][0].size(), 32u);
}

TEST_F(SyncProtocolTest, FetchTakesAtMostTenIdsOfAKnownType)
{
    json ten = json::array();
    for (int i = 0; i < 10; ++i)
        ten.push_back("id" + std::to_string(i));
    // None of these tags exists, which is no error; only the number of ids and the type are
    // judged.
    EXPECT_EQ(fetch("TAG", ten)["status"], "1");
    json eleven = ten;
    eleven.push_back("id10");
    EXPECT_EQ(fetch("TAG", eleven)["code"], "ERROR_TOO_MANY_IDS");
    // Uses the ten ids that passed for TAG, so the type is the only reason left to refuse.
    EXPECT_EQ(fetch("SOURCE", ten)["code"], "ERROR_UNKNOWN_ENTITY_TYPE");
}

// Every account operation checks the credentials it carries, and keeps none of them.
TEST_F(SyncProtocolTest, AccountOperationsRefuseWrongCredentials)
{
    // A real second account, so that otherAccountId pairs Ada's correct email and password with an
    // id that exists but is not hers.
    std::string otherAccount = service.addAccount("grace@example.com", "another secret", "Grace");
    json wrongPassword = user("not it");
    json otherAccountId = user();
    otherAccountId["registeredUserId"] = otherAccount;
    for (const json& who : {wrongPassword, otherAccountId}) {
        for (const char* operation : {"push", "pull", "fetch"}) {
            // One set of arguments serves the three operations. It has no record lists for the
            // push, and the answer must still be about the login.
            json arguments{{"user", who},
                           {"log", json::array()},
                           {"since", date::toIsoUtc(start)},
                           {"entityType", "TASK"},
                           {"ids", json::array()}};
            json answer = send(operation, arguments);
            EXPECT_EQ(answer["status"], "0") << operation;
            EXPECT_EQ(answer["code"], "INVALID_LOGIN") << operation;
        }
    }
    // Missing credentials and an unreadable time make a malformed request, which has a code of its
    // own and is not reported as a wrong login.
    EXPECT_EQ(send("pull", json{{"since", date::toIsoUtc(start)}})["code"], "ERROR_INVALID_REQUEST");
    EXPECT_EQ(send("pull", json{{"user", user()}, {"since", "yesterday"}})["code"], "ERROR_INVALID_REQUEST");
    // Searches the whole text of the requests the service remembers. The wrong password must
    // therefore be words that occur nowhere else in them.
    for (const auto& request : service.requests())
        EXPECT_EQ(request.body.dump().find("not it"), std::string::npos);
}

TEST_F(SyncProtocolTest, UnknownOperationIsAFaultWithItsCode)
{
    // Calls the client directly because send() would count the fault as a test failure. An unknown
    // entity type, by contrast, is a normal answer with a code.
    auto outcome = test::awaitAnswer(loop, client.call("rename", json::object()));
    ASSERT_TRUE(outcome.fault);
    EXPECT_EQ(outcome.fault->code, "ERROR_UNKNOWN_OPERATION");
}

// The sharing channel needs no account: a shared task reaches the person it is
// assigned to, and so does its deletion.
class ShareChannelTest : public SyncProtocolTest
{
protected:
    // The same person as the account's user, but without password or registeredUserId.
    json sharer() const { return json{{"id", deviceUser}, {"name", "Ada"}, {"email", "ada@example.com"}}; }
    json person(const std::string& id, const std::string& email) const
    {
        return json{{"id", id}, {"name", "Someone"}, {"email", email}};
    }
    json sharePush(json log, json tasks, json contacts = json::array())
    {
        return send("sharePush", json{{"user", sharer()},
                                      {"log", std::move(log)},
                                      {"tasks", std::move(tasks)},
                                      {"projects", json::array()},
                                      {"contacts", std::move(contacts)}});
    }
    json sharePull(const json& who, date::TimePoint since)
    {
        return send("sharePull", json{{"user", who}, {"since", date::toIsoUtc(since)}});
    }
    // The task is assigned to contact c2, the id grace() uses. The modification time is a
    // parameter because it decides which of two copies is kept.
    json sharedTask(const std::string& lastModifiedOn, const std::string& title) const
    {
        json shared = task("t7", title);
        shared["assignedToId"] = "c2";
        shared["isShared"] = true;
        shared["lastModifiedOn"] = lastModifiedOn;
        return shared;
    }
    // Ada's contact entry for Grace. Its id is not the id of Grace's device, so the email is what
    // links them, and its capitals differ from what her device sends to show that case does not
    // matter.
    json grace() const
    {
        return json{{"id", "c2"},
                    {"name", "Grace"},
                    {"email", "Grace@Example.com"},
                    {"userId", deviceUser},
                    {"createdOn", "2025-03-01T08:00:00.000Z"},
                    {"isDirty", false},
                    {"lastModifiedOn", "2025-03-01T08:00:00.000Z"},
                    {"version", "v2"}};
    }
};

TEST_F(ShareChannelTest, SharedTaskReachesItsAssigneeAndItsDeletionToo)
{
    // given Ada shares a task assigned to Grace
    json answer =
        sharePush(json::array({create("TASK", "t7")}),
                  json::array({sharedTask("2025-03-07T14:00:00.000Z", "Call the plumber")}), json::array({grace()}));
    EXPECT_EQ(answer["status"], "1");
    EXPECT_EQ(answer["rejected"], json::array());
    // then Grace and Ada see it, a stranger does not
    json graceDevice = person("9a1e0000-0000-4000-8000-000000000001", "grace@example.com");
    // The path to the task runs from its assignedToId c2 to the contact c2, and from that
    // contact's email to the person asking.
    json pulled = sharePull(graceDevice, start);
    EXPECT_EQ(pulled["status"], "1");
    EXPECT_EQ(pulled["serverTime"], date::toIsoUtc(service.clock()));
    ASSERT_EQ(pulled["tasks"].size(), 1u);
    EXPECT_EQ(pulled["tasks"][0]["title"], "Call the plumber");
    EXPECT_EQ(sharePull(sharer(), start)["tasks"].size(), 1u);
    EXPECT_EQ(sharePull(person("stranger-1", "eve@example.com"), start)["tasks"], json::array());
    // when Ada deletes it later, Grace's next pull names it as deleted
    service.advanceClock(1s);
    // Read before the deletion is pushed, so the tombstone falls exactly on this instant and the
    // pull must include it.
    date::TimePoint later = service.clock();
    // No contacts are sent this time; the service has to know the assignee from the earlier push.
    sharePush(json::array({remove("TASK", "t7")}), json::array());
    json after = sharePull(graceDevice, later);
    EXPECT_EQ(after["tasks"], json::array());
    EXPECT_EQ(after["deleted"], json::array({"t7"}));
}

TEST_F(ShareChannelTest, OlderCopyOfASharedTaskDoesNotReplaceANewerOne)
{
    // The log is empty in these pushes: a shared task is stored from the list alone, without a
    // creation row.
    sharePush(json::array(), json::array({sharedTask("2025-03-07T15:00:00.000Z", "Newer")}), json::array({grace()}));
    sharePush(json::array(), json::array({sharedTask("2025-03-07T14:00:00.000Z", "Older")}));
    // The copy from 14:00 arrived last but is older than the one from 15:00, so modification time
    // decides and not arrival. The 16:00 copy below does replace it.
    EXPECT_EQ((*service.sharedRecord("TASK", "t7"))["title"], "Newer");
    sharePush(json::array(), json::array({sharedTask("2025-03-07T16:00:00.000Z", "Newest")}));
    EXPECT_EQ((*service.sharedRecord("TASK", "t7"))["title"], "Newest");
}

} // namespace
} // namespace tivora::platform::remote
