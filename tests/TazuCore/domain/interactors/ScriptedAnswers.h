#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/Response.h"
#include "TazuCore/base/exceptions/StandardExceptions.h"
#include "TazuCore/base/runtime/Clock.h"

namespace tazu::core::testing {

// The answers a fake repository gives, one per call, in order; each arrives after its delay of
// clock time, so a test can start a second run while the first waits for its answer.
template <typename T>
class ScriptedAnswers {
public:
    explicit ScriptedAnswers(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}

    void add(Response<T> answer, std::int64_t delayMillis = 0) { steps_.push_back({delayMillis, std::move(answer)}); }
    void add(ResponseError error, std::int64_t delayMillis = 0) { add(Response<T>(std::move(error)), delayMillis); }

    boost::asio::awaitable<Response<T>> next() {
        if (steps_.empty()) {
            ADD_FAILURE() << "a call with no answer scripted";
            Response<T> missing(ResponseError::general(std::make_shared<IllegalStateException>("no answer scripted")));
            co_return missing;
        }
        auto step = std::move(steps_.front());
        steps_.pop_front();
        if (step.delayMillis > 0) co_await clock_->sleep(step.delayMillis);
        co_return std::move(step.answer);
    }

    bool empty() const { return steps_.empty(); }

private:
    struct Step {
        std::int64_t delayMillis;
        Response<T> answer;
    };

    std::shared_ptr<Clock> clock_;
    std::deque<Step> steps_;
};

}  // namespace tazu::core::testing
