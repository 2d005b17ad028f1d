#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/binding/Property.h"

namespace tivora::platform::binding {
namespace {

// The shape in which the app's managers hold observable state.
class Holder : public events::EventDispatcher
{
public:
    Property<int> today{*this, "todayChanged", 5};
    Property<std::string> status{*this, "statusChanged"};
};

struct Heard
{
    std::vector<std::string> types;
    std::vector<int> values; // the value a listener reads while the change is announced
};

TEST(Property, AnnouncesOnlyWhenTheValueChanges)
{
    // given
    Holder holder;
    Heard heard;
    holder.addEventListener("todayChanged", [&](events::Event& e) {
        heard.types.push_back(e.type);
        heard.values.push_back(holder.today.get());
        EXPECT_EQ(e.target, &holder);
    });
    // when
    bool same = holder.today.set(5);
    bool changed = holder.today.set(6);
    bool again = holder.today.set(6);
    // then
    EXPECT_FALSE(same);
    EXPECT_TRUE(changed);
    EXPECT_FALSE(again);
    EXPECT_EQ(heard.types, (std::vector<std::string>{"todayChanged"}));
    EXPECT_EQ(heard.values, (std::vector<int>{6}));
    EXPECT_EQ(holder.today, 6);
}

// Holders that always tell announce a set to the same value too.
TEST(Property, SetAndAnnounceTellsEvenWithoutChange)
{
    Holder holder;
    int announced = 0;
    holder.addEventListener("statusChanged", [&](events::Event&) { ++announced; });

    holder.status.setAndAnnounce("");
    holder.status.setAndAnnounce("syncing");
    holder.status.setAndAnnounce("syncing");

    EXPECT_EQ(announced, 3);
    EXPECT_EQ(holder.status.get(), "syncing");
}

TEST(Property, OtherPropertiesOfTheOwnerStayQuiet)
{
    Holder holder;
    int todayEvents = 0;
    holder.addEventListener("todayChanged", [&](events::Event&) { ++todayEvents; });

    holder.status.set("offline");

    EXPECT_EQ(todayEvents, 0);
    EXPECT_EQ(holder.today.get(), 5);
}

} // namespace
} // namespace tivora::platform::binding
