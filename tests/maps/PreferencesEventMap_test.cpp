#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "events/PreferenceChangeEvent.h"
#include "events/PreferenceEvent.h"
#include "maps/MapsFixture.h"
#include "platform/date/DateText.h"

namespace tivora::maps {
namespace {

namespace date = platform::date;
using events::PreferenceChangeEvent;
using events::PreferenceEvent;

// The user arrives only when the test says so.
class PreferencesEventMapTest : public testing::MapsFixture
{
protected:
    void SetUp() override
    {
        changes = get<business::PreferencesManager>().listen(
            PreferenceChangeEvent::PREFERENCES_CHANGE, [this](platform::events::Event& event) {
                const auto& change = platform::events::as<PreferenceChangeEvent>(event);
                const auto* row = std::any_cast<events::PreferenceRecord>(&change.preference);
                heard.push_back(row ? row->id.value_or("") : "(all)");
            });
    }
    business::PreferencesManager& preferences() { return get<business::PreferencesManager>(); }

    Ids heard;
    platform::events::Subscription changes;
};

// The user's arrival loads its preferences (not another user's, nor the schema's
// version); a user without a
// first use gets it stored now, and the change is announced once for the load and once
// for that save.
TEST_F(PreferencesEventMapTest, TheUsersArrivalLoadsItsPreferences)
{
    // given
    write("INSERT INTO preference (id, value, userId) VALUES ('syncedOn', 'Fri Mar 7 14:05:09 2025 UTC', 'u1'), "
          "('syncedOn', 'Sat Mar 8 10:00:00 2025 UTC', 'someone else')");
    // when
    deliverUser();
    // then
    EXPECT_EQ(heard, (Ids{"(all)", "firstUsedOn"}));
    EXPECT_EQ(platform::fields::toText(preferences().getPreference("syncedOn")), "Fri Mar 7 14:05:09 2025 UTC");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(preferences().getPreference("version")));
    EXPECT_EQ(column("SELECT value FROM preference WHERE id = 'firstUsedOn' AND userId = 'u1'"),
              (Ids{date::toUtcText(date::now())}));
}

// A save is stored first; the manager holds the new value, and announces it, only once
// the store has answered. The sync engine follows the switch.
TEST_F(PreferencesEventMapTest, SaveTakesEffectWhenStored)
{
    // given
    deliverUser();
    heard.clear();
    PreferenceEvent save(PreferenceEvent::SAVE);
    save.preference = events::PreferenceRecord{"syncEnabled", std::int64_t{1}, "u1"};
    // when
    app.dispatchEvent(save);
    // then
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(get<sync::SyncManager>().syncEnabled());
    settle();
    EXPECT_EQ(heard, (Ids{"syncEnabled"}));
    EXPECT_EQ(platform::fields::toInteger(preferences().getPreference("syncEnabled")), 1);
    EXPECT_EQ(column("SELECT value FROM preference WHERE id = 'syncEnabled' AND userId = 'u1'"), (Ids{"1"}));
    EXPECT_TRUE(get<sync::SyncManager>().syncEnabled());
}

} // namespace
} // namespace tivora::maps
