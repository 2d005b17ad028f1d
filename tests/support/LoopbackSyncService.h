#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/date/Clock.h"

namespace tivora::test {

// A way the service misbehaves for one request.
struct ScriptedFault
{
    enum class Kind {
        StatusZero,       // HTTP 200 with status "0" and the given code and text
        DuplicateSession, // HTTP 409 with the duplicate-session code
        ServerError,      // HTTP 500 with a body that is not JSON
        Raw,              // the given HTTP status and body, as they are
        Delay,            // waits, then answers as usual
    };

    Kind kind = Kind::StatusZero;
    std::string code;
    std::string text;
    int httpStatus = 200;
    std::string body;
    std::chrono::milliseconds delay{0};
    // The operation whose next request meets the fault; empty for the next operation
    // of any name; "ping" for the reachability address.
    std::string operation;

    static ScriptedFault statusZero(std::string code, std::string text = "Refused for the test.");
    static ScriptedFault duplicateSession();
    static ScriptedFault serverError();
    // HTTP 200 with an object that has the envelope's code and text but no status.
    static ScriptedFault noStatus();
    static ScriptedFault raw(int httpStatus, std::string body);
    static ScriptedFault delayed(std::chrono::milliseconds delay);
    ScriptedFault on(std::string operationName) const;
};

// One request as the service received it, with every "password" member replaced.
struct RecordedRequest
{
    std::string method;
    std::string path;
    std::string operation; // "ping" for the reachability address
    std::optional<std::string> session;
    nlohmann::json body; // null when it was not JSON
};

// The sync service of docs/sync-protocol.md, in-process on 127.0.0.1 at a port the
// system picks, serving on threads of its own until it is stopped. Tests seed and
// inspect its accounts, stores and share space, move its clock, read what it
// received and script how it misbehaves. All members are thread-safe.
class LoopbackSyncService
{
public:
    // One request per connection, so a stop never waits for an idle connection; or
    // connections kept for the requests that follow, as a real service keeps them, where
    // the cost of the client and the engine is measured rather than faults tested.
    enum class Connections { OnePerRequest, Reused };

    // Starts serving; `isRunning` tells whether that worked.
    explicit LoopbackSyncService(Connections connections = Connections::OnePerRequest);
    ~LoopbackSyncService();
    LoopbackSyncService(const LoopbackSyncService&) = delete;
    LoopbackSyncService& operator=(const LoopbackSyncService&) = delete;

    // Serves again on the same port after `stop`; false when the port is gone.
    bool start();
    // Closes the port (connections are refused) and ends delays under way; the
    // stores, accounts and sessions stay.
    void stop();
    bool isRunning() const;

    int port() const;
    // "http://127.0.0.1:<port>/api/v1": the client's base address.
    std::string baseAddress() const;
    // "127.0.0.1:<port>": the reachability host.
    std::string pingHost() const;

    // Returns the account id.
    std::string addAccount(const std::string& email, const std::string& password, const std::string& name);
    void putRecord(const std::string& accountId, const std::string& entityType, const nlohmann::json& record);
    void deleteRecord(const std::string& accountId, const std::string& entityType, const std::string& id);
    std::optional<nlohmann::json> record(const std::string& accountId, const std::string& entityType,
                                         const std::string& id) const;
    bool isDeleted(const std::string& accountId, const std::string& entityType, const std::string& id) const;
    std::vector<std::string> recordIds(const std::string& accountId, const std::string& entityType) const;
    std::optional<nlohmann::json> sharedRecord(const std::string& entityType, const std::string& id) const;
    bool isSharedDeleted(const std::string& entityType, const std::string& id) const;

    // The service's clock, which stamps every change and answers pulls; it starts at
    // the test run loop's default start and moves only when told.
    platform::date::TimePoint clock() const;
    void setClock(platform::date::TimePoint clock);
    void advanceClock(std::chrono::milliseconds by);

    // Faults are met in the order they were scripted, each once.
    void script(ScriptedFault fault);
    std::vector<RecordedRequest> requests() const;
    void clearRequests();
    // Every session id issued so far becomes unknown: its next use meets the
    // duplicate-session fault.
    void forgetSessions();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace tivora::test
