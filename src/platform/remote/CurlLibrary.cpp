#include "platform/remote/CurlLibrary.h"

#include <dlfcn.h>

namespace tivora::platform::remote {

namespace {

// The system's libcurl by its ABI name, found where the dynamic loader finds every
// library the app links; never a path that comes from settings or the network.
constexpr const char* SONAME = "libcurl.so.4";

template <typename F> bool resolve(void* handle, const char* name, F& function)
{
    function = reinterpret_cast<F>(dlsym(handle, name));
    return function != nullptr;
}

const CurlLibrary* load()
{
    // Never closed: libcurl keeps state for the life of the process.
    void* handle = dlopen(SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    static CurlLibrary library{};
    CurlLibrary& l = library;
    const bool complete =
        resolve(handle, "curl_global_init", l.globalInit) && resolve(handle, "curl_easy_init", l.easyInit) &&
        resolve(handle, "curl_easy_cleanup", l.easyCleanup) && resolve(handle, "curl_easy_reset", l.easyReset) &&
        resolve(handle, "curl_easy_setopt", l.easySetopt) && resolve(handle, "curl_easy_perform", l.easyPerform) &&
        resolve(handle, "curl_easy_getinfo", l.easyGetinfo) && resolve(handle, "curl_easy_strerror", l.easyStrerror) &&
        resolve(handle, "curl_slist_append", l.slistAppend) && resolve(handle, "curl_slist_free_all", l.slistFreeAll) &&
        resolve(handle, "curl_url", l.urlNew) && resolve(handle, "curl_url_cleanup", l.urlCleanup) &&
        resolve(handle, "curl_url_set", l.urlSet) && resolve(handle, "curl_url_get", l.urlGet) &&
        resolve(handle, "curl_free", l.freeText);
    // libcurl asks for its global set-up once per process, before any handle exists.
    if (!complete || l.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return nullptr;
    return &library;
}

} // namespace

const CurlLibrary* CurlLibrary::get()
{
    static const CurlLibrary* const library = load();
    return library;
}

} // namespace tivora::platform::remote
