/*
 * Runs one test body over a table of writes to tasks, projects, contexts, contacts and tags, each
 * of which SQLite is made to refuse. The fixture stores one row per table, has the managers load
 * them, and only then installs triggers that abort further writes. The test takes a snapshot of
 * stored and held data, subscribes to the areas' state events, lets the table entry dispatch its
 * request, and compares events, messages, log records and a second snapshot with what the entry
 * expects.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/ContactEvent.h"
#include "events/ContactStateEvent.h"
#include "events/ContextEvent.h"
#include "events/ContextStateEvent.h"
#include "events/ProjectEvent.h"
#include "events/ProjectStateEvent.h"
#include "events/TagEvent.h"
#include "events/TagStateEvent.h"
#include "events/TaskEvent.h"
#include "events/TaskStateEvent.h"
#include "maps/MapsFixture.h"

namespace tivora::maps {
namespace {

using events::ContactEvent;
using events::ContactStateEvent;
using events::ContextEvent;
using events::ContextStateEvent;
using events::ProjectEvent;
using events::ProjectStateEvent;
using events::TagEvent;
using events::TagStateEvent;
using events::TaskEvent;
using events::TaskStateEvent;
using Error = test::RecordedNotices::Error;

// Compared word for word with the recorded message, so a new wording in the application has to be
// repeated here.
constexpr const char* NOT_STORED = "The change could not be stored. Please try again.";

// Declared ahead because FailedCase and the fixture need each other: the request takes the fixture
// by reference, and the fixture is parameterised with FailedCase.
class FailedChangesTest;

// One write the database refuses: how it is asked for, the error event it announces
// (none for a tag's save, which has no error event of its own) and the title the user is
// shown (none for the writes the user did not ask for).
struct FailedCase
{
    // Used as the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    std::function<void(FailedChangesTest&)> request;
    // Null means that not one of the events listened to may arrive, result events included.
    const char* errorEvent;
    // Null means that no error message may be recorded at all; otherwise exactly one, with this
    // title, is expected.
    const char* title;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing case would be shown as a dump of the struct's bytes.
void PrintTo(const FailedCase& c, std::ostream* out)
{
    *out << c.name;
}

// Held items of every area, every write to their tables refused.
class FailedChangesTest : public testing::MapsFixture, public ::testing::WithParamInterface<FailedCase>
{
public:
    using MapsFixture::dispatch;
    using MapsFixture::tasks;

    // Requests get a copy because renaming the held object itself would alter what the manager
    // holds before the write is even tried, and the closing comparison would then fail. A null
    // newName keeps the name, as the delete cases need.
    template <typename T> static std::shared_ptr<T> copyOfHeld(const std::shared_ptr<T>& held, const char* newName)
    {
        auto copy = std::make_shared<T>(*held);
        if (newName)
            copy->setName(newName);
        return copy;
    }
    // No id is set here, so the item reaches the add request with a name alone.
    template <typename T> static std::shared_ptr<T> named(const char* name)
    {
        auto item = std::make_shared<T>();
        item->setName(name);
        return item;
    }
    std::shared_ptr<model::Project> project() { return get<business::ProjectsManager>().projectsIndex()->at("g"); }
    std::shared_ptr<model::Context> context() { return get<business::ContextsManager>().contextsIndex()->at("g"); }
    // Taken by position, unlike the others, so it relies on the contact inserted in SetUp being
    // first in the list.
    std::shared_ptr<model::Contact> contact() { return get<business::ContactsManager>().contacts()->getItemAt(0); }
    std::shared_ptr<model::Tag> tag() { return get<business::TagsManager>().tagsIndex()->at("g"); }

protected:
    // The order matters: rows first, then loading, then the triggers, which would otherwise refuse
    // the fixture's own inserts.
    void SetUp() override
    {
        MapsFixture::SetUp();
        write(
            "INSERT INTO task (id, title, isProcessed, priority, userId, version) VALUES ('a', 'a', 1, 1, 'u1', 'v');"
            "INSERT INTO project (id, name, userId, version) VALUES ('g', 'Garden', 'u1', 'v');"
            "INSERT INTO context (id, name, userId, version) VALUES ('g', 'Home', 'u1', 'v');"
            "INSERT INTO contact (id, name, email, userId, version) VALUES ('g', 'Ann', 'ann@example.com', 'u1', 'v');"
            "INSERT INTO tag (id, name, userId, version) VALUES ('g', 'urgent', 'u1', 'v');");
        dispatch(events::ProjectCollectionEvent(events::ProjectCollectionEvent::GET_ALL));
        dispatch(events::ContextCollectionEvent(events::ContextCollectionEvent::GET_ALL));
        dispatch(events::TagCollectionEvent(events::TagCollectionEvent::GET_ALL));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no case runs against
        // lists that never loaded.
        ASSERT_TRUE(loaded([&] { return get<business::ContactsManager>().contacts(); }));
        ASSERT_TRUE(loaded([&] { return tasks().nextTasks(); }));
        // Five tables times three operations give fifteen triggers, such as refuse_INSERT_task.
        // RAISE(ABORT) makes the statement fail and undoes what it had changed. The triggers fire
        // per row, so an UPDATE or DELETE that matches no row is not refused.
        for (const char* table : {"task", "project", "context", "contact", "tag"})
            for (const char* write : {"INSERT", "UPDATE", "DELETE"})
                exec(std::string("CREATE TRIGGER refuse_") + write + "_" + table + " BEFORE " + write + " ON " + table +
                     " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        forget();
    }

    // What the file and the managers hold, in one list to compare.
    Ids everythingHeld()
    {
        // Stored rows become lines such as "project g Garden". Tag lines also carry taskCount, so
        // a changed count shows up too. The order of lines counts in the comparison.
        Ids out = column("SELECT 'task ' || id || ' ' || title FROM task UNION ALL "
                         "SELECT 'project ' || id || ' ' || name FROM project UNION ALL "
                         "SELECT 'context ' || id || ' ' || name FROM context UNION ALL "
                         "SELECT 'contact ' || id || ' ' || name FROM contact UNION ALL "
                         "SELECT 'tag ' || id || ' ' || name || ' ' || taskCount FROM tag");
        // The prefixes "next" and "held" keep memory apart from the file: the same task gives
        // "task a a" from the table and "next a a" from the list.
        for (const auto& task : tasks().nextTasks()->items())
            out.push_back("next " + task->id().value_or("") + " " + task->title().value_or(""));
        for (const auto& [id, item] : *get<business::ProjectsManager>().projectsIndex())
            out.push_back("held project " + id + " " + item->name().value_or(""));
        for (const auto& [id, item] : *get<business::ContextsManager>().contextsIndex())
            out.push_back("held context " + id + " " + item->name().value_or(""));
        for (const auto& item : *get<business::ContactsManager>().contacts())
            out.push_back("held contact " + item->id().value_or("") + " " + item->name().value_or(""));
        for (const auto& [id, item] : *get<business::TagsManager>().tagsIndex())
            out.push_back("held tag " + id + " " + item->name().value_or(""));
        return out;
    }
};

// The lambdas capture nothing and receive the fixture as an argument, since the table is built
// before any fixture exists.
const FailedCase failedCases[] = {
    {"TaskAdd",
     [](FailedChangesTest& t) {
         auto task = std::make_shared<model::Task>();
         task->setTitle("Buy milk");
         t.dispatch(TaskEvent(TaskEvent::ADD, task));
     },
     TaskStateEvent::ADD_ERROR, "Task not added"},
    {"TaskSave",
     [](FailedChangesTest& t) {
         // Copied by hand, as copyOfHeld changes a name while a task is renamed through its title.
         auto task = std::make_shared<model::Task>(*t.tasks().heldTask("a"));
         task->setTitle("renamed");
         t.dispatch(TaskEvent(TaskEvent::SAVE, task));
     },
     TaskStateEvent::SAVE_ERROR, "Task not saved"},
    {"ProjectAdd",
     [](FailedChangesTest& t) { t.dispatch(ProjectEvent(ProjectEvent::ADD, t.named<model::Project>("Attic"))); },
     ProjectStateEvent::ADD_ERROR, "Project not added"},
    {"ProjectRename",
     [](FailedChangesTest& t) { t.dispatch(ProjectEvent(ProjectEvent::SAVE, t.copyOfHeld(t.project(), "Yard"))); },
     ProjectStateEvent::UPDATE_ERROR, "Project not renamed"},
    {"ProjectDelete",
     [](FailedChangesTest& t) { t.dispatch(ProjectEvent(ProjectEvent::REMOVE, t.copyOfHeld(t.project(), nullptr))); },
     ProjectStateEvent::DELETE_ERROR, "Project not deleted"},
    {"ContextAdd",
     [](FailedChangesTest& t) { t.dispatch(ContextEvent(ContextEvent::ADD, t.named<model::Context>("Office"))); },
     ContextStateEvent::ADD_ERROR, "Context not added"},
    {"ContextRename",
     [](FailedChangesTest& t) { t.dispatch(ContextEvent(ContextEvent::SAVE, t.copyOfHeld(t.context(), "Desk"))); },
     ContextStateEvent::UPDATE_ERROR, "Context not renamed"},
    {"ContextDelete",
     [](FailedChangesTest& t) { t.dispatch(ContextEvent(ContextEvent::REMOVE, t.copyOfHeld(t.context(), nullptr))); },
     ContextStateEvent::DELETE_ERROR, "Context not deleted"},
    {"ContactAdd",
     [](FailedChangesTest& t) { t.dispatch(ContactEvent(ContactEvent::ADD, t.named<model::Contact>("Bob"))); },
     ContactStateEvent::ADD_ERROR, "Contact not added"},
    {"ContactRename",
     [](FailedChangesTest& t) { t.dispatch(ContactEvent(ContactEvent::SAVE, t.copyOfHeld(t.contact(), "Anna"))); },
     ContactStateEvent::UPDATE_ERROR, "Contact not renamed"},
    {"ContactDelete",
     [](FailedChangesTest& t) { t.dispatch(ContactEvent(ContactEvent::REMOVE, t.copyOfHeld(t.contact(), nullptr))); },
     ContactStateEvent::DELETE_ERROR, "Contact not deleted"},
    {"TagAdd", [](FailedChangesTest& t) { t.dispatch(TagEvent(TagEvent::ADD, t.named<model::Tag>("later"))); },
     TagStateEvent::ADD_ERROR, "Tag not added"},
    {"TagRename", [](FailedChangesTest& t) { t.dispatch(TagEvent(TagEvent::SAVE, t.copyOfHeld(t.tag(), "soon"))); },
     nullptr, "Tag not renamed"},
    {"TagDelete", [](FailedChangesTest& t) { t.dispatch(TagEvent(TagEvent::REMOVE, t.tag())); },
     TagStateEvent::DELETE_ERROR, "Tag not deleted"},
    // What the app writes on its own stays quiet.
    {"TagSoftSave", [](FailedChangesTest& t) { t.dispatch(TagEvent(TagEvent::SAVE_SOFT, t.tag())); }, nullptr, nullptr},
    {"Occurrence",
     [](FailedChangesTest& t) {
         // The occurrence brings its own id, which is not that of the task stored in SetUp.
         auto occurrence = std::make_shared<model::Task>();
         occurrence->setId("o1");
         occurrence->setTitle("Water the plants");
         t.dispatch(TaskEvent(TaskEvent::ADD_OCCURRENCE, occurrence));
     },
     nullptr, nullptr},
};

// The user learns that the change was not kept: after the area's error event, one
// error message with its title and the one text, and no notice; nothing held, stored
// or logged changes, and nothing is tried again.
TEST_P(FailedChangesTest, TellsTheUserAndChangesNothing)
{
    // given
    const auto& c = GetParam();
    // Must be taken before the request, as it is the yardstick for the last check.
    const Ids before = everythingHeld();
    // Filled by listeners for success and error events of all five areas, so a false success or
    // another area's event also breaks the exact comparison below. Declared before the
    // subscriptions, whose handlers refer to it, and so destroyed after them.
    std::vector<std::string> heard;
    std::size_t errorsWhenHeard = 0;
    std::vector<platform::events::Subscription> listening;
    for (const char* type :
         {TaskStateEvent::ADD_RESULT,       TaskStateEvent::ADD_ERROR,       TaskStateEvent::SAVE_RESULT,
          TaskStateEvent::SAVE_ERROR,       ProjectStateEvent::ADD_RESULT,   ProjectStateEvent::ADD_ERROR,
          ProjectStateEvent::UPDATE_RESULT, ProjectStateEvent::UPDATE_ERROR, ProjectStateEvent::DELETE_RESULT,
          ProjectStateEvent::DELETE_ERROR,  ContextStateEvent::ADD_RESULT,   ContextStateEvent::ADD_ERROR,
          ContextStateEvent::UPDATE_RESULT, ContextStateEvent::UPDATE_ERROR, ContextStateEvent::DELETE_RESULT,
          ContextStateEvent::DELETE_ERROR,  ContactStateEvent::ADD_RESULT,   ContactStateEvent::ADD_ERROR,
          ContactStateEvent::UPDATE_RESULT, ContactStateEvent::UPDATE_ERROR, ContactStateEvent::DELETE_RESULT,
          ContactStateEvent::DELETE_ERROR,  TagStateEvent::ADD_RESULT,       TagStateEvent::ADD_ERROR,
          TagStateEvent::UPDATE_RESULT,     TagStateEvent::DELETE_RESULT,    TagStateEvent::DELETE_ERROR})
        listening.push_back(app.listen(type, [&](platform::events::Event& event) {
            heard.push_back(event.type);
            // Notes how many messages were already recorded when the event arrived. For TagAdd it
            // must be 0 at ADD_ERROR, although one message is there at the end. It stays 0 where
            // no event is expected.
            errorsWhenHeard = notices->errors.size();
        }));
    // when
    c.request(*this);
    // then
    EXPECT_EQ(heard, c.errorEvent ? std::vector<std::string>{c.errorEvent} : std::vector<std::string>{});
    EXPECT_EQ(errorsWhenHeard, 0u) << "the error event comes before the message";
    // ProjectRename expects the single pair "Project not renamed" and NOT_STORED; TagSoftSave
    // expects an empty list. Comparing whole lists also catches a message shown twice.
    std::vector<Error> told;
    if (c.title)
        told.push_back({c.title, NOT_STORED});
    EXPECT_EQ(notices->errors, told);
    EXPECT_TRUE(notices->shown.empty());
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(everythingHeld(), before);
}

// The generator names each test after its case, for example
// Writes/FailedChangesTest.TellsTheUserAndChangesNothing/TagAdd, where GoogleTest would otherwise
// use the index.
INSTANTIATE_TEST_SUITE_P(Writes, FailedChangesTest, ::testing::ValuesIn(failedCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tivora::maps
