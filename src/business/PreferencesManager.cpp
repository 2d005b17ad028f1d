/*
 * Requests leave through the app dispatcher and answers return as calls: setUser asks for a load
 * that setPreferences takes in, setPreference for a save that preferenceSaved takes in. Only those
 * two answers write values_, and both dispatch the change event afterwards, so listeners read the
 * new values.
 */
#include "business/PreferencesManager.h"

#include <any>

#include "events/PreferenceChangeEvent.h"
#include "platform/date/Clock.h"
#include "platform/date/DateText.h"

namespace tivora::business {

PreferencesManager::PreferencesManager(platform::events::EventDispatcher& appDispatcher) : appDispatcher_(appDispatcher)
{}

void PreferencesManager::setUser(const std::shared_ptr<const model::User>& user)
{
    // hasUser_ is tested too: a first user without an id would otherwise equal the empty userId_
    // and never load.
    if (!user || (hasUser_ && userId_ == user->id()))
        return;
    hasUser_ = true;
    userId_ = user->id();
    events::PreferenceEvent load(events::PreferenceEvent::GET_ALL);
    load.userId = userId_;
    appDispatcher_.dispatchEvent(load);
}

platform::fields::Value PreferencesManager::getPreference(const std::string& key) const
{
    auto found = values_.find(key);
    return found == values_.end() ? platform::fields::Value{} : found->second;
}

void PreferencesManager::setPreference(const std::string& key, platform::fields::Value value)
{
    if (!hasUser_)
        return;
    events::PreferenceEvent save(events::PreferenceEvent::SAVE);
    save.preference = events::PreferenceRecord{key, std::move(value), userId_};
    appDispatcher_.dispatchEvent(save);
}

void PreferencesManager::setPreferences(const std::optional<std::vector<events::PreferenceRecord>>& rows)
{
    // Keys the rows do not mention keep what they hold, also across a change of user.
    for (const auto& row : rows.value_or(std::vector<events::PreferenceRecord>{}))
        if (row.id)
            values_[*row.id] = row.value;
    // Tested after the merge, so a loaded time is kept. The key stays null here until
    // preferenceSaved runs, so another load before that sends a second save.
    if (platform::fields::isNull(getPreference(FIRST_USED_ON)))
        setPreference(FIRST_USED_ON, platform::date::toUtcText(platform::date::now()));
    events::PreferenceChangeEvent loaded(events::PreferenceChangeEvent::PREFERENCES_CHANGE);
    dispatchEvent(loaded);
}

void PreferencesManager::preferenceSaved(const events::PreferenceRecord& row)
{
    if (row.id)
        values_[*row.id] = row.value;
    // Carries the saved row, which the event of a full load leaves out.
    events::PreferenceChangeEvent saved(events::PreferenceChangeEvent::PREFERENCES_CHANGE, std::any(row));
    dispatchEvent(saved);
}

} // namespace tivora::business
