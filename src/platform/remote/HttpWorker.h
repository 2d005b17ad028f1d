#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/loop/RunLoop.h"

namespace tivora::platform::remote {

struct CurlLibrary;

struct HttpOptions
{
    // The limit of one whole exchange, connection set-up included, so that every
    // request ends.
    std::chrono::milliseconds timeout{30000};
    std::chrono::milliseconds connectTimeout{10000};
    // Bytes of an answer body beyond which the answer is given up.
    std::size_t maxAnswerBytes = 8 * 1024 * 1024;
};

struct HttpRequest
{
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

struct HttpResponse
{
    enum class Outcome {
        Answered, // an HTTP answer came, whatever its status
        Refused,  // the address is not one the app sends to; nothing was sent
        Failed,   // no answer: connection, TLS, time limit, or an abort
        TooLarge, // the answer passed the size limit
    };

    Outcome outcome = Outcome::Failed;
    long status = 0;
    std::string body;
    // Names in lower case.
    std::vector<std::pair<std::string, std::string>> headers;
    // Why there is no answer, for a fault text (never the request's content).
    std::string error;

    std::optional<std::string> header(std::string_view name) const;
};

// HTTP exchanges over libcurl, one at a time on a thread of their own; the library is
// loaded with the first request (CurlLibrary), so a worker that is never asked to
// send costs the process nothing of it. Each request
// is prepared on that thread just before it is sent, and its `finish` runs there too;
// `finish` hands its outcome to the app thread by posting to the run loop. Until a
// request has finished, the run loop counts it as outstanding work.
class HttpWorker
{
public:
    using Prepare = std::function<HttpRequest()>;
    using Finish = std::function<void(HttpResponse)>;

    explicit HttpWorker(loop::RunLoop& loop, HttpOptions options = {});
    // Aborts the exchange in progress; requests still waiting are dropped unanswered.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void submit(Prepare prepare, Finish finish);
    const HttpOptions& options() const { return options_; }

private:
    struct Job
    {
        Prepare prepare;
        Finish finish;
        loop::PendingWork pending;
    };

    void serve();
    HttpResponse perform(const CurlLibrary& library, void* curl, const HttpRequest& request);

    loop::RunLoop& loop_;
    HttpOptions options_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

} // namespace tivora::platform::remote
