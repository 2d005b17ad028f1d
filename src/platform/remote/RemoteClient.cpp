/*
 * Sends named operations to the sync service as JSON posts and turns each exchange into an answer
 * object or a fault. A call is checked and serialized on the caller's thread, then handed to the
 * worker as two closures: one builds the request just before it leaves, the other interprets the
 * response, updates the session id and posts the outcome to the run loop, where the token is
 * settled. The session id is reached from the worker thread as well as from callers, so it is read
 * and written under its mutex.
 */
#include "platform/remote/RemoteClient.h"

#include <algorithm>
#include <cctype>
#include <variant>

#include "platform/remote/Envelope.h"
#include "platform/remote/FaultCodes.h"
#include "platform/text/JsonText.h"

namespace tivora::platform::remote {

namespace {

using Json = nlohmann::json;
using Outcome = std::variant<Json, async::Fault>;

constexpr std::size_t maxOperationLength = 64;
constexpr std::size_t maxSessionLength = 256;

// The name becomes part of the URL path unescaped, so nothing that could end or extend the path
// may pass: "sync2" is accepted, "2sync" and "a/b" are not.
bool isOperationName(std::string_view name)
{
    return !name.empty() && name.size() <= maxOperationLength && std::isalpha(static_cast<unsigned char>(name[0])) &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c); });
}

// A session id is sent back in a header, so it must not be able to break one.
bool isSessionId(std::string_view id)
{
    return !id.empty() && id.size() <= maxSessionLength && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == '+' || c == '/' || c == '=';
    });
}

async::Fault fault(std::string code, std::string message, std::string_view operation)
{
    // The last text names the operation alone; neither the arguments nor the answer body is added
    // to it.
    return async::Fault{std::move(code), std::move(message), "operation " + std::string(operation)};
}

// What a finished exchange means to the caller.
Outcome interpret(const HttpResponse& response, std::string_view operation)
{
    using Kind = HttpResponse::Outcome;
    switch (response.outcome) {
    case Kind::Refused:
        return fault(faultCodes::messageSend, "The sync service address was refused: " + response.error, operation);
    case Kind::Failed:
        return fault(faultCodes::messageSend, "The sync service could not be reached: " + response.error, operation);
    case Kind::TooLarge:
        return fault(faultCodes::invalidAnswer, "The sync service's answer was refused: " + response.error, operation);
    case Kind::Answered:
        break;
    }

    // Parsed before the status is looked at, because an error answer may carry its own code and
    // text in the envelope.
    text::ParsedJson parsed = text::parseJson(response.body);
    Json& answer = parsed.value;
    if (response.status < 200 || response.status > 299) {
        Envelope envelope = Envelope::of(answer);
        // The service's own code wins. Without one, 409 becomes the duplicate-session fault, which
        // makes the finish step in call() drop the session id; a 500 becomes the general
        // processing fault.
        if (envelope.code.empty())
            envelope.code = response.status == 409 ? faultCodes::duplicateSession : faultCodes::serverProcessing;
        if (envelope.text.empty())
            envelope.text = "The sync service answered with HTTP status " + std::to_string(response.status);
        return fault(std::move(envelope.code), std::move(envelope.text), operation);
    }
    if (parsed.problem == text::ParsedJson::Problem::TooDeep) {
        return fault(faultCodes::invalidAnswer,
                     "The sync service's answer is nested deeper than " + std::to_string(text::maxJsonDepth) +
                         " levels",
                     operation);
    }
    if (!answer.is_object()) {
        return fault(faultCodes::invalidAnswer, "The sync service's answer is not a JSON object", operation);
    }
    const Envelope envelope = Envelope::of(answer);
    if (!envelope.succeeded() && !envelope.refused()) {
        return fault(faultCodes::invalidAnswer, "The sync service's answer has no valid status", operation);
    }
    // `answer` is a reference into `parsed`, so without the move the whole tree would be copied.
    return std::move(answer);
}

} // namespace

RemoteClient::RemoteClient(loop::RunLoop& loop, std::string baseAddress, HttpOptions options)
    : loop_(loop), baseAddress_(std::move(baseAddress)), worker_(loop, options)
{
    while (!baseAddress_.empty() && baseAddress_.back() == '/')
        baseAddress_.pop_back();
}

async::AsyncToken<nlohmann::json> RemoteClient::call(std::string_view operation, const nlohmann::json& arguments)
{
    // The fault carries "(refused)" in place of the rejected name, and the worker is never
    // involved.
    if (!isOperationName(operation)) {
        return async::AsyncToken<Json>::failed(
            loop_, fault(faultCodes::messageSend, "Not an operation name of the sync service", "(refused)"));
    }
    async::AsyncToken<Json> token(loop_);
    // An owned copy, since the view may be gone by the time the worker finishes the request.
    std::string name(operation);
    // Invalid UTF-8 in a text is replaced rather than failing the whole call.
    std::string body = arguments.dump(-1, ' ', false, Json::error_handler_t::replace);
    std::string url = baseAddress_ + "/" + name;

    // Moves its captured texts into the request, so it can be run only once.
    auto prepare = [this, url = std::move(url), body = std::move(body)]() mutable {
        HttpRequest request;
        request.method = HttpRequest::Method::Post;
        request.url = std::move(url);
        request.body = std::move(body);
        request.headers = {{"Content-Type", "application/json; charset=utf-8"}, {"Accept", "application/json"}};
        // Read as the request leaves, so a session dropped by an earlier answer is
        // not sent again by a request that was already waiting.
        std::string session = sessionId();
        if (!session.empty())
            request.headers.emplace_back(sessionHeader, std::move(session));
        return request;
    };
    auto finish = [this, token, name](HttpResponse response) mutable {
        Outcome outcome = interpret(response, name);
        if (auto* failed = std::get_if<async::Fault>(&outcome)) {
            // The session id changes before the outcome is posted, so code reacting to the token
            // already sees the new state. A refusal with status "0" is no fault here and can still
            // bring a new session id.
            if (failed->code == faultCodes::duplicateSession)
                resetSession();
        } else {
            adoptSession(response);
        }
        // The posted task holds the last reference the worker had to the token, so
        // the token's state is only ever released on the app thread.
        // The answer is moved all the way to the token: a copy would walk the whole tree
        // on the app thread.
        loop_.post([token = std::move(token), outcome = std::move(outcome)]() mutable {
            if (auto* failed = std::get_if<async::Fault>(&outcome))
                token.fail(std::move(*failed));
            else
                token.resolve(std::get<Json>(std::move(outcome)));
        });
    };
    worker_.submit(std::move(prepare), std::move(finish));
    return token;
}

std::string RemoteClient::sessionId() const
{
    std::lock_guard lock(sessionMutex_);
    return sessionId_;
}

void RemoteClient::setSessionId(std::string id)
{
    std::lock_guard lock(sessionMutex_);
    // An invalid id also clears the one held before.
    sessionId_ = isSessionId(id) ? std::move(id) : std::string();
}

void RemoteClient::resetSession()
{
    std::lock_guard lock(sessionMutex_);
    sessionId_.clear();
}

void RemoteClient::adoptSession(const HttpResponse& response)
{
    // A missing or malformed header leaves the current id in place, unlike setSessionId(), which
    // clears it.
    if (auto session = response.header(sessionHeader); session && isSessionId(*session)) {
        std::lock_guard lock(sessionMutex_);
        sessionId_ = *session;
    }
}

} // namespace tivora::platform::remote
