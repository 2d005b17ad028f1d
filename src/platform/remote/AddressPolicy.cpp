/*
 * Decides whether a request may go to an address, by its parsed parts rather than its text.
 * `isAllowedAddress` lets libcurl split the address, turns away what fails to parse, lacks a host
 * or names a user or password, and then weighs the scheme. `isLoopbackHost` settles the one case
 * where plain http passes.
 */
#include "platform/remote/AddressPolicy.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>

#include "platform/remote/CurlLibrary.h"

namespace tivora::platform::remote {

namespace {

struct UrlDeleter
{
    const CurlLibrary* curl;
    void operator()(CURLU* url) const { curl->urlCleanup(url); }
};

// One part of a parsed address; none when the address lacks it.
std::optional<std::string> part(const CurlLibrary& curl, CURLU* url, CURLUPart which)
{
    char* text = nullptr;
    if (curl.urlGet(url, which, &text, 0) != CURLUE_OK || text == nullptr)
        return std::nullopt;
    std::string out(text);
    // libcurl allocated the text, so its own free function releases it.
    curl.freeText(text);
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
    // Parsed as the library that will send to it parses it; without the library the
    // app sends nothing anywhere.
    const CurlLibrary* curl = CurlLibrary::get();
    if (!curl)
        return false;
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl->urlNew(), UrlDeleter{curl});
    // The copy gives libcurl the terminating zero that a string view need not have.
    if (!parsed || curl->urlSet(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return false;
    auto scheme = part(*curl, parsed.get(), CURLUPART_SCHEME);
    auto host = part(*curl, parsed.get(), CURLUPART_HOST);
    if (!scheme || !host || host->empty())
        return false;
    if (part(*curl, parsed.get(), CURLUPART_USER) || part(*curl, parsed.get(), CURLUPART_PASSWORD))
        return false;
    std::string kind = lowerCase(*scheme);
    // Plain http to "localhost" passes on any port, as the host part comes without the port.
    return kind == "https" || (kind == "http" && isLoopbackHost(*host));
}

} // namespace tivora::platform::remote
