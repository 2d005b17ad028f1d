/*
 * Turns navigation events into calls on the global state and sends counter requests down two
 * paths: a query whose answer goes to the menu, and a direct call to the tasks manager. It also
 * hands the global state its map and hands the views their navigator.
 */
#include "maps/NavigationEventMap.h"

#include "business/TasksManager.h"
#include "data/Stats.h"
#include "events/NavigationEvent.h"
#include "model/interfaces/INavigatorClient.h"
#include "navigators/MapDescriptor.h"
#include "shell/GlobalStateManager.h"
#include "shell/NavigationManager.h"

namespace tivora::maps {

namespace {

using events::NavigationEvent;
using shell::GlobalStateManager;

} // namespace

NavigationEventMap::NavigationEventMap(platform::events::EventDispatcher& dispatcher,
                                       platform::maps::InstanceRegistry& registry)
    : EventMap(dispatcher, registry)
{
    on<NavigationEvent>(NavigationEvent::GO_TO,
                        [this](NavigationEvent& event) { get<GlobalStateManager>().sectionChanged(event.section); });
    on<NavigationEvent>(NavigationEvent::GO_BACK, [this](NavigationEvent&) { get<GlobalStateManager>().goBack(); });
    on<NavigationEvent>(NavigationEvent::SWITCH_MENU, [this](NavigationEvent& event) {
        // The section and its id can each be absent, so both are tested before the id is
        // dereferenced.
        if (event.section && event.section->id())
            get<GlobalStateManager>().updateMenuState(*event.section->id());
    });
    // A failed count leaves the row or day with its last counters.
    on<NavigationEvent>(NavigationEvent::GET_STATS, [this](NavigationEvent& event) {
        // The section is copied out of the event because the answer handler needs it later, to
        // tell the menu which row or day the counters belong to.
        auto section = event.section;
        if (!section)
            return;
        call(get<data::Stats>().getTotalsBySection(*section), [this, section](const data::KeyedResult& answer) {
            get<shell::NavigationManager>().setMenuStats(section, answer);
        });
        // This stands outside the answer handler, so it does not depend on the count succeeding.
        get<business::TasksManager>().statsRequested(section);
    });
    injectInto<GlobalStateManager>(
        [this](GlobalStateManager& state) { state.setNavigationMap(&get<navigators::MapDescriptor>()); });
    // Every view container takes the navigator when first shown, and registers with it.
    injectOnShowEvery<model::INavigatorClient>(
        [this](model::INavigatorClient& view) { view.setNavigatorManager(&get<GlobalStateManager>()); });
}

} // namespace tivora::maps
