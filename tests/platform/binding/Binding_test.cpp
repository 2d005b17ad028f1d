/*
 * Exercises Binding against a small event source: its action runs once on creation and again for
 * each matching event, until the binding is unbound or destroyed or its source goes away. The
 * targets log what they receive, so a missing or repeated delivery shows up in the comparison.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/binding/Binding.h"

namespace tivora::platform::binding {
namespace {

class Source : public events::EventDispatcher
{
public:
    Property<int> count{*this, "countChanged", 1};
    Property<std::string> name{*this, "nameChanged", "a"};
};

// A target that a binding feeds through its setter.
struct Target
{
    // Keeps every value in order; a plain int would hide a repeated delivery.
    std::vector<int> received;
    void setCount(int v) { received.push_back(v); }
};

TEST(Binding, AppliesAtOnceAndOnEveryChange)
{
    // given
    Source source;
    Target target;
    // when
    Binding binding = bindProperty(source, source.count, [&](int v) { target.setCount(v); });
    source.count.set(2);
    // Setting 2 again announces nothing, and the name change is another event, so the log holds 1,
    // 2, 3 with a single 2.
    source.count.set(2);
    source.name.set("b");
    source.count.set(3);
    // then
    EXPECT_TRUE(binding.active());
    EXPECT_EQ(target.received, (std::vector<int>{1, 2, 3}));
}

TEST(Binding, StopsWhenDestroyedOrUnbound)
{
    Source source;
    Target kept;
    Target dropped;
    Binding binding = bindProperty(source, source.count, [&](int v) { kept.setCount(v); });
    {
        // Lives only to the end of this block: dropped gets 1 and 2 but misses the 3 set
        // afterwards.
        Binding scoped = bindProperty(source, source.count, [&](int v) { dropped.setCount(v); });
        source.count.set(2);
    }
    source.count.set(3);
    binding.unbind();
    source.count.set(4);

    EXPECT_FALSE(binding.active());
    EXPECT_EQ(kept.received, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(dropped.received, (std::vector<int>{1, 2}));
    // With both bindings ended, no listener may stay behind on the source.
    EXPECT_FALSE(source.hasEventListener("countChanged"));
}

// A binding that outlives its source goes quiet instead of reaching for it.
TEST(Binding, StopsWhenTheSourceIsGone)
{
    Target target;
    Binding binding;
    {
        auto source = std::make_unique<Source>();
        binding = bindProperty(*source, source->count, [&](int v) { target.setCount(v); });
        source->count.set(2);
    }
    EXPECT_FALSE(binding.active());
    binding.unbind();
    EXPECT_EQ(target.received, (std::vector<int>{1, 2}));
}

// The plain form re-runs any action on the named event.
TEST(Binding, RunsAnActionOnANamedEvent)
{
    Source source;
    int runs = 0;
    Binding binding(source, "nameChanged", [&] { ++runs; });
    source.name.set("b");
    source.count.set(5);
    // Announces although the name is already "b". That makes three runs: creation, the change to
    // "b" and this one; the count change adds none.
    source.name.setAndAnnounce("b");
    EXPECT_EQ(runs, 3);
}

} // namespace
} // namespace tivora::platform::binding
