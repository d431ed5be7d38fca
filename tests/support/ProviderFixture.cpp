/*
 * Drives a core session whose timers run on virtual time while its HTTP exchanges take real time.
 * InFlightTransport counts exchanges under way, and runUntil uses that count to choose between
 * waiting for the network and moving the clock. The order matters: a clock moved during an
 * exchange could fire a time-out that the reply would have prevented. Everything runs on the one
 * `io`, on the thread that calls the driver.
 */
#include "tests/support/ProviderFixture.h"

#include <utility>

#include "TazuCore/base/runtime/Runtime.h"
#include "TazuCore/network/transport/CurlTransport.h"

namespace tazu::test {
namespace {

// How long one real wait for the network may last before the driver looks again.
constexpr std::chrono::milliseconds kNetworkPoll{20};

// Counts an exchange for as long as its coroutine frame lives, cancellation included.
struct InFlightMark {
    explicit InFlightMark(std::atomic<std::size_t>& count) : count(count) { ++count; }
    ~InFlightMark() { --count; }
    InFlightMark(const InFlightMark&) = delete;
    InFlightMark& operator=(const InFlightMark&) = delete;
    std::atomic<std::size_t>& count;
};

}  // namespace

boost::asio::awaitable<core::HttpResult> InFlightTransport::send(core::HttpRequest request,
                                                                 core::HttpTimeouts timeouts) const {
    // Lives in the coroutine frame, so the count drops on a normal return, an exception or
    // destruction of a suspended frame alike.
    InFlightMark mark(inFlight_);
    core::HttpResult result = co_await inner_->send(std::move(request), timeouts);
    co_return result;
}

LocalProviderSession::LocalProviderSession(const TestHttpsServer& server, std::string apiHost)
    : transport(
          std::make_shared<InFlightTransport>(std::make_shared<const core::CurlTransport>(server.transportOptions()))),
      config(core::TAZUCoreSessionConfig::release(std::move(apiHost), "ws.example.test")) {
    config->runtime = std::make_shared<const core::Runtime>(core::Runtime{io.get_executor(), io.get_executor(), clock});
    config->transport = transport;
}

// Cancels first, then gives exchanges up to five real seconds to end while the session still
// exists. The clock goes last, after one more run for work queued by releasing the session and its
// configuration.
LocalProviderSession::~LocalProviderSession() {
    if (session) session->cancel();
    settle(std::chrono::milliseconds(5'000));
    session.reset();
    config.reset();
    clock->runUntilIdle();
    clock.reset();
}

std::shared_ptr<core::TAZUCoreSession> LocalProviderSession::open() {
    session = std::make_shared<core::TAZUCoreSession>(config);
    return session;
}

bool LocalProviderSession::runUntil(const std::function<bool()>& done, std::chrono::milliseconds realLimit) {
    const auto deadline = std::chrono::steady_clock::now() + realLimit;
    for (;;) {
        clock->runUntilIdle();
        // Asked after the ready work has run, so the predicate sees its effects, and before the
        // deadline, so a flow that is finished counts as success even when late.
        if (done()) return true;
        if (transport->inFlight() > 0) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            // An io_context that ran out of work is stopped, and run_one_for would return at once
            // without waiting for the network.
            io.restart();
            io.run_one_for(kNetworkPoll);
            continue;
        }
        // With no exchange under way and no timer pending nothing more can happen, so the
        // predicate has the last word.
        if (!clock->advanceToNextDeadline()) return done();
    }
}

void LocalProviderSession::settle(std::chrono::milliseconds realLimit) {
    const auto deadline = std::chrono::steady_clock::now() + realLimit;
    clock->runUntilIdle();
    // Unlike runUntil, this never moves virtual time, so teardown does not set off timers that
    // were still waiting.
    while (transport->inFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        io.restart();
        io.run_one_for(kNetworkPoll);
    }
}

}  // namespace tazu::test
