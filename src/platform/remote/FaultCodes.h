#pragma once

namespace tivora::platform::remote {

// The fault codes a remote call can answer with besides the ones the service names
// itself in an answer's envelope.
namespace faultCodes {
// The request never got an answer: no connection, refused, dropped, a TLS or
// certificate failure, the time limit, or an address the app does not send to.
inline constexpr const char* messageSend = "Client.Error.MessageSend";
// A 2xx answer that is not a JSON object with a valid status, or is too large.
inline constexpr const char* invalidAnswer = "Client.Error.InvalidAnswer";
// The service refuses the client session id (HTTP 409); the client drops its id.
inline constexpr const char* duplicateSession = "Server.Processing.DuplicateSessionDetected";
// Any other non-2xx answer whose body names no code.
inline constexpr const char* serverProcessing = "Server.Processing";
} // namespace faultCodes

} // namespace tivora::platform::remote
