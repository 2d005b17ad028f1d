#include "platform/remote/AddressPolicy.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>

#include <curl/curl.h>

namespace tivora::platform::remote {

namespace {

struct UrlDeleter
{
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// One part of a parsed address; none when the address lacks it.
std::optional<std::string> part(CURLU* url, CURLUPart which)
{
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK || text == nullptr)
        return std::nullopt;
    std::string out(text);
    curl_free(text);
    return out;
}

std::string lowerCase(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

} // namespace

bool isLoopbackHost(std::string_view host)
{
    std::string name = lowerCase(host);
    return name == "127.0.0.1" || name == "::1" || name == "[::1]" || name == "localhost";
}

bool isAllowedAddress(std::string_view url)
{
    if (url.empty() || url.find_first_of(" \t\r\n") != std::string_view::npos)
        return false;
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return false;
    auto scheme = part(parsed.get(), CURLUPART_SCHEME);
    auto host = part(parsed.get(), CURLUPART_HOST);
    if (!scheme || !host || host->empty())
        return false;
    if (part(parsed.get(), CURLUPART_USER) || part(parsed.get(), CURLUPART_PASSWORD))
        return false;
    std::string kind = lowerCase(*scheme);
    return kind == "https" || (kind == "http" && isLoopbackHost(*host));
}

} // namespace tivora::platform::remote
