#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include <boost/asio/io_context.hpp>

#include "TazuCore/TAZUCoreSession.h"
#include "TazuCore/TAZUCoreSessionConfig.h"
#include "TazuCore/base/runtime/FakeClock.h"
#include "TazuCore/network/transport/HttpTransport.h"
#include "tests/support/EventBound.h"
#include "tests/support/TestHttpsServer.h"

namespace tazu::test {

// Passes every exchange to `inner` and counts those under way, so that a driver of virtual time
// knows when waiting for the network is the only way forward.
class InFlightTransport final : public core::HttpTransport {
public:
    explicit InFlightTransport(std::shared_ptr<const core::HttpTransport> inner) : inner_(std::move(inner)) {}

    boost::asio::awaitable<core::HttpResult> send(core::HttpRequest request,
                                                  core::HttpTimeouts timeouts) const override;

    std::size_t inFlight() const { return inFlight_.load(); }

private:
    std::shared_ptr<const core::HttpTransport> inner_;
    mutable std::atomic<std::size_t> inFlight_{0};
};

// A core session with its network module, talking to a local provider: the production host
// names reach `server` with TLS verification on, main and background are one io_context run on
// the test's thread, and time is virtual. `config` may be adjusted before `open()`.
class LocalProviderSession {
public:
    LocalProviderSession(const TestHttpsServer& server, std::string apiHost);
    ~LocalProviderSession();
    LocalProviderSession(const LocalProviderSession&) = delete;
    LocalProviderSession& operator=(const LocalProviderSession&) = delete;

    std::shared_ptr<core::TAZUCoreSession> open();

    // Plays the flow forward until `done` says so: runs what is ready, waits (in real time, at
    // most `realLimit` in all) while an exchange is under way, and moves virtual time to the
    // next deadline only when nothing else can happen. False when it stopped for another reason
    // (nothing left to wait for, or the real-time limit).
    bool runUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds realLimit = std::chrono::milliseconds(zelvo::test::kEventBoundMs));

    boost::asio::io_context io;
    std::shared_ptr<core::FakeClock> clock = std::make_shared<core::FakeClock>(io);
    std::shared_ptr<InFlightTransport> transport;
    std::shared_ptr<core::TAZUCoreSessionConfig> config;
    std::shared_ptr<core::TAZUCoreSession> session;

private:
    // Lets exchanges still under way finish, so that none completes into a torn-down loop.
    void settle(std::chrono::milliseconds realLimit);
};

}  // namespace tazu::test
