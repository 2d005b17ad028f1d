/*
 * Polls one ping address and announces when the service starts or stops answering. `check` hands
 * the request to the worker, whose thread posts the outcome to the run loop; `checked` takes it
 * there, stores it and arms the timer for the next `check`. `round_` goes up at each start and
 * stop, so an outcome from an earlier run is dropped.
 */
#include "platform/net/Reachability.h"

#include <algorithm>
#include <cctype>

#include "platform/remote/AddressPolicy.h"

namespace tivora::platform::net {

namespace {

// The address to poll, or "" for a host text that could bend it into another address.
std::string pingAddressOf(const std::string& host)
{
    // A text such as "a/b" or "a@b" has a character outside this set and gives "", which the
    // address policy refuses, so its checks fail.
    bool plainHost = !host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    });
    if (!plainHost)
        return {};
    std::string name = host;
    // Drops the port for the loopback test: "[::1]:80" gives "[::1]" and "localhost:80" gives
    // "localhost". A text with several colons and no bracket stays whole.
    if (host.front() == '[') {
        name = host.substr(0, host.find(']') + 1);
    } else if (auto colon = host.find(':');
               colon != std::string::npos && host.find(':', colon + 1) == std::string::npos) {
        name = host.substr(0, colon);
    }
    std::string scheme = remote::isLoopbackHost(name) ? "http" : "https";
    return scheme + "://" + host + "/ping";
}

} // namespace

Reachability::Reachability(loop::RunLoop& loop, std::string host, ReachabilityOptions options)
    : loop_(loop), pingAddress_(pingAddressOf(host)), pollIntervalMs_(options.pollIntervalMs),
      self_(std::make_shared<Reachability*>(this)), worker_(loop, options.http)
{}

Reachability::~Reachability()
{
    cancelTimer();
}

void Reachability::start()
{
    if (running_)
        return;
    running_ = true;
    ++round_;
    check();
}

void Reachability::stop()
{
    running_ = false;
    checking_ = false;
    ++round_;
    cancelTimer();
}

void Reachability::setPollInterval(std::int64_t ms)
{
    pollIntervalMs_ = std::max<std::int64_t>(ms, 0);
    if (timer_) {
        cancelTimer();
        armTimer();
    }
}

void Reachability::check()
{
    checking_ = true;
    // Weak, so an outcome that reaches the loop after the monitor is gone finds nothing to call.
    std::weak_ptr<Reachability*> weak = self_;
    std::uint64_t round = round_;
    auto prepare = [address = pingAddress_] {
        remote::HttpRequest request;
        request.url = address;
        return request;
    };
    // Runs on the worker's thread, so it touches no member and leaves the state to the loop.
    auto finish = [&loop = loop_, weak, round](remote::HttpResponse response) {
        bool ok = response.outcome == remote::HttpResponse::Outcome::Answered && response.status >= 200 &&
                  response.status <= 299;
        loop.post([weak, round, ok] {
            if (auto self = weak.lock())
                (*self)->checked(round, ok);
        });
    };
    worker_.submit(std::move(prepare), std::move(finish));
}

void Reachability::checked(std::uint64_t round, bool ok)
{
    if (round != round_ || !running_)
        return;
    checking_ = false;
    // `available_` starts false, so a failed first check is no change and needs `first` to be
    // announced.
    bool first = !checked_;
    bool changed = ok != available_;
    checked_ = true;
    available_ = ok;
    if (first || changed) {
        events::Event status(statusEvent);
        dispatchEvent(status);
    }
    // A listener may have stopped or restarted the monitor meanwhile.
    if (round == round_ && running_ && !checking_ && !timer_)
        armTimer();
}

void Reachability::armTimer()
{
    timer_ = loop_.startTimer(pollIntervalMs_, [this] {
        // Cleared before the check, as `checked` arms a timer only where none is set.
        timer_.reset();
        if (running_)
            check();
    });
}

void Reachability::cancelTimer()
{
    if (timer_) {
        loop_.cancelTimer(*timer_);
        timer_.reset();
    }
}

} // namespace tivora::platform::net
