#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "TazuCore/base/runtime/Clock.h"
#include "TazuCore/domain/interactors/payment/status/PaymentStatusInteractorImpl.h"
#include "TazuCore/network/transport/CurlTransport.h"
#include "tests/support/FastClock.h"
#include "tests/support/qt/FlowDriver.h"

// Flows against the test provider that wait for the events a test needs, however long a busy
// machine takes: a reply the provider holds until the test gives it outlives neither the client's
// time-outs nor the polling's time limit, which no test of these flows is about.
namespace zelvo::test {

// Gives every exchange time-outs far beyond kEventBoundMs.
class PatientTransport final : public tazu::core::HttpTransport {
public:
    explicit PatientTransport(tazu::core::CurlTransport::Options options)
        : curl_(std::make_shared<const tazu::core::CurlTransport>(std::move(options))) {}

    boost::asio::awaitable<tazu::core::HttpResult> send(tazu::core::HttpRequest request,
                                                        tazu::core::HttpTimeouts) const override {
        using std::chrono::minutes;
        return curl_->send(std::move(request), tazu::core::HttpTimeouts{minutes(30), minutes(30), minutes(30)});
    }

private:
    std::shared_ptr<const tazu::core::CurlTransport> curl_;
};

// The flows' fast clock, except that a wait of one of the `held` lengths never ends by itself
// (the job that waits may still end it) until `release` answers true for its length, from when
// it lasts that length. `onHeld` hears the length of each such wait as it begins, and `release`
// is asked, on the waiting job's thread.
class HoldingClock final : public tazu::core::Clock {
public:
    explicit HoldingClock(std::vector<std::int64_t> held, std::function<void(std::int64_t)> onHeld = {},
                          std::function<bool(std::int64_t)> release = {})
        : held_(std::move(held)), onHeld_(std::move(onHeld)), release_(std::move(release)) {}

    std::int64_t now() const override { return fast_.now(); }

    boost::asio::awaitable<void> sleep(std::int64_t millis) override {
        if (std::find(held_.begin(), held_.end(), millis) == held_.end()) {
            co_await fast_.sleep(millis);
            co_return;
        }
        if (onHeld_) onHeld_(millis);
        if (!release_) {
            boost::asio::steady_timer never(co_await boost::asio::this_coro::executor,
                                            boost::asio::steady_timer::time_point::max());
            co_await never.async_wait(boost::asio::use_awaitable);
            co_return;
        }
        // A look every 10 ms of real time.
        while (!release_(millis)) co_await fast_.sleep(1000);
        co_await fast_.sleep(millis);
    }

private:
    FastClock fast_;
    std::vector<std::int64_t> held_;
    std::function<void(std::int64_t)> onHeld_;
    std::function<bool(std::int64_t)> release_;
};

// A flow against the provider that `options` reach, whose replies may be held for as long as a
// test needs: its polling's time limit never runs out, nor does any of `alsoHeld` until
// `release` lets it, as for HoldingClock. `release` is never asked about the time limit: let go,
// it would run out 6 s of real time later on the fast clock, which a busy machine outlasts.
inline std::shared_ptr<zelvoSDK::SDKInteractor> patientProviderInteractor(
    tazu::core::CurlTransport::Options options, std::vector<std::int64_t> alsoHeld = {},
    std::function<void(std::int64_t)> onHeld = {}, std::function<bool(std::int64_t)> release = {}) {
    constexpr std::int64_t timeLimit = tazu::core::PaymentStatusInteractorImpl::kPollingTimeLimit;
    alsoHeld.push_back(timeLimit);
    if (release) {
        release = [test = std::move(release)](std::int64_t millis) { return millis != timeLimit && test(millis); };
    }
    return providerInteractor(std::make_shared<const PatientTransport>(std::move(options)),
                              std::make_shared<HoldingClock>(std::move(alsoHeld), std::move(onHeld), std::move(release)));
}

}  // namespace zelvo::test
