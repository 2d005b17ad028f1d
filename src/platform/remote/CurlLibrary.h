#pragma once

#include <curl/curl.h>

namespace tivora::platform::remote {

// libcurl, loaded the first time a remote call needs it rather than with the process:
// it and the libraries it brings cost every start, and a start without sync never
// needs them. Only the functions the app calls are looked up.
struct CurlLibrary
{
    CURLcode (*globalInit)(long flags);
    CURL* (*easyInit)();
    void (*easyCleanup)(CURL* handle);
    void (*easyReset)(CURL* handle);
    CURLcode (*easySetopt)(CURL* handle, CURLoption option, ...);
    CURLcode (*easyPerform)(CURL* handle);
    CURLcode (*easyGetinfo)(CURL* handle, CURLINFO info, ...);
    const char* (*easyStrerror)(CURLcode code);
    curl_slist* (*slistAppend)(curl_slist* list, const char* text);
    void (*slistFreeAll)(curl_slist* list);
    CURLU* (*urlNew)();
    void (*urlCleanup)(CURLU* url);
    CURLUcode (*urlSet)(CURLU* url, CURLUPart part, const char* content, unsigned int flags);
    CURLUcode (*urlGet)(const CURLU* url, CURLUPart part, char** content, unsigned int flags);
    void (*freeText)(void* pointer);

    // The library, loaded and set up once for the process on first use, from any
    // thread; none when the system has no usable libcurl.
    static const CurlLibrary* get();
};

} // namespace tivora::platform::remote
