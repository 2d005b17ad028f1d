#pragma once

#include <string_view>

namespace tivora::platform::remote {

// The hosts that are this device itself: "127.0.0.1", "::1" (with or without
// brackets) and "localhost", in any letter case.
bool isLoopbackHost(std::string_view host);

// Whether the app may send a request to `url`: https to any host, plain http only to
// a loopback host (the tests' service), never with credentials in the address.
bool isAllowedAddress(std::string_view url);

} // namespace tivora::platform::remote
