#include <algorithm>

#include <gtest/gtest.h>

#include "data/Preferences.h"
#include "support/DatabaseFixture.h"

namespace tivora::data {
namespace {

using events::PreferenceRecord;
using platform::fields::Value;

class PreferencesTest : public test::DatabaseFixture
{
protected:
    Preferences& store()
    {
        if (!store_)
            store_ = std::make_unique<Preferences>(service());
        return *store_;
    }
    template <typename T> std::shared_ptr<test::Answer<T>> await(const platform::async::AsyncToken<T>& token)
    {
        auto answer = test::listen(token);
        settle();
        return answer;
    }
    // The loaded rows of `userId`, sorted by key.
    std::vector<PreferenceRecord> loaded(const std::string& userId)
    {
        auto answer = await(store().getAllPreferences(userId));
        EXPECT_TRUE(answer->result);
        if (!answer->result || !*answer->result)
            return {};
        auto rows = **answer->result;
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        return rows;
    }

    std::unique_ptr<Preferences> store_;
};

// A save of a key the user already has replaces that row; the same key of another
// user is a row of its own. A saved number reads back as its text.
TEST_F(PreferencesTest, ASaveReplacesTheUsersRowOfThatKey)
{
    auto first = await(store().save({Preferences::SYNC_ENABLED, Value{std::int64_t{1}}, "u1"}));
    ASSERT_TRUE(first->result);
    EXPECT_FALSE(*first->result);
    await(store().save({Preferences::SYNC_ENABLED, Value{std::int64_t{0}}, "u1"}));
    await(store().save({Preferences::SYNC_ENABLED, Value{std::int64_t{1}}, "u2"}));
    auto rows = query("SELECT value, userId FROM preference WHERE id = 'syncEnabled' ORDER BY userId");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("value"), Value{"0"});
    EXPECT_EQ(rows[1].at("value"), Value{"1"});
    EXPECT_EQ(loaded("u2"), (std::vector<PreferenceRecord>{{"syncEnabled", Value{"1"}, "u2"}}));
}

// A load gives the user's rows and those without a user, not another user's rows nor
// the schema version (whose user is the empty text); absent rows when there are none.
TEST_F(PreferencesTest, ALoadGivesTheUsersRowsAndThoseWithoutUser)
{
    auto none = await(store().getAllPreferences("u1"));
    ASSERT_TRUE(none->result);
    EXPECT_FALSE(*none->result);

    exec("INSERT INTO preference (id, value, userId) VALUES ('syncedOn', '', 'u1'), ('syncEnabled', '1', 'u2'), "
         "('orphan', 'x', NULL);");
    EXPECT_EQ(loaded("u1"),
              (std::vector<PreferenceRecord>{{"orphan", Value{"x"}, std::nullopt}, {"syncedOn", Value{""}, "u1"}}));
    EXPECT_EQ(loaded("").size(), 2u); // the version row, and the one without a user
}

// Database errors fault the token.
TEST_F(PreferencesTest, ADatabaseErrorFaultsTheSave)
{
    exec("CREATE TRIGGER refuse BEFORE INSERT ON preference BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    auto answer = await(store().save({Preferences::FIRST_USED_ON, Value{"x"}, "u1"}));
    ASSERT_TRUE(answer->fault);
    EXPECT_NE(answer->fault->message.find("refused"), std::string::npos);
}

// A time is kept as its UTC text, whatever the local zone, and read back from it;
// anything else holds no time.
TEST_F(PreferencesTest, TimesAreKeptAsUtcText)
{
    struct Case
    {
        std::int64_t ms;
        const char* text;
    };
    const Case cases[] = {
        {0, "Thu Jan 1 00:00:00 1970 UTC"},
        {1'741'356'309'000, "Fri Mar 7 14:05:09 2025 UTC"},
        {1'743'292'800'000, "Sun Mar 30 00:00:00 2025 UTC"},
    };
    for (const auto& c : cases) {
        auto value = Preferences::timeValue(platform::date::fromMs(c.ms));
        EXPECT_EQ(value, Value{c.text});
        EXPECT_EQ(Preferences::timeOf(value), platform::date::fromMs(c.ms)) << c.text;
    }
    // A saved time comes back as it went.
    auto now = platform::date::fromMs(1'741'356'309'000);
    await(store().save({Preferences::SYNCED_ON, Preferences::timeValue(now), "u1"}));
    auto rows = loaded("u1");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Preferences::timeOf(rows[0].value), now);

    for (const Value& none : {Value{}, Value{""}, Value{"yesterday"}, Value{std::int64_t{1741356309000}}})
        EXPECT_FALSE(Preferences::timeOf(none));
}

// A switch is on for the number 1 and the text "1" alike, and off for anything else.
TEST_F(PreferencesTest, SwitchesCompareLooselyWithOne)
{
    const std::pair<Value, bool> cases[] = {
        {Value{std::int64_t{1}}, true},
        {Value{"1"}, true},
        {Value{1.0}, true},
        {Value{std::int64_t{0}}, false},
        {Value{"0"}, false},
        {Value{""}, false},
        {Value{}, false},
        {Value{"true"}, false},
        {Value{std::int64_t{2}}, false},
    };
    for (const auto& [value, on] : cases)
        EXPECT_EQ(Preferences::isOn(value), on) << platform::fields::toText(value);
}

} // namespace
} // namespace tivora::data
