#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "business/ManagerTestSupport.h"
#include "business/PreferencesManager.h"
#include "events/PreferenceChangeEvent.h"
#include "platform/date/DateText.h"
#include "platform/loop/ManualRunLoop.h"

namespace tivora::business {
namespace {

using events::PreferenceChangeEvent;
using events::PreferenceEvent;
using events::PreferenceRecord;
using platform::fields::Value;

std::shared_ptr<model::User> user(const std::string& id)
{
    auto held = std::make_shared<model::User>();
    held->setId(id);
    return held;
}

// What the manager sent on the app dispatcher and announced on itself, in one journal:
// the requests with their payload, the announcements with the row they carry (if any).
class PreferencesManagerTest : public ::testing::Test
{
protected:
    struct Line
    {
        std::string type;
        std::optional<PreferenceRecord> row;
        std::optional<std::string> userId;
        bool operator==(const Line&) const = default;
    };

    PreferencesManagerTest()
    {
        for (const char* type : {PreferenceEvent::GET_ALL, PreferenceEvent::SAVE})
            listening.push_back(app.listen(type, [this](platform::events::Event& event) {
                auto& request = platform::events::as<PreferenceEvent>(event);
                journal.push_back({request.type, request.preference, request.userId});
            }));
        listening.push_back(
            manager.listen(PreferenceChangeEvent::PREFERENCES_CHANGE, [this](platform::events::Event& event) {
                auto& change = platform::events::as<PreferenceChangeEvent>(event);
                std::optional<PreferenceRecord> row;
                if (change.preference.has_value())
                    row = std::any_cast<PreferenceRecord>(change.preference);
                journal.push_back({change.type, row, std::nullopt});
            }));
    }

    Line getAll(const std::string& userId) { return {PreferenceEvent::GET_ALL, std::nullopt, userId}; }
    Line save(const PreferenceRecord& row) { return {PreferenceEvent::SAVE, row, std::nullopt}; }
    Line changed(std::optional<PreferenceRecord> row = std::nullopt)
    {
        return {PreferenceChangeEvent::PREFERENCES_CHANGE, std::move(row), std::nullopt};
    }

    platform::loop::ManualRunLoop loop;
    platform::events::EventDispatcher app;
    PreferencesManager manager{app};
    std::vector<Line> journal;
    std::vector<platform::events::Subscription> listening;
};

// The first load of a user without "firstUsedOn": the manager asks to save the time now,
// announces the load, and announces the saved row when it comes back.
TEST_F(PreferencesManagerTest, FirstLoadRecordsTheFirstUse)
{
    // given
    manager.setUser(user("u1"));
    // when the user's rows arrive without the key
    manager.setPreferences(std::vector{PreferenceRecord{"syncEnabled", Value(std::int64_t{1}), "u1"}});
    // then
    const PreferenceRecord firstUse{"firstUsedOn", Value(platform::date::toUtcText(loop.now())), "u1"};
    EXPECT_EQ(journal, (std::vector<Line>{getAll("u1"), save(firstUse), changed()}));
    EXPECT_EQ(manager.getPreference("syncEnabled"), Value(std::int64_t{1}));
    EXPECT_EQ(manager.getPreference("firstUsedOn"), Value{}) << "held only once saved";

    // when the store has saved the row
    manager.preferenceSaved(firstUse);
    // then
    EXPECT_EQ(journal.back(), changed(firstUse));
    EXPECT_EQ(manager.getPreference("firstUsedOn"), firstUse.value);
}

// Whether a load asks for "firstUsedOn": only when nothing is held for it (an empty text
// is a value), and none means no rows at all.
struct FirstUseCase
{
    std::string name;
    std::optional<std::vector<PreferenceRecord>> rows;
    bool saves;
};

void PrintTo(const FirstUseCase& c, std::ostream* out)
{
    *out << c.name;
}

class FirstUse : public PreferencesManagerTest, public ::testing::WithParamInterface<FirstUseCase>
{};

TEST_P(FirstUse, IsSavedOnlyWhenMissing)
{
    manager.setUser(user("u1"));
    manager.setPreferences(GetParam().rows);

    std::size_t saves = 0;
    for (const auto& line : journal)
        saves += line.type == PreferenceEvent::SAVE;
    EXPECT_EQ(saves, GetParam().saves ? 1u : 0u);
    EXPECT_EQ(journal.back(), changed());
}

INSTANTIATE_TEST_SUITE_P(
    PreferencesManager, FirstUse,
    ::testing::Values(
        FirstUseCase{"NoRows", std::nullopt, true}, FirstUseCase{"EmptyRows", std::vector<PreferenceRecord>{}, true},
        FirstUseCase{"NullValue", std::vector{PreferenceRecord{"firstUsedOn", Value{}, "u1"}}, true},
        FirstUseCase{"EmptyText", std::vector{PreferenceRecord{"firstUsedOn", Value(std::string()), "u1"}}, false},
        FirstUseCase{
            "UtcText",
            std::vector{PreferenceRecord{"firstUsedOn", Value(std::string("Fri Mar 7 14:05:09 2025 UTC")), "u1"}},
            false}),
    [](const auto& info) { return info.param.name; });

// The preferences load when a different user is given, once per user id; the rows of a
// new user are added to what is held.
TEST_F(PreferencesManagerTest, LoadsOncePerUser)
{
    // given
    manager.setUser(nullptr);
    manager.setUser(user("u1"));
    manager.setUser(user("u1"));
    manager.setPreferences(std::vector{PreferenceRecord{"firstUsedOn", Value(std::string("then")), "u1"},
                                       PreferenceRecord{"syncEnabled", Value(std::string("1")), "u1"}});
    // when
    manager.setUser(user("u2"));
    manager.setPreferences(std::vector{PreferenceRecord{"syncEnabled", Value(std::string("0")), "u2"}});
    // then
    EXPECT_EQ(journal, (std::vector<Line>{getAll("u1"), changed(), getAll("u2"), changed()}));
    EXPECT_EQ(manager.getPreference("syncEnabled"), Value(std::string("0")));
    EXPECT_EQ(manager.getPreference("firstUsedOn"), Value(std::string("then")));
}

// The account manager changes its one user object in place: a new id on it is a new user.
TEST_F(PreferencesManagerTest, AUserObjectWithANewIdLoadsAgain)
{
    auto account = user("1");
    manager.setUser(account);
    account->setId("fresh");
    manager.setUser(account);

    EXPECT_EQ(journal, (std::vector<Line>{getAll("1"), getAll("fresh")}));
}

// A set value is only asked to be saved; the held value changes when the save comes back.
TEST_F(PreferencesManagerTest, SetPreferenceWaitsForTheSave)
{
    // given
    manager.setUser(user("u1"));
    manager.setPreferences(std::vector{PreferenceRecord{"firstUsedOn", Value(std::string("then")), "u1"},
                                       PreferenceRecord{"syncEnabled", Value(std::int64_t{0}), "u1"}});
    journal.clear();
    // when
    manager.setPreference("syncEnabled", Value(std::int64_t{1}));
    // then
    const PreferenceRecord row{"syncEnabled", Value(std::int64_t{1}), "u1"};
    EXPECT_EQ(journal, std::vector<Line>{save(row)});
    EXPECT_EQ(manager.getPreference("syncEnabled"), Value(std::int64_t{0}));
}

TEST_F(PreferencesManagerTest, SetPreferenceWithoutAUserSendsNothing)
{
    manager.setPreference("syncEnabled", Value(std::int64_t{1}));

    EXPECT_TRUE(journal.empty());
}

// The change is announced on the manager, where the sync engine listens, not on the app.
TEST_F(PreferencesManagerTest, ChangesAreNotAnnouncedOnTheApp)
{
    testing::Heard onApp(app, {PreferenceChangeEvent::PREFERENCES_CHANGE, PreferenceChangeEvent::CHANGE});
    manager.setUser(user("u1"));
    manager.setPreferences(std::nullopt);
    manager.preferenceSaved(PreferenceRecord{"syncEnabled", Value(std::int64_t{1}), "u1"});

    EXPECT_TRUE(onApp.types.empty());
}

} // namespace
} // namespace tivora::business
