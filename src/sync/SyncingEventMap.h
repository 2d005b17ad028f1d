#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "events/SyncingEvent.h"
#include "model/vos/User.h"
#include "platform/async/AsyncToken.h"
#include "platform/binding/Property.h"
#include "platform/date/Clock.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/RunLoop.h"
#include "platform/maps/EventMap.h"
#include "platform/remote/RemoteClient.h"
#include "sync/FetchAnswer.h"
#include "sync/SyncManager.h"

namespace tivora::sync {

// The one part of the app that talks to the sync service. Routes the requests of the
// sync engine, the change capture and the account screen to the change-log store, the
// remote operations of docs/sync-protocol.md and the stores and managers of the pulled
// items, and hands every answer back to the engine or the account manager.
//
// Every fault of a remote or store call inside a sync reaches the engine's
// checkSyncFault for its channel, so a sync always ends; a sign-in that gets no answer
// reaches the account manager as a failed sign-in. Pulled records are checked before
// anything is written, written only where no local change of them waits to be pushed,
// and handed to the managers without being logged again.
//
// Needs in the registry: Syncing, SyncManager, UserManager, TaskDAO, ProjectDAO,
// ContextDAO, TagDAO, Contacts, RecurrenceDAO and the five item managers.
class SyncingEventMap : public platform::maps::EventMap, public platform::events::EventDispatcher
{
public:
    static constexpr const char* FORM_FACTOR_CHANGE = "formFactorChange";

    // Operations of the sync service.
    static constexpr const char* SIGN_IN = "signIn";
    static constexpr const char* PUSH = "push";
    static constexpr const char* PULL = "pull";
    static constexpr const char* FETCH = "fetch";
    static constexpr const char* SHARE_PUSH = "sharePush";
    static constexpr const char* SHARE_PULL = "sharePull";

    // `serviceAddress` is the base address of the sync service (a build setting).
    SyncingEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry,
                    platform::loop::RunLoop& loop, std::string serviceAddress,
                    platform::remote::HttpOptions options = {});
    ~SyncingEventMap() override;

    platform::remote::RemoteClient& syncService() { return syncService_; }

    // The build's form factor; announced with "formFactorChange" when it changes.
    const std::string& formFactor() const { return formFactor_.get(); }
    void setFormFactor(const std::string& formFactor) { formFactor_.set(formFactor); }

private:
    void changeLogLists();
    void accountSyncLists();
    void fetchLists();
    void shareLists();
    void accountLists();

    void retrieveLog();
    void sharePull(const std::shared_ptr<model::User>& user, platform::date::TimePoint since);
    template <typename T, typename Write, typename Delete, typename Apply>
    void fetchList(const char* type, Write write, Delete remove, Apply apply);
    void fetchTasks(events::SyncingEvent& event);
    void signIn(const std::shared_ptr<model::User>& user,
                std::function<void(const nlohmann::json&, const std::string&, const std::string&)> answered,
                bool retried = false);

    // What a fetch or share pull answer gives to be stored; none, the sync of `channel`
    // ended, when the answer does not have the protocol's shape. What it carried beyond
    // the ids `asked` is left out and noted with the engine.
    template <typename T>
    std::optional<FetchAnswer<T>> taken(const nlohmann::json& answer, const char* operation, const char* recordsKey,
                                        const std::vector<std::string>* asked, SyncChannel channel);
    // A remote call or a store call of a sync of `channel`: the answer goes on, the
    // fault to the engine.
    template <typename OnAnswer>
    void remote(const char* operation, const nlohmann::json& body, SyncChannel channel, OnAnswer onAnswer);
    template <typename R, typename OnResult>
    void store(const platform::async::AsyncToken<R>& token, SyncChannel channel, OnResult onResult);
    // Ends the sync of `channel` for a request that carries no usable payload.
    void malformed(SyncChannel channel);

    platform::loop::RunLoop& loop_;
    platform::binding::Property<std::string> formFactor_;
    platform::remote::RemoteClient syncService_;
    platform::events::Subscription syncStatus_;
};

} // namespace tivora::sync
