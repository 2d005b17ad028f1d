/*
 * Follows an event down a four-node tree through the capture phase, to its target, and back up
 * when it bubbles. Listeners log the node's name and the phase, and each test compares that log
 * with the expected journey. The fixture shares one tree and one log among its tests, while the
 * table of stops builds a fresh tree for each case through a helper function. Further tests cover
 * priorities within the capture phase, a parent changed on the way, and the removal of capture
 * listeners.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/events/EventDispatcher.h"

namespace tivora::platform::events {
namespace {

// A node of a display-like tree whose parent can change while an event travels.
class Node : public EventDispatcher
{
public:
    Node(std::string name, Node* parent) : name(std::move(name)), parent(parent) {}

    std::string name;
    // Public and mutable so that a listener can move the node while an event is under way;
    // bubbleParent reads it afresh on each call.
    Node* parent;

protected:
    EventDispatcher* bubbleParent() const override { return parent; }
};

const char* phaseName(Event::Phase phase)
{
    // There is no default label, so a compiler can warn when a new phase is left out. None leaves
    // the switch and shares the final return.
    switch (phase) {
    case Event::Phase::Capturing:
        return "capture";
    case Event::Phase::AtTarget:
        return "target";
    case Event::Phase::Bubbling:
        return "bubble";
    case Event::Phase::None:
        break;
    }
    return "none";
}

// Root (the application dispatcher's place), stage, container, leaf; every node has
// a capture and an ordinary listener that log where the event is.
class EventPhases : public ::testing::Test
{
protected:
    // Members are constructed in this order and destroyed in reverse, so a parent exists before
    // its child takes its address and outlives it.
    Node root{"root", nullptr};
    Node stage{"stage", &root};
    Node box{"box", &stage};
    Node leaf{"leaf", &box};
    std::vector<std::string> heard;

    void listenEverywhere(const std::string& type)
    {
        // The lambdas copy the node pointer, because the loop variable is gone by the time an
        // event arrives.
        for (Node* node : {&root, &stage, &box, &leaf}) {
            node->addCaptureListener(type, [this, node](Event& e) { log(*node, e); });
            node->addEventListener(type, [this, node](Event& e) { log(*node, e); });
        }
    }
    // Expects the leaf as target, so it only suits events that are dispatched from the leaf.
    void log(const Node& node, const Event& e)
    {
        EXPECT_EQ(e.currentTarget, &node);
        EXPECT_EQ(e.target, &leaf);
        heard.push_back(node.name + " " + phaseName(e.eventPhase));
    }
};

TEST_F(EventPhases, TravelDownThroughCaptureThenTargetThenBackUp)
{
    struct Case
    {
        bool bubbles;
        std::vector<std::string> heard;
    };
    // The leaf has both a capture and an ordinary listener, yet "leaf target" is expected once: at
    // the target only the ordinary one is called. Capture listeners serve the nodes above the
    // target.
    const std::vector<Case> cases = {
        // A plain event of a leaf is still seen on its way down, by the stage too.
        {false, {"root capture", "stage capture", "box capture", "leaf target"}},
        {true,
         {"root capture", "stage capture", "box capture", "leaf target", "box bubble", "stage bubble", "root bubble"}},
    };
    listenEverywhere("tap");
    for (const Case& c : cases) {
        heard.clear();
        Event event("tap", c.bubbles);
        leaf.dispatchEvent(event);
        EXPECT_EQ(heard, c.heard) << (c.bubbles ? "bubbling" : "plain");
        // Once the dispatch returns, the event no longer claims to be at a node, even though it is
        // still in scope here.
        EXPECT_EQ(event.eventPhase, Event::Phase::None);
        EXPECT_EQ(event.currentTarget, nullptr);
    }
}

// Where a bubbling event from the leaf is heard when the first listener of one node
// in one phase stops it; that node has a second listener, logged with " 2".
std::vector<std::string> journeyStoppedAt(const std::string& stopAt, Event::Phase phase, bool immediate)
{
    Node root{"root", nullptr};
    Node stage{"stage", &root};
    Node box{"box", &stage};
    Node leaf{"leaf", &box};
    std::vector<std::string> log;
    for (Node* node : {&root, &stage, &box, &leaf}) {
        auto first = [&log, node, stopAt, phase, immediate](Event& e) {
            log.push_back(node->name + " " + phaseName(e.eventPhase));
            // The same lambda is registered for capture and for ordinary listening, so the name
            // alone would not do. For box and Bubbling, its capture call must pass the event on
            // for the leaf to be reached at all.
            if (node->name == stopAt && e.eventPhase == phase) {
                if (immediate)
                    e.stopImmediatePropagation();
                else
                    e.stopPropagation();
            }
        };
        auto second = [&log, node](Event& e) { log.push_back(node->name + " " + phaseName(e.eventPhase) + " 2"); };
        node->addCaptureListener("tap", first);
        node->addEventListener("tap", first);
        // The second listener tells the two kinds of stop apart: it still runs after
        // stopPropagation, but not after stopImmediatePropagation.
        if (node->name == stopAt) {
            node->addCaptureListener("tap", second);
            node->addEventListener("tap", second);
        }
    }
    Event event("tap", true);
    leaf.dispatchEvent(event);
    return log;
}

TEST(EventPhaseStops, EndTheJourneyWhereTheyAreCalled)
{
    using P = Event::Phase;
    struct Case
    {
        std::string stopAt;
        P phase;
        bool immediate;
        std::vector<std::string> heard;
    };
    // A stop while capturing at the stage also keeps the event from the box and from the leaf
    // itself. In the box cases "box capture 2" appears even with an immediate stop, since that
    // stop comes later, in the bubbling phase.
    const std::vector<Case> cases = {
        {"stage", P::Capturing, false, {"root capture", "stage capture", "stage capture 2"}},
        {"stage", P::Capturing, true, {"root capture", "stage capture"}},
        {"leaf", P::AtTarget, false, {"root capture", "stage capture", "box capture", "leaf target", "leaf target 2"}},
        {"box",
         P::Bubbling,
         false,
         {"root capture", "stage capture", "box capture", "box capture 2", "leaf target", "box bubble",
          "box bubble 2"}},
        {"box",
         P::Bubbling,
         true,
         {"root capture", "stage capture", "box capture", "box capture 2", "leaf target", "box bubble"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(journeyStoppedAt(c.stopAt, c.phase, c.immediate), c.heard)
            << c.stopAt << " " << phaseName(c.phase) << (c.immediate ? " immediate" : "");
}

// Priorities order listeners within a phase, not across phases: the ordinary listener has 10, more
// than the 5 and the default of the capture ones, but is heard last. The event has to bubble for
// the stage's ordinary listener to be reached.
TEST_F(EventPhases, CaptureListenersRunByPriority)
{
    stage.addCaptureListener("tap", [this](Event&) { heard.push_back("low"); });
    stage.addCaptureListener(
        "tap", [this](Event&) { heard.push_back("high"); }, 5);
    stage.addEventListener(
        "tap", [this](Event&) { heard.push_back("ordinary"); }, 10);
    Event event("tap", true);
    leaf.dispatchEvent(event);
    EXPECT_EQ(heard, (std::vector<std::string>{"high", "low", "ordinary"}));
}

// The way is fixed when the dispatch begins: a leaf moved into another container
// by a capture listener still bubbles through its old parents.
TEST_F(EventPhases, PathIsFixedWhenTheDispatchBegins)
{
    Node elsewhere{"elsewhere", &root};
    elsewhere.addEventListener("tap", [this](Event&) { heard.push_back("elsewhere"); });
    // Runs on the way down, before the leaf is reached. If parents were looked up again on the way
    // back, "elsewhere" would be logged instead of "box".
    stage.addCaptureListener("tap", [this, &elsewhere](Event&) { leaf.parent = &elsewhere; });
    box.addEventListener("tap", [this](Event&) { heard.push_back("box"); });
    Event event("tap", true);
    leaf.dispatchEvent(event);
    EXPECT_EQ(heard, (std::vector<std::string>{"box"}));
}

TEST_F(EventPhases, RemovedCaptureListenerIsNotCalledAndNotListed)
{
    auto id = stage.addCaptureListener("tap", [this](Event&) { heard.push_back("capture"); });
    // hasEventListener counts capture listeners too, and removeEventListener takes their ids just
    // like those of ordinary ones.
    EXPECT_TRUE(stage.hasEventListener("tap"));
    stage.removeEventListener(id);
    EXPECT_FALSE(stage.hasEventListener("tap"));
    {
        Subscription scoped = stage.listenCapture("tap", [this](Event&) { heard.push_back("scoped"); });
        // A plain event is enough, as the capture phase passes the stage whether or not the event
        // bubbles. The scoped listener hears this one and is removed at the closing brace, so the
        // next event adds nothing.
        Event event("tap");
        leaf.dispatchEvent(event);
    }
    Event again("tap");
    leaf.dispatchEvent(again);
    EXPECT_EQ(heard, (std::vector<std::string>{"scoped"}));
}

} // namespace
} // namespace tivora::platform::events
