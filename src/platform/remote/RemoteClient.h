#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/async/AsyncToken.h"
#include "platform/loop/RunLoop.h"
#include "platform/remote/HttpWorker.h"

namespace tivora::platform::remote {

// The client of the sync service: named operations with a JSON object as arguments,
// sent as `POST <base>/<operation>`, answered through a token on the app thread with
// the answer object or a fault (codes in FaultCodes.h). An answer is a result only
// when it carries the envelope's "status" as "1" or "0"; a "0" is the service's
// refusal and stays a result for the caller to read.
//
// The client session id travels in the session header. It is adopted from answers,
// can be set and reset, and is dropped whenever the service reports a duplicate
// session, so the next request goes without one.
class RemoteClient
{
public:
    static constexpr const char* sessionHeader = "Tivora-Session";

    // `baseAddress` is a build setting; tests point it at the loopback service.
    RemoteClient(loop::RunLoop& loop, std::string baseAddress, HttpOptions options = {});
    RemoteClient(const RemoteClient&) = delete;
    RemoteClient& operator=(const RemoteClient&) = delete;

    // `operation` is a name of letters and digits; any other is refused with a fault.
    async::AsyncToken<nlohmann::json> call(std::string_view operation, const nlohmann::json& arguments);

    const std::string& baseAddress() const { return baseAddress_; }
    // "" when there is none.
    std::string sessionId() const;
    // An id the header cannot carry is taken as none.
    void setSessionId(std::string id);
    void resetSession();

private:
    void adoptSession(const HttpResponse& response);

    loop::RunLoop& loop_;
    std::string baseAddress_;
    mutable std::mutex sessionMutex_;
    std::string sessionId_;
    // Last: it is stopped before the members its requests read.
    HttpWorker worker_;
};

} // namespace tivora::platform::remote
