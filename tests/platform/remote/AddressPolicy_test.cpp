#include <gtest/gtest.h>

#include "platform/remote/AddressPolicy.h"

namespace tivora::platform::remote {
namespace {

// The app speaks https to the world; plain http only ever reaches this device.
TEST(AddressPolicy, HttpsAnywherePlainHttpOnlyToLoopback)
{
    struct Case
    {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://sync.tivora.app/api/v1", true},
        {"HTTPS://sync.tivora.app/api/v1/push", true},
        {"https://203.0.113.5:8443/ping", true},
        {"http://127.0.0.1:4123/api/v1", true},
        {"http://localhost/ping", true},
        {"http://LocalHost:80/ping", true},
        {"http://[::1]:4123/api/v1", true},
        {"http://sync.tivora.app/api/v1", false},
        {"http://127.0.0.2/api", false},
        {"http://localhost.example.com/api", false},
        {"http://127.0.0.1.example.com/api", false},
        {"http://127.0.0.1@example.com/api", false},
        {"https://ada:secret@sync.tivora.app/api", false},
        {"ftp://127.0.0.1/file", false},
        {"file:///etc/passwd", false},
        {"sync.tivora.app/api", false},
        {"https://sync.tivora.app/api v1", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isAllowedAddress(c.url), c.allowed) << c.url;
}

} // namespace
} // namespace tivora::platform::remote
