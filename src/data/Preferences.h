#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/DataAccessObject.h"
#include "events/PreferenceEvent.h"
#include "platform/date/Clock.h"
#include "platform/fields/Value.h"

namespace tivora::data {

// Per-user key and value settings (table `preference`), read and written as plain
// records {id, value, userId}. Values are stored as text: a number saved comes back as
// its text, so readers compare loosely (isOn).
class Preferences : public DataAccessObject<>
{
public:
    // The keys of the system, the complete list.
    static constexpr const char* VERSION = "version"; // the schema version; its user is the empty text
    static constexpr const char* SYNCED_ON = "syncedOn";
    static constexpr const char* FIRST_USED_ON = "firstUsedOn";
    static constexpr const char* SYNC_ENABLED = "syncEnabled";
    static constexpr const char* SYNC_SHARE_ENABLED = "syncShareEnabled";

    // Absent when no row matched or for a write.
    using PreferenceRows = std::optional<std::vector<events::PreferenceRecord>>;
    using PreferenceToken = platform::async::AsyncToken<PreferenceRows>;

    explicit Preferences(SQLService& service);

    // Inserts the row, or replaces the one the user already has under that key.
    PreferenceToken save(const events::PreferenceRecord& row);
    // The rows of `userId` and those without a user, in no particular order.
    PreferenceToken getAllPreferences(const std::string& userId);

    // The value form of a time ("syncedOn", "firstUsedOn"): its UTC text.
    static platform::fields::Value timeValue(platform::date::TimePoint time);
    // The time such a value holds; none when it is missing, empty or no UTC text.
    static platform::date::OptionalDate timeOf(const platform::fields::Value& value);
    // Whether a switch ("syncEnabled", "syncShareEnabled") is on: the number 1 or the text "1".
    static bool isOn(const platform::fields::Value& value);
};

} // namespace tivora::data
