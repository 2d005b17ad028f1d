/*
 * Exercises injection into views that announce themselves below a watched node. The notice a view
 * dispatches is heard at the watched root on its way down, and the lists registered for that view
 * then run. ViewsMap supplies these lists; showing a ListView also builds the Presenter, whose own
 * list connects it to the application's events. The fixture sets up the map and the watch anew for
 * each test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/maps/EventMap.h"
#include "platform/maps/LateInjectionRegistry.h"

namespace tivora::platform::maps {
namespace {

constexpr const char* NOTICE = "lateInjection";

// A node of a display tree: events dispatched on it travel through its parents.
class Node : public events::EventDispatcher
{
public:
    explicit Node(events::EventDispatcher* parent = nullptr) : parent_(parent) {}
    void announce()
    {
        // Not marked as bubbling, so ancestors hear it on the way down to the node and not on the
        // way back up.
        events::Event notice(NOTICE);
        dispatchEvent(notice);
    }

protected:
    events::EventDispatcher* bubbleParent() const override { return parent_; }

private:
    events::EventDispatcher* parent_;
};

// A second base of the views, separate from their dispatcher side. It records the lists in the
// order they ran.
class Container
{
public:
    virtual ~Container() = default;
    std::vector<std::string> given;
};

class ListView : public Node, public Container
{
public:
    using Node::Node;
};

class SpecialListView final : public ListView
{
public:
    using ListView::ListView;
};

// Counts how often it is built; each instance remembers the requests it heard.
class Presenter : public events::EventDispatcher
{
public:
    explicit Presenter(events::EventDispatcher&) { ++built; }
    void onRequest(events::Event&) { ++heard; }
    static inline int built = 0;
    int heard = 0;
    int bound = 0;
};

class ViewsMap : public EventMap
{
public:
    ViewsMap(events::EventDispatcher& dispatcher, InstanceRegistry& registry) : EventMap(dispatcher, registry)
    {
        lateInjections().setNotice(NOTICE);
        // Registered before a Presenter exists; it runs when one is built, and bound counts the
        // runs.
        injectInto<Presenter>([this](Presenter& presenter) {
            ++presenter.bound;
            listenOn(presenter, "Request.GO", &Presenter::onRequest);
        });
        // Matching lists run in the order registered here: a ListView gets "list" then
        // "container", a SpecialListView "container" then "special".
        injectOnShow<ListView>([this](ListView& view) {
            view.given.push_back("list");
            // Reached at each showing of a ListView. The first call builds the Presenter and later
            // ones leave it alone, so three announcements still give built == 1.
            build<Presenter>();
        });
        injectOnShowEvery<Container>([](Container& view) { view.given.push_back("container"); });
        injectOnShow<SpecialListView>([](SpecialListView& view) { view.given.push_back("special"); });
    }
};

class LateInjectionTest : public ::testing::Test
{
protected:
    // The counter is static and would otherwise carry over from one test to the next.
    LateInjectionTest() { Presenter::built = 0; }

    events::EventDispatcher application;
    InstanceRegistry registry;
    ViewsMap map{application, registry};
    // Must follow map, whose constructor brings the LateInjectionRegistry into being; before that,
    // find would have nothing to return and the dereference would fail.
    LateInjectionRegistry& injections = *registry.find<LateInjectionRegistry>();
    Node root{&application};
    // Needs the notice name that map has already set: watching without one gives an inactive
    // subscription.
    events::Subscription watching = injections.watch(root);
};

TEST_F(LateInjectionTest, ListsRunForTheirOwnClassAndEveryListForWhatIsOne)
{
    ListView list(&root);
    SpecialListView special(&root);
    list.announce();
    special.announce();
    EXPECT_EQ(list.given, (std::vector<std::string>{"list", "container"}));
    EXPECT_EQ(special.given, (std::vector<std::string>{"container", "special"}))
        << "a subclass gets only the lists of its own class and those that name every view";
}

TEST_F(LateInjectionTest, TheNoticeIsHeardBelowTheWatchedTreeOnly)
{
    ListView below(&root);
    Node middle(&root);
    ListView deeper(&middle);
    // Hangs beside root under the application, so its path does not cross the watched node; alone
    // has no parent at all.
    ListView outside(&application);
    ListView alone;
    below.announce();
    deeper.announce();
    outside.announce();
    alone.announce();
    EXPECT_EQ(below.given.size(), 2u);
    EXPECT_EQ(deeper.given.size(), 2u) << "the notice does not bubble, yet it is heard on its way down";
    EXPECT_TRUE(outside.given.empty());
    EXPECT_TRUE(alone.given.empty());
}

TEST_F(LateInjectionTest, WithoutTheNoticeNothingIsInjected)
{
    events::EventDispatcher otherApplication;
    InstanceRegistry otherRegistry;
    // Made directly, without a map to call setNotice, so the list registered next has no event
    // that could start it.
    LateInjectionRegistry unset(otherApplication);
    unset.forView<ListView>([](ListView& view) { view.given.push_back("list"); });
    Node tree(&otherApplication);
    events::Subscription none = unset.watch(tree);
    ListView view(&tree);
    view.announce();
    EXPECT_TRUE(view.given.empty());
    EXPECT_FALSE(none.active());
}

TEST_F(LateInjectionTest, ThePresenterIsBuiltOnceWithItsListsRunFirstAndListensOnce)
{
    ListView first(&root);
    ListView second(&root);
    EXPECT_EQ(Presenter::built, 0) << "no view shown, no presenter";
    first.announce();
    second.announce();
    first.announce();
    ASSERT_EQ(Presenter::built, 1);
    auto& presenter = registry.get<Presenter>();
    EXPECT_EQ(presenter.bound, 1);
    events::Event request("Request.GO");
    application.dispatchEvent(request);
    EXPECT_EQ(presenter.heard, 1);
}

TEST_F(LateInjectionTest, AListenerIsRegisteredOncePerTargetAndType)
{
    int calls = 0;
    Presenter a(application);
    Presenter b(application);
    auto count = [&calls](events::Event&) { ++calls; };
    // The second call repeats both target and type and adds nothing. Request.ONE then reaches the
    // listeners for a and b, and Request.TWO the one for a: three calls in all.
    injections.listen(&a, "Request.ONE", count);
    injections.listen(&a, "Request.ONE", count);
    injections.listen(&a, "Request.TWO", count);
    injections.listen(&b, "Request.ONE", count);
    events::Event one("Request.ONE");
    application.dispatchEvent(one);
    events::Event two("Request.TWO");
    application.dispatchEvent(two);
    EXPECT_EQ(calls, 3);
}

} // namespace
} // namespace tivora::platform::maps
