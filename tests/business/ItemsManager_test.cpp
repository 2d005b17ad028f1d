#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "business/ContactsManager.h"
#include "business/ContextsManager.h"
#include "business/ManagerTestSupport.h"
#include "business/ProjectsManager.h"
#include "business/TagsManager.h"

namespace tivora::business {
namespace {

using model::ChangeResult;
using testing::Heard;
using testing::makeItem;
using testing::nameOf;
using testing::names;
using testing::same;

// What the four managers share, and the decisions in which they differ, one case each.
struct ProjectsCase
{
    using Manager = ProjectsManager;
    using Item = model::Project;
    static constexpr const char* loadRequest = "ProjectCollectionEvent.GET_ALL";
    static constexpr const char* changeEvent = "projectsChanged";
    static constexpr const char* noun = "Project";
    static constexpr std::size_t requestsForThreeReads = 1;
    static constexpr bool addedLast = false;
    static constexpr bool keepsHeldOnReAdd = true;
    static constexpr bool reloadsOnReset = true;

    static auto list(Manager& m) { return m.projects(); }
    static auto held(const Manager& m) { return m.projectsProperty().get(); }
    static void load(Manager& m, const data::Rows<Item>& rows) { m.setProjects(rows); }
    static ChangeResult added(Manager& m, const std::shared_ptr<Item>& i) { return m.projectAdded(i); }
    static ChangeResult updated(Manager& m, const std::shared_ptr<Item>& i) { return m.projectUpdated(i); }
    static ChangeResult deleted(Manager& m, const std::shared_ptr<Item>& i) { return m.projectDeleted(i); }
};

struct ContextsCase
{
    using Manager = ContextsManager;
    using Item = model::Context;
    static constexpr const char* loadRequest = "ContextCollectionEvent.GET_ALL";
    static constexpr const char* changeEvent = "contextsChanged";
    static constexpr const char* noun = "Context";
    static constexpr std::size_t requestsForThreeReads = 1;
    static constexpr bool addedLast = false;
    static constexpr bool keepsHeldOnReAdd = false;
    static constexpr bool reloadsOnReset = false;

    static auto list(Manager& m) { return m.contexts(); }
    static auto held(const Manager& m) { return m.contextsProperty().get(); }
    static void load(Manager& m, const data::Rows<Item>& rows) { m.setContexts(rows); }
    static ChangeResult added(Manager& m, const std::shared_ptr<Item>& i) { return m.contextAdded(i); }
    static ChangeResult updated(Manager& m, const std::shared_ptr<Item>& i) { return m.contextUpdated(i); }
    static ChangeResult deleted(Manager& m, const std::shared_ptr<Item>& i) { return m.contextDeleted(i); }
};

struct TagsCase
{
    using Manager = TagsManager;
    using Item = model::Tag;
    static constexpr const char* loadRequest = "TagCollectionEvent.GET_ALL";
    static constexpr const char* changeEvent = "tagsChanged";
    static constexpr const char* noun = "Tag";
    static constexpr std::size_t requestsForThreeReads = 1;
    static constexpr bool addedLast = true;
    static constexpr bool keepsHeldOnReAdd = false;
    static constexpr bool reloadsOnReset = false;

    static auto list(Manager& m) { return m.tags(); }
    static auto held(const Manager& m) { return m.tagsProperty().get(); }
    static void load(Manager& m, const data::Rows<Item>& rows) { m.setTags(rows); }
    static ChangeResult added(Manager& m, const std::shared_ptr<Item>& i) { return m.itemAdded(i); }
    static ChangeResult updated(Manager& m, const std::shared_ptr<Item>& i) { return m.itemUpdated(i); }
    static ChangeResult deleted(Manager& m, const std::shared_ptr<Item>& i) { return m.itemDeleted(i); }
};

struct ContactsCase
{
    using Manager = ContactsManager;
    using Item = model::Contact;
    static constexpr const char* loadRequest = "ContactCollectionEvent.GET_ALL";
    static constexpr const char* changeEvent = "contactsChanged";
    static constexpr const char* noun = "Contact";
    static constexpr std::size_t requestsForThreeReads = 3;
    static constexpr bool addedLast = false;
    static constexpr bool keepsHeldOnReAdd = false;
    static constexpr bool reloadsOnReset = false;

    static auto list(Manager& m) { return m.contacts(); }
    static auto held(const Manager& m) { return m.contactsProperty().get(); }
    static void load(Manager& m, const data::Rows<Item>& rows) { m.setContacts(rows); }
    static ChangeResult added(Manager& m, const std::shared_ptr<Item>& i) { return m.contactAdded(i); }
    static ChangeResult updated(Manager& m, const std::shared_ptr<Item>& i) { return m.contactUpdated(i); }
    static ChangeResult deleted(Manager& m, const std::shared_ptr<Item>& i) { return m.contactDeleted(i); }
};

template <typename Case> class ItemsManagerTest : public ::testing::Test
{
protected:
    using Item = typename Case::Item;
    using Items = std::vector<std::shared_ptr<Item>>;

    static std::shared_ptr<Item> item(const std::string& id, const std::string& name)
    {
        return makeItem<Item>(id, name);
    }
    static std::string message(const char* verb) { return std::string(Case::noun) + " " + verb; }

    // The answer of the store's full query, in its (name) order.
    void loadRows(const Items& rows) { Case::load(manager, rows); }

    platform::events::EventDispatcher app;
    Heard requests{app, {Case::loadRequest}};
    typename Case::Manager manager{app};
    Heard announced{manager, {Case::changeEvent}};
};

using Cases = ::testing::Types<ProjectsCase, ContextsCase, TagsCase, ContactsCase>;
TYPED_TEST_SUITE(ItemsManagerTest, Cases);

// Lazy loading: reads before the answer ask as often as the manager guards (projects,
// contexts and tags once, contacts every time); the answer fills the list in its order and
// later reads ask for nothing.
TYPED_TEST(ItemsManagerTest, ReadsAskForTheListUntilTheRowsArrive)
{
    // given a manager that has loaded nothing
    // when the list is read three times before the answer
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(TypeParam::list(this->manager), nullptr);
    // then
    EXPECT_EQ(this->requests.count(TypeParam::loadRequest), TypeParam::requestsForThreeReads);

    // when the rows arrive
    this->loadRows({this->item("a", "alpha"), this->item("b", "Beta"), this->item("g", "gamma")});
    // then the list is loaded in the store's order, announced once, and no longer asked for
    EXPECT_EQ(names(TypeParam::list(this->manager)), (std::vector<std::string>{"alpha", "Beta", "gamma"}));
    EXPECT_EQ(this->announced.count(TypeParam::changeEvent), 1u);
    EXPECT_EQ(this->requests.count(TypeParam::loadRequest), TypeParam::requestsForThreeReads);
}

TYPED_TEST(ItemsManagerTest, NoRowsMakeAnEmptyLoadedList)
{
    TypeParam::load(this->manager, std::nullopt);

    auto list = TypeParam::list(this->manager);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(this->requests.count(TypeParam::loadRequest), 0u);
}

// A load that failed leaves the list none; the next read asks again.
TYPED_TEST(ItemsManagerTest, AFailedLoadIsAskedForAgain)
{
    TypeParam::list(this->manager);
    this->manager.loadFailed();
    TypeParam::list(this->manager);

    EXPECT_EQ(this->requests.count(TypeParam::loadRequest), 2u);
}

// An added item: a creation with its notice, put first (last for tags) in a loaded list.
TYPED_TEST(ItemsManagerTest, AddedItemGoesWhereTheManagerPutsIt)
{
    // given
    this->loadRows({this->item("a", "alpha"), this->item("b", "beta")});
    auto added = this->item("n", "new");
    // when
    ChangeResult result = TypeParam::added(this->manager, added);
    // then
    EXPECT_EQ(result.changeType, ChangeResult::CREATE);
    EXPECT_EQ(result.message, this->message("added"));
    EXPECT_TRUE(same(result.newItem, added));
    EXPECT_EQ(result.oldItem, nullptr);
    auto expected = TypeParam::addedLast ? std::vector<std::string>{"alpha", "beta", "new"}
                                         : std::vector<std::string>{"new", "alpha", "beta"};
    EXPECT_EQ(names(TypeParam::list(this->manager)), expected);
}

// One object per item: a saved copy's values go into the held instance, which is the new
// item; the old item is a copy taken before.
TYPED_TEST(ItemsManagerTest, UpdateChangesTheHeldObject)
{
    // given
    this->loadRows({this->item("a", "alpha")});
    auto held = TypeParam::list(this->manager)->getItemAt(0);
    // when a saved copy comes back
    ChangeResult result = TypeParam::updated(this->manager, this->item("a", "renamed"));
    // then
    EXPECT_EQ(result.changeType, ChangeResult::UPDATE);
    EXPECT_EQ(result.message, this->message("updated"));
    EXPECT_TRUE(same(result.newItem, held));
    EXPECT_EQ(held->name(), "renamed");
    ASSERT_NE(result.oldItem, nullptr);
    EXPECT_FALSE(same(result.oldItem, held));
    EXPECT_EQ(nameOf(result.oldItem), "alpha");
    EXPECT_EQ(TypeParam::list(this->manager)->length(), 1u);
}

// An update of an item the manager does not hold still gives change capture an old item
// to compare with: an empty record with the same id. The item is then held and listed.
TYPED_TEST(ItemsManagerTest, UpdateOfAnItemNotHeldAddsItAndCanBeLogged)
{
    // given
    this->loadRows({this->item("a", "alpha")});
    auto unknown = this->item("u", "unknown");
    // when
    ChangeResult result = TypeParam::updated(this->manager, unknown);
    // then
    EXPECT_EQ(result.changeType, ChangeResult::UPDATE);
    EXPECT_EQ(result.message, this->message("updated"));
    EXPECT_TRUE(same(result.newItem, unknown));
    ASSERT_NE(result.oldItem, nullptr);
    EXPECT_EQ(result.oldItem->id(), "u");
    EXPECT_EQ(nameOf(result.oldItem), std::nullopt);
    EXPECT_EQ(result.newItem->getDifferences(*result.oldItem).front(), "name");
    auto expected = TypeParam::addedLast ? std::vector<std::string>{"alpha", "unknown"}
                                         : std::vector<std::string>{"unknown", "alpha"};
    EXPECT_EQ(names(TypeParam::list(this->manager)), expected);
}

TYPED_TEST(ItemsManagerTest, DeleteRemovesTheHeldObject)
{
    // given
    this->loadRows({this->item("a", "alpha"), this->item("b", "beta")});
    auto held = TypeParam::list(this->manager)->getItemAt(0);
    // when the store has deleted a copy of it
    ChangeResult result = TypeParam::deleted(this->manager, this->item("a", "alpha"));
    // then
    EXPECT_EQ(result.changeType, ChangeResult::DELETE);
    EXPECT_EQ(result.message, this->message("deleted"));
    EXPECT_TRUE(same(result.oldItem, held));
    EXPECT_EQ(result.newItem, nullptr);
    EXPECT_EQ(names(TypeParam::list(this->manager)), std::vector<std::string>{"beta"});
}

TYPED_TEST(ItemsManagerTest, DeleteOfAnItemNotHeldChangesNothing)
{
    this->loadRows({this->item("a", "alpha")});
    auto unknown = this->item("u", "unknown");

    ChangeResult result = TypeParam::deleted(this->manager, unknown);

    EXPECT_EQ(result.message, this->message("deleted"));
    EXPECT_TRUE(same(result.oldItem, unknown));
    EXPECT_EQ(names(TypeParam::list(this->manager)), std::vector<std::string>{"alpha"});
}

// Adding an id the manager already holds keeps one row for it. Projects keep their held
// instance, which takes the new values; the others put the given instance in its place.
TYPED_TEST(ItemsManagerTest, AddingAnIdAlreadyHeldKeepsOneRow)
{
    // given
    this->loadRows({this->item("a", "alpha"), this->item("b", "beta")});
    auto before = TypeParam::list(this->manager)->getItemAt(1);
    auto again = this->item("b", "beta again");
    // when
    ChangeResult result = TypeParam::added(this->manager, again);
    // then
    auto list = TypeParam::list(this->manager);
    EXPECT_EQ(names(list), (std::vector<std::string>{"alpha", "beta again"}));
    auto kept = TypeParam::keepsHeldOnReAdd ? before : again;
    EXPECT_EQ(list->getItemAt(1), kept);
    EXPECT_TRUE(same(result.newItem, kept));
    // and the held object is the one a later deletion removes
    EXPECT_TRUE(same(TypeParam::deleted(this->manager, this->item("b", "")).oldItem, kept));
    EXPECT_EQ(names(TypeParam::list(this->manager)), std::vector<std::string>{"alpha"});
}

// Changes between the load request and its answer reach the index and not the list.
TYPED_TEST(ItemsManagerTest, ChangesBeforeTheLoadReachOnlyTheIndex)
{
    // given an item added before anything was loaded
    auto early = this->item("e", "early");
    TypeParam::added(this->manager, early);
    EXPECT_EQ(TypeParam::held(this->manager), nullptr);
    // when it is deleted
    ChangeResult removed = TypeParam::deleted(this->manager, this->item("e", "early"));
    // then the held instance left the index, and the list is still none
    EXPECT_TRUE(same(removed.oldItem, early));
    EXPECT_EQ(TypeParam::held(this->manager), nullptr);
    EXPECT_EQ(nameOf(TypeParam::updated(this->manager, this->item("e", "late")).oldItem), std::nullopt);
}

// Pulled changes apply to the held items and yield no result.
TYPED_TEST(ItemsManagerTest, PulledChangesApplyWithoutResults)
{
    // given
    this->loadRows({this->item("a", "alpha"), this->item("b", "beta"), this->item("g", "gamma")});
    auto alpha = TypeParam::list(this->manager)->getItemAt(0);
    // when
    this->manager.itemsDeletedRemotely({"b", "not-held"});
    this->manager.itemsUpdated({this->item("a", "alpha 2")});
    this->manager.itemsDeleted({this->item("g", "gamma")});
    // then
    EXPECT_EQ(names(TypeParam::list(this->manager)), std::vector<std::string>{"alpha 2"});
    EXPECT_EQ(TypeParam::list(this->manager)->getItemAt(0), alpha);
}

// Dropping the data: projects go back to none and load again; the others are left
// loaded and empty, with nothing held.
TYPED_TEST(ItemsManagerTest, ResetDropsEverythingHeld)
{
    // given
    this->loadRows({this->item("a", "alpha")});
    // when
    this->manager.resetData();
    // then
    EXPECT_EQ(this->announced.count(TypeParam::changeEvent), 2u);
    if (TypeParam::reloadsOnReset) {
        EXPECT_EQ(TypeParam::held(this->manager), nullptr);
        EXPECT_EQ(this->requests.count(TypeParam::loadRequest), 1u);
        TypeParam::list(this->manager);
        EXPECT_EQ(this->requests.count(TypeParam::loadRequest), 1u) << "a read during the reload must not ask again";
    } else {
        ASSERT_NE(TypeParam::list(this->manager), nullptr);
        EXPECT_TRUE(TypeParam::list(this->manager)->empty());
        EXPECT_EQ(this->requests.count(TypeParam::loadRequest), 0u);
    }
    // and the item once held is no longer: its update finds no old values
    EXPECT_EQ(nameOf(TypeParam::updated(this->manager, this->item("a", "alpha")).oldItem), std::nullopt);
}

} // namespace
} // namespace tivora::business
