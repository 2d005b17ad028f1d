/*
 * Runs an HTTP server on the loopback address that plays the sync service for tests. A request is
 * matched with a scripted fault, then answered by that fault or, after a session check, by the
 * backend, and is recorded with its passwords blanked. One mutex guards the backend, faults,
 * sessions and recordings, which server threads and test calls share. These outlive a stop, as
 * does the port, so a restarted service carries on where it left off.
 */
#include "support/LoopbackSyncService.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <httplib.h>
#include <limits>
#include <mutex>
#include <set>
#include <thread>

#include "platform/ids/Uuid.h"
#include "platform/loop/ManualRunLoop.h"
#include "platform/remote/FaultCodes.h"
#include "platform/remote/RemoteClient.h"
#include "support/SyncServiceBackend.h"

namespace tivora::test {

namespace {

using Json = nlohmann::json;

constexpr const char* host = "127.0.0.1";
constexpr const char* basePath = "/api/v1";
// 8,388,608 bytes; httplib refuses a larger body with status 413 before a handler runs, so such a
// request is not recorded.
constexpr std::size_t maxRequestBytes = 8 * 1024 * 1024;

// Replaces every "password" member, however deep, so nothing a test prints or keeps
// holds a credential. In place: a pushed chunk's body is recorded without a copy.
void redact(Json& value)
{
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
            // The member is replaced whatever its type, so an object under this key is not
            // searched further.
            if (key == "password")
                member = "[redacted]";
            else
                redact(member);
        }
    } else if (value.is_array()) {
        for (auto& member : value)
            redact(member);
    }
}

void answerJson(httplib::Response& response, int status, const Json& body)
{
    // The replace handler turns invalid UTF-8 into the replacement character; the default handler
    // would throw inside the request handler.
    response.status = status;
    response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

} // namespace

// A failure told in the body alone: the HTTP status is 200 while the JSON says status "0" with
// this code and text.
ScriptedFault ScriptedFault::statusZero(std::string code, std::string text)
{
    ScriptedFault fault;
    fault.kind = Kind::StatusZero;
    fault.code = std::move(code);
    fault.text = std::move(text);
    return fault;
}

// Forces the 409 answer without touching the known sessions, so the same session id is accepted
// again on the next request.
ScriptedFault ScriptedFault::duplicateSession()
{
    ScriptedFault fault;
    fault.kind = Kind::DuplicateSession;
    return fault;
}

// Answers 500 with plain text, so the client meets a body that is not JSON.
ScriptedFault ScriptedFault::serverError()
{
    ScriptedFault fault;
    fault.kind = Kind::ServerError;
    return fault;
}

// Valid JSON under HTTP 200, but with no "status" member to tell success from failure.
ScriptedFault ScriptedFault::noStatus()
{
    return raw(200, R"({"code":"","text":""})");
}

// The body is sent exactly as given and labelled as JSON even when it does not parse, which lets a
// test send malformed answers.
ScriptedFault ScriptedFault::raw(int httpStatus, std::string body)
{
    ScriptedFault fault;
    fault.kind = Kind::Raw;
    fault.httpStatus = httpStatus;
    fault.body = std::move(body);
    return fault;
}

// Holds the request up and then lets it be answered normally, unless the service is stopped during
// the wait.
ScriptedFault ScriptedFault::delayed(std::chrono::milliseconds delay)
{
    ScriptedFault fault;
    fault.kind = Kind::Delay;
    fault.delay = delay;
    return fault;
}

// Returns a copy bound to one operation and leaves the original as it was, so it can be chained:
// serverError().on("ping") fails the next ping.
ScriptedFault ScriptedFault::on(std::string operationName) const
{
    ScriptedFault fault = *this;
    fault.operation = std::move(operationName);
    return fault;
}

// The mutex guards stopRequested, backend, faults, recorded and sessions. The server, thread and
// port are changed by start and stop without it, so those two must not run at the same time.
struct LoopbackSyncService::State
{
    explicit State(Connections connections)
        : backend(platform::loop::ManualRunLoop::defaultStart()), connections(connections)
    {}

    mutable std::mutex mutex;
    // Wakes requests held up by a delay fault when the service stops.
    std::condition_variable stopping;
    bool stopRequested = false;
    SyncServiceBackend backend;
    std::deque<ScriptedFault> faults;
    std::vector<RecordedRequest> recorded;
    // Ids handed out so far; they survive a stop and a restart until forgetSessions clears them.
    std::set<std::string> sessions;
    const Connections connections;

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    // Zero until the first successful bind, then kept so that a restart returns to the same
    // address.
    int port = 0;

    bool start();
    void stop();
    void serve(const httplib::Request& request, httplib::Response& response, const std::string& operation);
    // Answers a request whose body parsed to `body`, meeting `fault` if there is one.
    void answer(const httplib::Request& request, httplib::Response& response, const std::string& operation,
                const std::optional<ScriptedFault>& fault, const Json& body);
    std::optional<ScriptedFault> takeFault(const std::string& operation);
    bool checkSession(const httplib::Request& request, httplib::Response& response);
};

// Binds on the calling thread, listens on a new one, and returns true once the server is running.
// Calling it on a running service changes nothing and returns true.
bool LoopbackSyncService::State::start()
{
    if (server)
        return true;
    auto made = std::make_unique<httplib::Server>();
    if (connections == Connections::Reused) {
        // An idle connection holds a stop up for at most this long. Without
        // TCP_NODELAY an answer on a kept connection waits for the client's delayed
        // acknowledgement, some 40 ms.
        made->set_keep_alive_max_count(std::numeric_limits<std::size_t>::max());
        made->set_keep_alive_timeout(1);
        made->set_tcp_nodelay(true);
    } else {
        // One request per connection: the server closes it after the answer, so each request has
        // to connect anew.
        made->set_keep_alive_max_count(1);
    }
    made->set_payload_max_length(maxRequestBytes);
    made->Get("/ping", [this](const httplib::Request& request, httplib::Response& response) {
        serve(request, response, "ping");
    });
    made->Post(std::string(basePath) + "/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
        serve(request, response, request.matches[1]);
    });
    // The first start takes a free port from the system; later ones ask for that port again and
    // fail if it cannot be bound.
    int bound = port == 0 ? made->bind_to_any_port(host) : (made->bind_to_port(host, port) ? port : -1);
    if (bound <= 0)
        return false;
    port = bound;
    {
        std::lock_guard lock(mutex);
        // A flag left over from the last stop would make delayed requests give up at once.
        stopRequested = false;
    }
    // Shared with the thread, which sets it when listening ends, usually long after this function
    // has returned; a local variable would be gone by then.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    httplib::Server* raw = made.get();
    thread = std::thread([raw, finished] {
        raw->listen_after_bind();
        *finished = true;
    });
    // `stop` only reaches a server that has begun listening.
    while (!raw->is_running() && !*finished)
        std::this_thread::yield();
    // Listening ended before the server was seen running. The thread must be joined before it is
    // reused, because assigning to a joinable std::thread terminates the process.
    if (*finished) {
        thread.join();
        return false;
    }
    // Moving the pointer leaves the server object where it is, so the address the thread uses
    // stays valid.
    server = std::move(made);
    return true;
}

// Wakes delayed requests first, then stops the server and joins its thread. Without the wake-up
// the join would last as long as the longest remaining delay, since httplib finishes its running
// handlers before listening ends.
void LoopbackSyncService::State::stop()
{
    if (!server)
        return;
    {
        // Set under the mutex so that a handler about to wait cannot miss the change. The lock is
        // released before the join, because handlers need it to finish.
        std::lock_guard lock(mutex);
        stopRequested = true;
    }
    stopping.notify_all();
    server->stop();
    thread.join();
    server.reset();
}

// Takes the earliest scripted fault that fits the operation and removes it, so each one is met
// once. The caller holds the mutex.
std::optional<ScriptedFault> LoopbackSyncService::State::takeFault(const std::string& operation)
{
    for (auto it = faults.begin(); it != faults.end(); ++it) {
        // A fault without an operation fits anything but a ping. With serverError() queued before
        // delayed(...).on("ping"), a ping takes the second and the first waits for another
        // operation.
        bool matches = it->operation.empty() ? operation != "ping" : it->operation == operation;
        if (matches) {
            // Moved out first, because erase destroys the element.
            ScriptedFault fault = std::move(*it);
            faults.erase(it);
            return fault;
        }
    }
    return std::nullopt;
}

// Decides whether the request may reach the backend. Without a session header it gets a new id, a
// known id is echoed back, and an unknown one is refused with 409. On false the response is
// already filled in. The caller holds the mutex.
bool LoopbackSyncService::State::checkSession(const httplib::Request& request, httplib::Response& response)
{
    const char* header = platform::remote::RemoteClient::sessionHeader;
    if (request.has_header(header)) {
        std::string session = request.get_header_value(header);
        if (!sessions.contains(session)) {
            answerJson(response, 409,
                       Json{{"status", "0"},
                            {"code", platform::remote::faultCodes::duplicateSession},
                            {"text", "The session is not known to the service."}});
            return false;
        }
        response.set_header(header, session);
        return true;
    }
    std::string session = platform::ids::newId();
    sessions.insert(session);
    response.set_header(header, session);
    return true;
}

void LoopbackSyncService::State::serve(const httplib::Request& request, httplib::Response& response,
                                       const std::string& operation)
{
    // Held for the whole request, so requests are handled one at a time; only the wait of a delay
    // fault lets go of it.
    std::unique_lock lock(mutex);
    // With exceptions off, a malformed body parses to a discarded value, which is replaced by null
    // below; a GET also has a null body.
    Json body = request.method == "POST" ? Json::parse(request.body, nullptr, false) : Json();
    if (body.is_discarded())
        body = Json();
    const char* header = platform::remote::RemoteClient::sessionHeader;
    RecordedRequest arrived{request.method, request.path, operation,
                            request.has_header(header) ? std::optional<std::string>(request.get_header_value(header))
                                                       : std::nullopt,
                            Json()};
    auto fault = takeFault(operation);
    if (fault && fault->kind == ScriptedFault::Kind::Delay) {
        // Recorded before the wait, so a test sees the request while it is held up.
        arrived.body = body;
        redact(arrived.body);
        recorded.push_back(std::move(arrived));
        // The wait releases the mutex, so other requests and test calls go on meanwhile. It
        // returns true when the service is stopping, and the operation is then never carried out.
        if (stopping.wait_for(lock, fault->delay, [this] { return stopRequested; }))
            return;
        // The delay has been spent, so the request is answered without a fault, from the sessions
        // and records as they stand after the wait.
        answer(request, response, operation, std::nullopt, body);
        return;
    }
    // The answer is sent after this handler returns, so a client that has received it finds the
    // request already recorded.
    answer(request, response, operation, fault, body);
    // Once the service is done with the body (the backend reads its passwords), it is
    // recorded without a copy.
    arrived.body = std::move(body);
    redact(arrived.body);
    recorded.push_back(std::move(arrived));
}

void LoopbackSyncService::State::answer(const httplib::Request& request, httplib::Response& response,
                                        const std::string& operation, const std::optional<ScriptedFault>& fault,
                                        const Json& body)
{
    // These faults return before the session check and the backend, so the operation has no effect
    // on the stored records.
    if (fault) {
        switch (fault->kind) {
        case ScriptedFault::Kind::StatusZero:
            answerJson(response, 200, Json{{"status", "0"}, {"code", fault->code}, {"text", fault->text}});
            return;
        case ScriptedFault::Kind::DuplicateSession:
            answerJson(response, 409,
                       Json{{"status", "0"},
                            {"code", platform::remote::faultCodes::duplicateSession},
                            {"text", "Duplicate session detected."}});
            return;
        case ScriptedFault::Kind::ServerError:
            response.status = 500;
            response.set_content("Internal Server Error", "text/plain");
            return;
        case ScriptedFault::Kind::Raw:
            response.status = fault->httpStatus;
            response.set_content(fault->body, "application/json");
            return;
        // serve has already dealt with a delay and passes no fault on, so this case just completes
        // the switch.
        case ScriptedFault::Kind::Delay:
            break;
        }
    }
    // A ping needs no session and does not create one.
    if (operation == "ping") {
        answerJson(response, 200, Json{{"status", "1"}, {"code", ""}, {"text", ""}});
        return;
    }
    if (!checkSession(request, response))
        return;
    auto handled = backend.handle(operation, body);
    answerJson(response, handled.httpStatus, handled.body);
}

// The result of the start is not passed on; isRunning tells whether it worked.
LoopbackSyncService::LoopbackSyncService(Connections connections) : state_(std::make_unique<State>(connections))
{
    state_->start();
}

// The thread must be joined before the state goes, since its handlers use that state. After an
// explicit stop this does nothing.
LoopbackSyncService::~LoopbackSyncService()
{
    state_->stop();
}

bool LoopbackSyncService::start()
{
    return state_->start();
}

void LoopbackSyncService::stop()
{
    state_->stop();
}

bool LoopbackSyncService::isRunning() const
{
    return state_->server != nullptr;
}

// Still gives the last port while the service is stopped, so a test can aim at an address where
// nothing listens.
int LoopbackSyncService::port() const
{
    return state_->port;
}

// For port 50123 the result ends in ":50123/api/v1"; operation names follow after a slash.
std::string LoopbackSyncService::baseAddress() const
{
    return "http://" + pingHost() + basePath;
}

// Host and port without scheme or base path, because "/ping" is registered outside the base path.
std::string LoopbackSyncService::pingHost() const
{
    return std::string(host) + ":" + std::to_string(state_->port);
}

std::string LoopbackSyncService::addAccount(const std::string& email, const std::string& password,
                                            const std::string& name)
{
    // This and the calls below take the mutex the request handlers hold, so they see the backend
    // between requests and never halfway through one.
    std::lock_guard lock(state_->mutex);
    return state_->backend.addAccount(email, password, name);
}

void LoopbackSyncService::putRecord(const std::string& accountId, const std::string& entityType, const Json& record)
{
    std::lock_guard lock(state_->mutex);
    state_->backend.putRecord(accountId, entityType, record);
}

void LoopbackSyncService::deleteRecord(const std::string& accountId, const std::string& entityType,
                                       const std::string& id)
{
    std::lock_guard lock(state_->mutex);
    state_->backend.deleteRecord(accountId, entityType, id);
}

// Returned by value, so the caller can go on using it after the lock is released.
std::optional<Json> LoopbackSyncService::record(const std::string& accountId, const std::string& entityType,
                                                const std::string& id) const
{
    std::lock_guard lock(state_->mutex);
    return state_->backend.record(accountId, entityType, id);
}

bool LoopbackSyncService::isDeleted(const std::string& accountId, const std::string& entityType,
                                    const std::string& id) const
{
    std::lock_guard lock(state_->mutex);
    return state_->backend.isDeleted(accountId, entityType, id);
}

std::vector<std::string> LoopbackSyncService::recordIds(const std::string& accountId,
                                                        const std::string& entityType) const
{
    std::lock_guard lock(state_->mutex);
    return state_->backend.recordIds(accountId, entityType);
}

std::optional<Json> LoopbackSyncService::sharedRecord(const std::string& entityType, const std::string& id) const
{
    std::lock_guard lock(state_->mutex);
    return state_->backend.sharedRecord(entityType, id);
}

bool LoopbackSyncService::isSharedDeleted(const std::string& entityType, const std::string& id) const
{
    std::lock_guard lock(state_->mutex);
    return state_->backend.isSharedDeleted(entityType, id);
}

platform::date::TimePoint LoopbackSyncService::clock() const
{
    std::lock_guard lock(state_->mutex);
    return state_->backend.clock();
}

void LoopbackSyncService::setClock(platform::date::TimePoint clock)
{
    std::lock_guard lock(state_->mutex);
    state_->backend.setClock(clock);
}

void LoopbackSyncService::advanceClock(std::chrono::milliseconds by)
{
    std::lock_guard lock(state_->mutex);
    // Reads and sets under one lock, so no request falls in between. The class's own clock() would
    // lock the mutex a second time, which std::mutex does not allow.
    state_->backend.setClock(state_->backend.clock() + by);
}

// Queues the fault behind those still waiting; to fail two requests, script it twice.
void LoopbackSyncService::script(ScriptedFault fault)
{
    std::lock_guard lock(state_->mutex);
    state_->faults.push_back(std::move(fault));
}

// Returns a copy, so a test can walk through it while new requests are being recorded.
std::vector<RecordedRequest> LoopbackSyncService::requests() const
{
    std::lock_guard lock(state_->mutex);
    return state_->recorded;
}

// Leaves scripted faults and sessions in place.
void LoopbackSyncService::clearRequests()
{
    std::lock_guard lock(state_->mutex);
    state_->recorded.clear();
}

// Ids handed out earlier are now answered with 409, as if the service had lost its sessions; a
// request without the header still gets a new one.
void LoopbackSyncService::forgetSessions()
{
    std::lock_guard lock(state_->mutex);
    state_->sessions.clear();
}

} // namespace tivora::test
