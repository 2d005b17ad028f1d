/*
 * Runs HTTP requests one at a time, in the order they were submitted, on a thread of its own.
 * `submit` queues a job under the mutex; `serve` takes it out and calls its `prepare`, `perform`
 * and its `finish`, all on the worker's thread. During a transfer libcurl calls back into the
 * functions below, which fill the response through a shared `Transfer`. `stopping_` ends both the
 * wait for jobs and a transfer under way, and the destructor then joins the thread.
 */
#include "platform/remote/HttpWorker.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <pthread.h>

#include "platform/remote/AddressPolicy.h"
#include "platform/remote/CurlLibrary.h"

namespace tivora::platform::remote {

namespace {

// What the libcurl callbacks share during one `perform`. It owns nothing: the response lives in
// that call's frame and the flag in the worker.
struct Transfer
{
    HttpResponse* response;
    std::size_t maxBytes;
    bool tooLarge = false;
    const std::atomic<bool>* stopping;
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    // Counts the bytes that arrive, since an answer need not state its length. With a limit of 100
    // and 90 held, 10 more fit, while a piece of 11 is turned away whole.
    if (transfer->response->body.size() + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0; // makes libcurl stop with a write error
    }
    transfer->response->body.append(data, bytes);
    return bytes;
}

std::string trim(std::string_view text)
{
    auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos)
        return {};
    auto end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        // A new status line (after a redirect or an interim answer) starts a new set.
        transfer->response->headers.clear();
        return bytes;
    }
    auto colon = line.find(':');
    // The blank line that ends the headers has no colon. It still reports its full size, as
    // libcurl takes any other count for an error and ends the transfer.
    if (colon == std::string_view::npos)
        return bytes;
    std::string name(line.substr(0, colon));
    // Stored in lower case, which `HttpResponse::header` relies on when it compares names.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    transfer->response->headers.emplace_back(std::move(name), trim(line.substr(colon + 1)));
    return bytes;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* transfer = static_cast<Transfer*>(user);
    // Any value but 0 makes libcurl abort, so the destructor need not wait for the time limit.
    return transfer->stopping->load() ? 1 : 0;
}

struct HeaderListDeleter
{
    const CurlLibrary* curl;
    void operator()(curl_slist* list) const { curl->slistFreeAll(list); }
};

struct HandleDeleter
{
    const CurlLibrary* curl;
    void operator()(CURL* handle) const { curl->easyCleanup(handle); }
};

} // namespace

std::optional<std::string> HttpResponse::header(std::string_view name) const
{
    std::string wanted(name);
    std::transform(wanted.begin(), wanted.end(), wanted.begin(), [](unsigned char c) { return std::tolower(c); });
    // For a header that came more than once, the first one received wins.
    for (const auto& [key, value] : headers)
        if (key == wanted)
            return value;
    return std::nullopt;
}

HttpWorker::HttpWorker(loop::RunLoop& loop, HttpOptions options) : loop_(loop), options_(options)
{
    // Started in the body, when every member the thread uses has been constructed.
    thread_ = std::thread([this] { serve(); });
}

HttpWorker::~HttpWorker()
{
    {
        // Set under the mutex, so the change cannot fall between the worker's test of the flag and
        // its going to sleep, where the wake-up would be lost.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void HttpWorker::submit(Prepare prepare, Finish finish)
{
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(Job{std::move(prepare), std::move(finish), loop::PendingWork(loop_)});
    }
    wake_.notify_all();
}

void HttpWorker::serve()
{
    // Named, so a profile or a CPU count tells the remote calls apart.
    pthread_setname_np(pthread_self(), "tivora-http");
    // One handle for the life of the worker keeps the connection to a service open
    // from one call to the next. Library and handle come with the first request.
    const CurlLibrary* library = nullptr;
    std::unique_ptr<CURL, HandleDeleter> curl(nullptr, HandleDeleter{nullptr});
    for (;;) {
        std::optional<Job> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping goes before waiting jobs: those still queued are dropped below without a
            // call to `finish`.
            if (stopping_)
                break;
            job.emplace(std::move(jobs_.front()));
            jobs_.pop_front();
        }
        // The mutex is free again here, so `submit` does not wait for a slow request.
        HttpRequest request = job->prepare();
        // The assignment also replaces the deleter, which held no library until now. If library or
        // handle is missing, the job still gets its `finish`, with an error text.
        if (!library && (library = CurlLibrary::get()))
            curl = std::unique_ptr<CURL, HandleDeleter>(library->easyInit(), HandleDeleter{library});
        HttpResponse response;
        if (!curl) {
            response.error = "the HTTP library could not start";
        } else {
            response = perform(*library, curl.get(), request);
        }
        // A request aborted by the destructor answers nobody: its owner is going away.
        if (stopping_)
            break;
        job->finish(std::move(response));
        // `job` ends here, after `finish` posted its outcome, so the loop never sees
        // the work done before the outcome is queued.
    }
    std::lock_guard lock(mutex_);
    jobs_.clear();
}

HttpResponse HttpWorker::perform(const CurlLibrary& library, void* handle, const HttpRequest& request)
{
    HttpResponse response;
    // Tested before the handle is touched, so a refused address causes no traffic.
    if (!isAllowedAddress(request.url)) {
        response.outcome = HttpResponse::Outcome::Refused;
        response.error = "the address is not https, nor plain http to this device";
        return response;
    }
    CURL* curl = static_cast<CURL*>(handle);
    // Clears the options of the previous request but keeps the open connections.
    library.easyReset(curl);

    Transfer transfer{&response, options_.maxAnswerBytes, false, &stopping_};
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* headerList = nullptr;
    for (const auto& [name, value] : request.headers) {
        // A failed append returns null and leaves the old list intact, so the list is kept and
        // only this header is missing.
        if (curl_slist* grown = library.slistAppend(headerList, (name + ": " + value).c_str()))
            headerList = grown;
    }
    // A name without a value removes the header libcurl would add to larger posts, which makes it
    // wait for an interim answer before it sends the body.
    if (curl_slist* grown = library.slistAppend(headerList, "Expect:"))
        headerList = grown;
    std::unique_ptr<curl_slist, HeaderListDeleter> headers(headerList, HeaderListDeleter{&library});
    bool plain = request.url.size() >= 5 &&
                 std::equal(request.url.begin(), request.url.begin() + 5,
                            "http:", [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });

    library.easySetopt(curl, CURLOPT_URL, request.url.c_str());
    // Only the scheme the address policy allowed, and no redirect that could leave it.
    library.easySetopt(curl, CURLOPT_PROTOCOLS_STR, plain ? "http" : "https");
    library.easySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    library.easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    library.easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    library.easySetopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    // Keeps libcurl from using signals for its time limits, which would affect the other threads
    // of the process.
    library.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    library.easySetopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    library.easySetopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
    library.easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout.count()));
    // Stops an answer whose stated length is over the limit before its body is read; `onBody`
    // covers the others.
    library.easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxAnswerBytes));
    library.easySetopt(curl, CURLOPT_HTTPHEADER, headers.get());
    library.easySetopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    library.easySetopt(curl, CURLOPT_WRITEDATA, &transfer);
    library.easySetopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    library.easySetopt(curl, CURLOPT_HEADERDATA, &transfer);
    // Without this libcurl would not call `onProgress`, and stopping could not abort a transfer.
    library.easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    library.easySetopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    library.easySetopt(curl, CURLOPT_XFERINFODATA, &transfer);
    library.easySetopt(curl, CURLOPT_ERRORBUFFER, errorText);
    if (request.method == HttpRequest::Method::Post) {
        library.easySetopt(curl, CURLOPT_POST, 1L);
        // libcurl does not copy the body; `request` outlives the transfer. The explicit size lets
        // the body hold zero bytes.
        library.easySetopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        library.easySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    } else {
        library.easySetopt(curl, CURLOPT_HTTPGET, 1L);
    }

    CURLcode result = library.easyPerform(curl);
    // The handle keeps pointers into this frame until the next reset.
    library.easySetopt(curl, CURLOPT_HTTPHEADER, nullptr);
    library.easySetopt(curl, CURLOPT_ERRORBUFFER, nullptr);

    // Tested first, because the stop made by `onBody` also comes back as a write error and would
    // otherwise count as `Failed`.
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.outcome = HttpResponse::Outcome::TooLarge;
        response.body.clear();
        response.error = "the answer is larger than " + std::to_string(options_.maxAnswerBytes) + " bytes";
        return response;
    }
    if (result != CURLE_OK) {
        response.outcome = HttpResponse::Outcome::Failed;
        // Part of the body may have arrived before the failure; it must not pass for an answer.
        response.body.clear();
        response.error = library.easyStrerror(result);
        return response;
    }
    // Any HTTP status counts as answered, a 500 too; judging it is left to `finish`.
    library.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    response.outcome = HttpResponse::Outcome::Answered;
    return response;
}

} // namespace tivora::platform::remote
