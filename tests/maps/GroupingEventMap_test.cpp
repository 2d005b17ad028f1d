#include <algorithm>
#include <any>
#include <cctype>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "events/TaskCollectionEvent.h"
#include "maps/MapsFixture.h"
#include "shell/Heard.h"

namespace tivora::maps {
namespace {

using shell::testing::Heard;

// What tells the three areas apart in the tests: names, tables and columns.
struct ProjectsCase
{
    using Item = model::Project;
    using Request = events::ProjectEvent;
    using Result = events::ProjectStateEvent;
    using Manager = business::ProjectsManager;
    static constexpr const char* NAME = "Project";
    static constexpr const char* TABLE = "project";
    static constexpr const char* TASK_COLUMN = "projectId";
    static auto list(Manager& m) { return m.projects(); }
    static const std::optional<std::string>& nameInTask(const model::Task& t) { return t.projectName(); }
};

struct ContextsCase
{
    using Item = model::Context;
    using Request = events::ContextEvent;
    using Result = events::ContextStateEvent;
    using Manager = business::ContextsManager;
    static constexpr const char* NAME = "Context";
    static constexpr const char* TABLE = "context";
    static constexpr const char* TASK_COLUMN = "contextId";
    static auto list(Manager& m) { return m.contexts(); }
    static const std::optional<std::string>& nameInTask(const model::Task& t) { return t.contextName(); }
};

struct ContactsCase
{
    using Item = model::Contact;
    using Request = events::ContactEvent;
    using Result = events::ContactStateEvent;
    using Manager = business::ContactsManager;
    static constexpr const char* NAME = "Contact";
    static constexpr const char* TABLE = "contact";
    static constexpr const char* TASK_COLUMN = "assignedToId";
    static auto list(Manager& m) { return m.contacts(); }
    static const std::optional<std::string>& nameInTask(const model::Task& t) { return t.assignedName(); }
};

template <typename Area> class GroupingEventMapTest : public testing::MapsFixture
{
protected:
    using ItemPtr = std::shared_ptr<typename Area::Item>;
    using Result = typename Area::Result;

    std::string upper() const
    {
        std::string out = Area::NAME;
        for (auto& c : out)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return out;
    }
    // The item "g1" named "Garden", and tasks a, b, c referring to it (c in the Trash),
    // all held: the manager's list and the Next and Trash lists are loaded.
    void givenItemUsedByThreeTasks()
    {
        exec(std::string("INSERT INTO ") + Area::TABLE +
             " (id, name, version, userId) VALUES ('g1', 'Garden', "
             "'vg', 'u1')");
        for (const char* id : {"a", "b", "c"})
            write(std::string("INSERT INTO task (id, title, priority, isProcessed, isDeleted, userId, version, ") +
                  Area::TASK_COLUMN + ") VALUES ('" + id + "', '" + id + "', 10, 1, " + (id[0] == 'c' ? "1" : "0") +
                  ", 'u1', 'v', 'g1')");
        dispatch(Collection());
        ASSERT_TRUE(loaded([&] { return Area::list(manager()); }));
        loaded([&] { return tasks().nextTasks(); });
        loaded([&] { return tasks().trashedTasks(); });
        loaded([&] { return tasks().waitingTasks(); });
        forget();
    }
    typename Area::Manager& manager() { return get<typename Area::Manager>(); }
    ItemPtr heldItem(const std::string& id)
    {
        if (auto items = Area::list(manager()))
            for (const auto& item : *items)
                if (item->id() == id)
                    return item;
        return nullptr;
    }
    Ids names()
    {
        Ids out;
        if (auto items = Area::list(manager()))
            for (const auto& item : *items)
                out.push_back(item->name().value_or(""));
        return out;
    }
    static auto Collection()
    {
        if constexpr (std::is_same_v<Area, ProjectsCase>)
            return events::ProjectCollectionEvent(events::ProjectCollectionEvent::GET_ALL);
        else if constexpr (std::is_same_v<Area, ContextsCase>)
            return events::ContextCollectionEvent(events::ContextCollectionEvent::GET_ALL);
        else
            return events::ContactCollectionEvent(events::ContactCollectionEvent::GET_ALL);
    }
    // Keeps the `result` of every result event of the area.
    void keepResults()
    {
        for (const char* type : {Result::ADD_RESULT, Result::UPDATE_RESULT, Result::DELETE_RESULT})
            listeners.push_back(app.listen(type, [this](platform::events::Event& event) {
                results.push_back(std::any_cast<ItemPtr>(platform::events::as<Result>(event).result));
            }));
    }

    std::vector<ItemPtr> results;
    std::vector<platform::events::Subscription> listeners;
};

using Areas = ::testing::Types<ProjectsCase, ContextsCase, ContactsCase>;
TYPED_TEST_SUITE(GroupingEventMapTest, Areas);

// Adding from the editor: one row with a new id and the current user's id, the notice,
// the item at the top of the list (before one that sorts first), one creation record, and the result event carrying the
// stored item to the editor.
TYPED_TEST(GroupingEventMapTest, AddStoresAnnouncesAndLogsTheNewItem)
{
    // given
    this->exec(std::string("INSERT INTO ") + TypeParam::TABLE + " (id, name) VALUES ('z', 'Attic')");
    this->dispatch(this->Collection());
    this->loaded([&] { return TypeParam::list(this->manager()); });
    this->keepResults();
    Heard heard{this->app, {TypeParam::Result::ADD_RESULT}};
    this->forget();
    auto item = std::make_shared<typename TypeParam::Item>();
    item->setName("Zebra");
    // when
    this->dispatch(typename TypeParam::Request(TypeParam::Request::ADD, item));
    // then
    ASSERT_TRUE(item->id());
    EXPECT_EQ(this->column(std::string("SELECT name || ' ' || userId FROM ") + TypeParam::TABLE + " WHERE id = :id",
                           {{"id", *item->id()}}),
              (typename TestFixture::Ids{"Zebra u1"}));
    EXPECT_EQ(this->notices->shown, (typename TestFixture::Ids{std::string(TypeParam::NAME) + " added"}));
    EXPECT_EQ(this->names(), (typename TestFixture::Ids{"Zebra", "Attic"}));
    EXPECT_EQ(this->heldItem(*item->id()), item);
    EXPECT_EQ(this->records, (typename TestFixture::Ids{"CREATE " + this->upper() + " " + *item->id() + " id"}));
    ASSERT_EQ(this->results.size(), 1u);
    EXPECT_EQ(this->results[0], item);
}

// A refused write announces the area's error event; nothing is held, shown or logged.
TYPED_TEST(GroupingEventMapTest, FailedAddAnnouncesItsError)
{
    this->exec(std::string("CREATE TRIGGER refuse BEFORE INSERT ON ") + TypeParam::TABLE +
               " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    this->loaded([&] { return TypeParam::list(this->manager()); });
    Heard heard{this->app, {TypeParam::Result::ADD_RESULT, TypeParam::Result::ADD_ERROR}};
    this->forget();
    auto item = std::make_shared<typename TypeParam::Item>();
    item->setName("Attic");

    this->dispatch(typename TypeParam::Request(TypeParam::Request::ADD, item));

    EXPECT_EQ(heard.types(), (typename TestFixture::Ids{TypeParam::Result::ADD_ERROR}));
    EXPECT_TRUE(this->names().empty());
    EXPECT_TRUE(this->notices->shown.empty());
    EXPECT_TRUE(this->records.empty());
}

// Renaming: the new name in the file, in the held item and in every held task of it;
// one record with the field "name".
TYPED_TEST(GroupingEventMapTest, RenameReachesTheHeldTasks)
{
    // given
    this->givenItemUsedByThreeTasks();
    this->keepResults();
    auto copy = std::make_shared<typename TypeParam::Item>(*this->heldItem("g1"));
    copy->setName("Orchard");
    // when
    this->dispatch(typename TypeParam::Request(TypeParam::Request::SAVE, copy));
    // then
    EXPECT_EQ(this->column(std::string("SELECT name FROM ") + TypeParam::TABLE),
              (typename TestFixture::Ids{"Orchard"}));
    EXPECT_EQ(this->heldItem("g1")->name(), "Orchard");
    for (const char* id : {"a", "b", "c"})
        EXPECT_EQ(TypeParam::nameInTask(*this->tasks().heldTask(id)), "Orchard") << id;
    EXPECT_EQ(this->notices->shown, (typename TestFixture::Ids{std::string(TypeParam::NAME) + " updated"}));
    EXPECT_EQ(this->records, (typename TestFixture::Ids{"UPDATE " + this->upper() + " g1 name"}));
    ASSERT_EQ(this->results.size(), 1u);
    EXPECT_EQ(this->results[0]->name(), "Orchard");
}

// Deleting an item used by three tasks, one of them in the Trash: the item leaves the
// file and the list, all three tasks lose it and are stored and logged.
TYPED_TEST(GroupingEventMapTest, DeleteClearsTheItemFromEveryTask)
{
    // given
    this->givenItemUsedByThreeTasks();
    Heard heard{this->app, {TypeParam::Result::DELETE_RESULT}};
    // when
    this->dispatch(typename TypeParam::Request(TypeParam::Request::REMOVE,
                                               std::make_shared<typename TypeParam::Item>(*this->heldItem("g1"))));
    // then
    EXPECT_TRUE(this->query(std::string("SELECT * FROM ") + TypeParam::TABLE).empty());
    EXPECT_TRUE(this->names().empty());
    EXPECT_EQ(this->column(std::string("SELECT id FROM task WHERE ") + TypeParam::TASK_COLUMN + " IS NULL ORDER BY id"),
              (typename TestFixture::Ids{"a", "b", "c"}));
    for (const char* id : {"a", "b", "c"})
        EXPECT_EQ(this->tasks().heldTask(id)->version(),
                  this->column("SELECT version FROM task WHERE id = :id", {{"id", std::string(id)}}).at(0))
            << id;
    EXPECT_EQ(this->notices->shown, (typename TestFixture::Ids{std::string(TypeParam::NAME) + " deleted"}));
    EXPECT_EQ(heard.types(), (typename TestFixture::Ids{TypeParam::Result::DELETE_RESULT}));
    ASSERT_FALSE(this->records.empty());
    EXPECT_EQ(this->records.front(), "DELETE " + this->upper() + " g1 id");
    for (const char* id : {"a", "b", "c"})
        EXPECT_NE(std::find(this->records.begin(), this->records.end(),
                            std::string("UPDATE TASK ") + id + " " + TypeParam::TASK_COLUMN),
                  this->records.end())
            << id;
}

template <typename Area> class GroupingLoadTest : public GroupingEventMapTest<Area>
{
protected:
    // Nothing loaded yet: the groupings' first loads are still queued.
    void SetUp() override {}
};
TYPED_TEST_SUITE(GroupingLoadTest, Areas);

// A load that fails leaves the list unset, and the next read asks for it again, also
// where reads are guarded while a load is under way.
TYPED_TEST(GroupingLoadTest, FailedLoadIsAskedForAgain)
{
    // given the table cannot be read when the first load runs
    this->exec(std::string("ALTER TABLE ") + TypeParam::TABLE + " RENAME TO unreadable");
    TypeParam::list(this->manager());
    this->settle();
    this->exec(std::string("ALTER TABLE unreadable RENAME TO ") + TypeParam::TABLE);
    this->exec(std::string("INSERT INTO ") + TypeParam::TABLE + " (id, name) VALUES ('g1', 'Garden')");
    // when
    this->loaded([&] { return TypeParam::list(this->manager()); });
    // then
    EXPECT_EQ(this->names(), (typename TestFixture::Ids{"Garden"}));
}

template <typename Area> class GroupingReloadTest : public GroupingEventMapTest<Area>
{};
using ReloadingAreas = ::testing::Types<ContextsCase, ContactsCase>;
TYPED_TEST_SUITE(GroupingReloadTest, ReloadingAreas);

// A pulled item is read again: the held item and the held tasks take its name, and
// nothing is logged back or shown.
TYPED_TEST(GroupingReloadTest, ReloadTakesThePulledNameQuietly)
{
    this->givenItemUsedByThreeTasks();
    this->exec(std::string("UPDATE ") + TypeParam::TABLE + " SET name = 'Orchard'");
    auto pulled = std::make_shared<typename TypeParam::Item>();
    pulled->setId("g1");
    pulled->setName("Orchard");

    this->dispatch(typename TypeParam::Request(TypeParam::Request::RELOAD, pulled));

    EXPECT_EQ(this->heldItem("g1")->name(), "Orchard");
    EXPECT_EQ(TypeParam::nameInTask(*this->tasks().heldTask("a")), "Orchard");
    EXPECT_TRUE(this->records.empty());
    EXPECT_TRUE(this->notices->shown.empty());
}

} // namespace
} // namespace tivora::maps
