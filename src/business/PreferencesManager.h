#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/PreferenceEvent.h"
#include "model/vos/User.h"
#include "platform/events/EventDispatcher.h"
#include "platform/fields/Value.h"

namespace tivora::business {

// Holds the current user's preference values, loads them whenever the user changes,
// records the time of the first use, sends every change of a value to the store, and
// announces each arrival of values on itself ("preferencesChange").
class PreferencesManager : public platform::events::EventDispatcher
{
public:
    static constexpr const char* FIRST_USED_ON = "firstUsedOn";

    explicit PreferencesManager(platform::events::EventDispatcher& appDispatcher);

    // A user other than the one held (by id) is held and its preferences are asked for;
    // none, or the held user again, changes nothing.
    void setUser(const std::shared_ptr<const model::User>& user);
    // The held value of the key; none (monostate) when the key holds nothing.
    platform::fields::Value getPreference(const std::string& key) const;
    // Asks the store to save the value for the held user; the held value changes only when
    // the saved row comes back through preferenceSaved. Without a user nothing is sent.
    void setPreference(const std::string& key, platform::fields::Value value);
    // The loaded rows of the user, added to what is held.
    void setPreferences(const std::optional<std::vector<events::PreferenceRecord>>& rows);
    // A row the store has saved, whoever asked for it.
    void preferenceSaved(const events::PreferenceRecord& row);

private:
    platform::events::EventDispatcher& appDispatcher_;
    bool hasUser_ = false;
    // The id the held user had when given: the account manager changes its one user
    // object in place, so the object itself cannot tell whether the user changed.
    std::optional<std::string> userId_;
    std::map<std::string, platform::fields::Value> values_;
};

} // namespace tivora::business
