/*
 * Passes preference requests to the store and its answers to the preferences manager. A request
 * lacking its user id or its preference is dropped before the store is reached.
 */
#include "maps/PreferencesEventMap.h"

#include "business/PreferencesManager.h"
#include "data/Preferences.h"
#include "events/PreferenceEvent.h"

namespace tivora::maps {

namespace {

using business::PreferencesManager;
using data::Preferences;
using events::PreferenceEvent;

} // namespace

PreferencesEventMap::PreferencesEventMap(platform::events::EventDispatcher& dispatcher,
                                         platform::maps::InstanceRegistry& registry)
    : EventMap(dispatcher, registry)
{
    on<PreferenceEvent>(PreferenceEvent::GET_ALL, [this](PreferenceEvent& event) {
        if (!event.userId)
            return;
        call(get<Preferences>().getAllPreferences(*event.userId),
             [this](const Preferences::PreferenceRows& rows) { get<PreferencesManager>().setPreferences(rows); });
    });
    on<PreferenceEvent>(PreferenceEvent::SAVE, [this](PreferenceEvent& event) {
        if (!event.preference)
            return;
        // The row is copied by value, so the manager is told of exactly what was written even if
        // the caller changes its preference before the store answers.
        const auto row = *event.preference;
        call(get<Preferences>().save(row),
             [this, row](const Preferences::PreferenceRows&) { get<PreferencesManager>().preferenceSaved(row); });
    });
}

} // namespace tivora::maps
