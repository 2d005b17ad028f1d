/*
 * Carries tag requests to the store and, after a successful write, walks one path: the tags
 * manager takes the tag, its change result goes to the sync engine, and a state event tells
 * listeners. Both kinds of save go through saveCounted, which makes two store calls in a row. The
 * handlers hold the shared tag, so it stays alive until the answer, and it is the same object the
 * requester has.
 */
#include "maps/TagsEventMap.h"

#include <vector>

#include "business/TagsManager.h"
#include "business/TasksManager.h"
#include "data/TagDAO.h"
#include "events/TagCollectionEvent.h"
#include "events/TagEvent.h"
#include "events/TagStateEvent.h"
#include "maps/FailedChangeMessages.h"
#include "shell/GlobalStateManager.h"
#include "shell/Notices.h"
#include "sync/SyncManager.h"

namespace tivora::maps {

namespace {

using business::TagsManager;
using data::TagDAO;
using events::TagCollectionEvent;
using events::TagEvent;
using events::TagStateEvent;
using platform::async::Fault;
using Rows = data::Rows<model::Tag>;

} // namespace

TagsEventMap::TagsEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry)
    : EventMap(dispatcher, registry)
{
    on<TagCollectionEvent>(TagCollectionEvent::GET_ALL, [this](TagCollectionEvent&) {
        // Loading has its own fault handler so that the manager learns the load is over and does
        // not go on waiting for rows.
        call(
            get<TagDAO>().getAll(), [this](const Rows& rows) { get<TagsManager>().setTags(rows); },
            [this](const Fault&) { get<TagsManager>().loadFailed(); });
    });
    // The same query, taken into the held tags: the list stays the same object.
    on<TagCollectionEvent>(TagCollectionEvent::UPDATE_STATS, [this](TagCollectionEvent&) {
        call(get<TagDAO>().getAll(), [this](const Rows& rows) {
            // An answer without rows is taken as an empty list, whereas the full load above passes
            // the answer on as it came.
            get<TagsManager>().setTagStats(rows.value_or(std::vector<TagPtr>{}));
            announce(TagStateEvent(TagStateEvent::UPDATE_STATS_RESULT));
        });
    });
    on<TagEvent>(TagEvent::ADD, [this](TagEvent& event) {
        auto tag = event.tag;
        if (!tag)
            return;
        get<shell::GlobalStateManager>().setUser(tag);
        call(
            get<TagDAO>().insertRow(*tag),
            [this, tag](const Rows&) {
                // The manager takes the tag before ADD_RESULT goes out, so a listener that reads
                // the manager already finds the new tag there.
                changed(get<TagsManager>().itemAdded(tag), true);
                announceResult(TagStateEvent::ADD_RESULT, tag);
            },
            [this](const Fault&) {
                announce(TagStateEvent(TagStateEvent::ADD_ERROR));
                notStored(FailedChangeMessages::TAG_NOT_ADDED);
            });
    });
    on<TagEvent>(TagEvent::SAVE, [this](TagEvent& event) {
        auto tag = event.tag;
        if (!tag)
            return;
        // A save has no error event of its own; the user is told all the same.
        saveCounted(
            tag,
            [this, tag] {
                changed(get<TagsManager>().itemUpdated(tag), true);
                // The tasks manager is told on a full save but not on a soft one, which stores
                // usage figures and has no new name to spread.
                get<business::TasksManager>().tagUpdated(*tag);
                announceResult(TagStateEvent::UPDATE_RESULT, tag);
            },
            [this] { notStored(FailedChangeMessages::TAG_NOT_RENAMED); });
    });
    // After a task used the tag: its last use and link count are stored, quietly.
    on<TagEvent>(TagEvent::SAVE_SOFT, [this](TagEvent& event) {
        auto tag = event.tag;
        if (!tag)
            return;
        // No fault handler is given, so saveCounted leaves its own empty as well, and the false
        // keeps the manager's message from being shown.
        saveCounted(tag, [this, tag] { changed(get<TagsManager>().itemUpdated(tag), false); });
    });
    on<TagEvent>(TagEvent::REMOVE, [this](TagEvent& event) {
        auto tag = event.tag;
        if (!tag)
            return;
        call(
            get<TagDAO>().deleteRow(*tag),
            [this, tag](const Rows&) {
                changed(get<TagsManager>().itemDeleted(tag), true);
                announceResult(TagStateEvent::DELETE_RESULT, tag);
            },
            [this](const Fault&) {
                announce(TagStateEvent(TagStateEvent::DELETE_ERROR));
                notStored(FailedChangeMessages::TAG_NOT_DELETED);
            });
    });
}

template <typename Then> void TagsEventMap::saveCounted(const TagPtr& tag, Then then, std::function<void()> onFault)
{
    // The wrapper is made only for a handler that exists. Wrapping an empty one would give a
    // function that looks set and throws std::bad_function_call when a fault arrives.
    std::function<void(const Fault&)> fault;
    if (onFault)
        fault = [onFault](const Fault&) { onFault(); };
    call(
        get<TagDAO>().getTaskCount(tag->id()),
        [this, tag, then, fault](const data::Records& count) {
            // The write starts inside the count's answer because updateRow needs that count: for a
            // tag with 4 links, the 4 is fetched first and then stored with the row. If counting
            // fails, nothing is written and then does not run.
            call(
                get<TagDAO>().updateRow(*tag, count), [then](const Rows&) { then(); }, fault);
        },
        fault);
}

void TagsEventMap::notStored(const char* title)
{
    get<shell::Notices>().showError(title, FailedChangeMessages::TEXT);
}

void TagsEventMap::changed(const model::ChangeResult& result, bool showNotice)
{
    // The sync engine gets the result whether or not a notice is shown; showNotice governs the
    // message alone, and a missing or empty message shows nothing.
    get<sync::SyncManager>().itemChanged(result);
    if (showNotice && result.message && !result.message->empty())
        get<shell::Notices>().show(*result.message);
}

void TagsEventMap::announceResult(const char* type, const TagPtr& tag)
{
    TagStateEvent event(type);
    event.result = tag;
    announce(event);
}

} // namespace tivora::maps
