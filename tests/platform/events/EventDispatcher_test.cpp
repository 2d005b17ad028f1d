/*
 * Checks in which order a dispatcher calls its listeners, what a listener may change while a
 * dispatch runs, how far a bubbling event climbs, and when a listener goes away. Listener lambdas
 * capture locals by reference and append a word or raise a count; the result is compared straight
 * after dispatchEvent returns, so the tests rely on a synchronous dispatch. The parent chain comes
 * from a small subclass that overrides bubbleParent.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/events/EventDispatcher.h"

namespace tivora::platform::events {
namespace {

// The priority 10 listener is registered between the two without a priority, yet runs before both,
// and those two keep their order of registration. The listener for "y" must stay silent, as types
// are kept apart.
TEST(EventDispatcher, ListenersRunByPriorityThenRegistration)
{
    EventDispatcher dispatcher;
    std::vector<std::string> calls;
    dispatcher.addEventListener("x", [&](Event&) { calls.push_back("low-1"); });
    dispatcher.addEventListener(
        "x", [&](Event&) { calls.push_back("high"); }, 10);
    dispatcher.addEventListener("x", [&](Event&) { calls.push_back("low-2"); });
    dispatcher.addEventListener("y", [&](Event&) { calls.push_back("other type"); });

    Event event("x");
    dispatcher.dispatchEvent(event);

    EXPECT_EQ(calls, (std::vector<std::string>{"high", "low-1", "low-2"}));
}

// A dispatch from inside a listener completes before the outer dispatch goes on.
TEST(EventDispatcher, NestedDispatchRunsToCompletionFirst)
{
    EventDispatcher dispatcher;
    std::vector<std::string> calls;
    dispatcher.addEventListener("outer", [&](Event&) {
        calls.push_back("outer-1");
        Event inner("inner");
        dispatcher.dispatchEvent(inner);
    });
    dispatcher.addEventListener("outer", [&](Event&) { calls.push_back("outer-2"); });
    dispatcher.addEventListener("inner", [&](Event&) { calls.push_back("inner"); });

    Event event("outer");
    dispatcher.dispatchEvent(event);

    EXPECT_EQ(calls, (std::vector<std::string>{"outer-1", "inner", "outer-2"}));
}

// Removing a listener that has not run yet keeps it from running; one added during
// a dispatch waits for the next.
TEST(EventDispatcher, ChangesDuringDispatch)
{
    EventDispatcher dispatcher;
    std::vector<std::string> calls;
    // Declared before the first listener, which captures it by reference: the id is only known
    // once the later addEventListener returns. Captured by value, it would still be 0 when the
    // removal runs.
    EventDispatcher::ListenerId second = 0;
    dispatcher.addEventListener("x", [&](Event&) {
        calls.push_back("first");
        dispatcher.removeEventListener(second);
        dispatcher.addEventListener("x", [&](Event&) { calls.push_back("added"); });
    });
    second = dispatcher.addEventListener("x", [&](Event&) { calls.push_back("second"); });

    Event event("x");
    dispatcher.dispatchEvent(event);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));

    // The second dispatch runs the first listener again, which adds one more "added" listener.
    // That one has to wait as well, so "added" is expected once, not twice.
    calls.clear();
    Event again("x");
    dispatcher.dispatchEvent(again);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(EventDispatcher, ImmediateStopEndsTheDispatch)
{
    EventDispatcher dispatcher;
    int calls = 0;
    dispatcher.addEventListener("x", [&](Event& e) {
        ++calls;
        e.stopImmediatePropagation();
    });
    dispatcher.addEventListener("x", [&](Event&) { ++calls; });
    Event event("x");
    dispatcher.dispatchEvent(event);
    EXPECT_EQ(calls, 1);
}

// The parent is a plain pointer and is not owned, so tests declare parents before children to have
// them destroyed last.
class Node : public EventDispatcher
{
public:
    explicit Node(Node* parent = nullptr) : parent_(parent) {}

protected:
    EventDispatcher* bubbleParent() const override { return parent_; }

private:
    Node* parent_;
};

TEST(EventDispatcher, BubblingEventsReachEveryParentUntilStopped)
{
    Node root;
    Node middle(&root);
    Node leaf(&middle);
    std::vector<std::string> calls;
    // A wrong currentTarget or target is logged as "?", so it shows up in the final comparison.
    leaf.addEventListener("tap", [&](Event& e) { calls.push_back(e.currentTarget == &leaf ? "leaf" : "?"); });
    middle.addEventListener("tap", [&](Event& e) {
        calls.push_back(e.target == &leaf ? "middle" : "?");
        e.stopPropagation();
    });
    middle.addEventListener("tap", [&](Event&) { calls.push_back("middle-2"); });
    root.addEventListener("tap", [&](Event&) { calls.push_back("root"); });

    // The plain event gives only the first "leaf". The bubbling one gives the other three entries:
    // stopPropagation still lets the second listener of the middle node run, but keeps the event
    // from the root.
    Event quiet("tap");
    leaf.dispatchEvent(quiet);
    Event bubbling("tap", true);
    leaf.dispatchEvent(bubbling);

    EXPECT_EQ(calls, (std::vector<std::string>{"leaf", "leaf", "middle", "middle-2"}));
}

TEST(Subscription, RemovesItsListenerAndOutlivesTheDispatcher)
{
    int calls = 0;
    // Lives outside the block so that it is still there once the dispatcher is destroyed.
    Subscription kept;
    {
        EventDispatcher dispatcher;
        {
            Subscription scoped = dispatcher.listen("x", [&](Event&) { ++calls; });
            EXPECT_TRUE(dispatcher.hasEventListener("x"));
        }
        EXPECT_FALSE(dispatcher.hasEventListener("x"));
        kept = dispatcher.listen("x", [&](Event&) { ++calls; });
        Event event("x");
        dispatcher.dispatchEvent(event);
    }
    // The scoped listener was gone before the dispatch, so only the kept one counted. The kept
    // subscription turns inactive by the dispatcher's end alone; nothing here resets it.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(kept.active());
}

TEST(EventDispatcher, CopyHasNoListeners)
{
    EventDispatcher original;
    original.addEventListener("x", [](Event&) {});
    EventDispatcher copy(original);
    EXPECT_FALSE(copy.hasEventListener("x"));
    EXPECT_TRUE(original.hasEventListener("x"));
}

} // namespace
} // namespace tivora::platform::events
