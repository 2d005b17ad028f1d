/*
 * Checks how EventMap subclasses turn events on a dispatcher into steps that work on objects from
 * an InstanceRegistry. Dispatching runs the maps' handlers at once, while the outcome of a call is
 * delivered when the run loop is pumped and may be announced as a further event. The steps write
 * to one shared Journal, so its lines show the order in which things ran. The last tests cover
 * binding a source's value into a registered target and building instances on demand.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/loop/ManualRunLoop.h"
#include "platform/maps/EventMap.h"

namespace tivora::platform::maps {
namespace {

struct Journal
{
    std::vector<std::string> lines;
};

class RequestEvent : public events::Event
{
public:
    explicit RequestEvent(std::string type, int amount = 0) : events::Event(std::move(type)), amount(amount) {}
    // The amount to save in a request, and the stored value in Request.SAVED.
    int amount;
};

class Store
{
public:
    explicit Store(loop::RunLoop& loop) : loop_(loop) {}
    async::AsyncToken<int> save(int amount)
    {
        // Both tokens have their outcome from the outset, so the tests need no worker or delay:
        // save(4) resolves to 40 and save(-1) fails with NEGATIVE.
        if (amount < 0)
            return async::AsyncToken<int>::failed(loop_, async::Fault{"NEGATIVE", "no negative amounts", ""});
        return async::AsyncToken<int>::resolved(loop_, amount * 10);
    }

private:
    loop::RunLoop& loop_;
};

// Saves the request's amount and announces the stored value or the fault.
class SavingMap : public EventMap
{
public:
    SavingMap(events::EventDispatcher& dispatcher, InstanceRegistry& registry) : EventMap(dispatcher, registry)
    {
        on<RequestEvent>("Request.SAVE", [this](RequestEvent& event) {
            get<Journal>().lines.push_back("saving");
            // Zero ends the list before anything is saved. The journal already holds "saving" by
            // then, which is why that line still appears when the event is stopped.
            if (event.amount == 0) {
                stop(event);
                return;
            }
            // The steps run in a later turn, so they capture the map and not the event, which
            // belongs to whoever dispatched it and may be gone by then.
            call(
                get<Store>().save(event.amount),
                [this](const int& stored) { announce(RequestEvent("Request.SAVED", stored)); },
                [this](const async::Fault& fault) { get<Journal>().lines.push_back("fault " + fault.code); });
        });
    }
};

class WatchingMap : public EventMap
{
public:
    WatchingMap(events::EventDispatcher& dispatcher, InstanceRegistry& registry) : EventMap(dispatcher, registry)
    {
        on<RequestEvent>("Request.SAVE", [this](RequestEvent&) { get<Journal>().lines.push_back("watching"); });
        on<RequestEvent>("Request.SAVED", [this](RequestEvent& event) {
            get<Journal>().lines.push_back("saved " + std::to_string(event.amount));
        });
    }
};

class EventMapTest : public ::testing::Test
{
protected:
    EventMapTest()
    {
        // The journal is put in ready-made, so lines() finds it even when no handler has run. The
        // Store comes from a factory that runs when a handler first asks for it.
        registry.put(std::make_shared<Journal>());
        registry.provide<Store>([this](InstanceRegistry&) { return std::make_shared<Store>(loop); });
    }

    std::vector<std::string>& lines() { return registry.get<Journal>().lines; }

    // Declared first and so destroyed last: the Store kept by the registry holds a reference to
    // this loop.
    loop::ManualRunLoop loop;
    events::EventDispatcher dispatcher;
    InstanceRegistry registry;
};

// The lists of two maps run in the order the maps were created; the answer of the
// asynchronous step comes in a later turn.
TEST_F(EventMapTest, ListsRunInMapOrderAndResultsComeLater)
{
    SavingMap saving(dispatcher, registry);
    WatchingMap watching(dispatcher, registry);

    RequestEvent request("Request.SAVE", 4);
    dispatcher.dispatchEvent(request);
    EXPECT_EQ(lines(), (std::vector<std::string>{"saving", "watching"}));

    loop.runPending();
    // The 4 was stored as 40; SavingMap announced that as Request.SAVED, and WatchingMap heard it
    // during runPending and wrote the last line.
    EXPECT_EQ(lines(), (std::vector<std::string>{"saving", "watching", "saved 40"}));
}

TEST_F(EventMapTest, FaultRunsTheFaultSteps)
{
    SavingMap saving(dispatcher, registry);
    RequestEvent request("Request.SAVE", -1);
    dispatcher.dispatchEvent(request);
    loop.runPending();
    EXPECT_EQ(lines(), (std::vector<std::string>{"saving", "fault NEGATIVE"}));
}

// A list that stops the event keeps the maps created after it from hearing it.
TEST_F(EventMapTest, StoppedEventSkipsLaterMaps)
{
    SavingMap saving(dispatcher, registry);
    WatchingMap watching(dispatcher, registry);
    RequestEvent request("Request.SAVE", 0);
    dispatcher.dispatchEvent(request);
    loop.runPending();
    EXPECT_EQ(lines(), (std::vector<std::string>{"saving"}));
}

TEST_F(EventMapTest, DestroyedMapNoLongerListens)
{
    {
        SavingMap saving(dispatcher, registry);
    }
    RequestEvent request("Request.SAVE", 4);
    dispatcher.dispatchEvent(request);
    EXPECT_TRUE(lines().empty());
}

class Source : public events::EventDispatcher
{
public:
    binding::Property<std::string> user{*this, "userChange", "first"};
};

struct Target
{
    std::vector<std::string> users;
};

class UserInjection : public EventMap
{
public:
    UserInjection(events::EventDispatcher& dispatcher, InstanceRegistry& registry) : EventMap(dispatcher, registry)
    {
        injectInto<Target>([this](Target& target) {
            Source& source = get<Source>();
            // Delivers the current value at once and later ones as the property announces them.
            // The setter keeps a reference to target, so the target has to live as long as the
            // binding.
            bind(source, source.user, [&target](const std::string& user) { target.users.push_back(user); });
        });
    }
};

// A target built after the map receives the source's value when it is built, and
// every later value.
TEST(InjectionMap, BindsIntoTargetsOnceTheyExist)
{
    events::EventDispatcher app;
    InstanceRegistry registry;
    registry.put(std::make_shared<Source>());
    // Declared after the dispatcher and the registry, so the map goes first at the end of the
    // test, while the source and target it bound still exist.
    UserInjection injection(app, registry);

    // Registering the target runs the map's list for it. This has to precede the set below, or
    // "first" would never be recorded.
    Target& target = registry.put(std::make_shared<Target>());
    registry.get<Source>().user.set("second");
    // Setting an equal value announces nothing, so "second" is recorded once.
    registry.get<Source>().user.set("second");

    EXPECT_EQ(target.users, (std::vector<std::string>{"first", "second"}));
}

TEST(InstanceRegistry, BuildsOneInstanceOnFirstUse)
{
    InstanceRegistry registry;
    int built = 0;
    registry.provide<Journal>([&](InstanceRegistry&) {
        ++built;
        return std::make_shared<Journal>();
    });
    // Looking with find does not run the factory; get does, and keeps the result for the next
    // call.
    EXPECT_EQ(registry.find<Journal>(), nullptr);
    Journal& first = registry.get<Journal>();
    Journal& second = registry.get<Journal>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(built, 1);
}

} // namespace
} // namespace tivora::platform::maps
