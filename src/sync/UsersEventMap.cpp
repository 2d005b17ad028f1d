/*
 * Handles two user events from the dispatcher: one gives a stored user a new id, the other saves
 * the user row and announces the outcome. A save enciphers the password, writes the row, hands the
 * stored user back to the account manager and then announces, in that order. Events without the
 * data they need do nothing.
 */
#include "sync/UsersEventMap.h"

#include "data/UserDAO.h"
#include "events/UserEvent.h"
#include "events/UserStateEvent.h"
#include "sync/UserManager.h"

namespace tivora::sync {

namespace {

using events::UserEvent;
using events::UserStateEvent;
using platform::async::Fault;

} // namespace

UsersEventMap::UsersEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry)
    : EventMap(dispatcher, registry)
{
    on<UserEvent>(UserEvent::REPLACE_ID, [this](UserEvent& event) {
        if (!event.user || !event.newId)
            return;
        call(get<data::UserDAO>().replaceId(*event.user, *event.newId), [](const data::KeyedResult&) {});
    });

    on<UserEvent>(UserEvent::SAVE, [this](UserEvent& event) {
        auto user = event.user;
        if (!user)
            return;
        // The object is enciphered in place: the stored row and what the account manager
        // deciphers back are the same.
        get<UserManager>().prepareForSave(*user);
        // The success callback holds `user` itself and not the event, whose reference is only good
        // while this handler runs.
        call(
            get<data::UserDAO>().updateRow(*user),
            [this, user](const data::Rows<model::User>&) {
                get<UserManager>().userUpdated(*user);
                announce(UserStateEvent(UserStateEvent::UPDATE_RESULT));
            },
            [this](const Fault& fault) {
                UserStateEvent failed(UserStateEvent::UPDATE_ERROR);
                failed.fault = fault;
                announce(failed);
            });
    });
}

} // namespace tivora::sync
