#pragma once

// Internal to the runtime's sources: how a coroutine finds the job it belongs to.

#include <atomic>
#include <memory>
#include <type_traits>
#include <utility>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/strand.hpp>

namespace tazu::core::detail {

// What a coroutine can learn about its job. Kept apart from the job's other state so that the
// executor copies inside asio's cancellation handlers do not keep the job alive.
struct JobToken {
    std::atomic<bool> cancelled{false};
    std::atomic<bool> completed{false};
};

// The executor every coroutine of a job runs on: the job's strand, tagged with the job's token.
// asio hands the coroutine's executor to everything the coroutine awaits, so the tag follows
// the job into nested coroutines and the children it spawns on its own executor.
template <typename Inner>
class JobExecutor {
public:
    JobExecutor(Inner inner, std::shared_ptr<JobToken> token) : inner_(std::move(inner)), token_(std::move(token)) {}

    template <typename Property>
    auto query(const Property& property) const noexcept
        -> decltype(boost::asio::query(std::declval<const Inner&>(), property)) {
        return boost::asio::query(inner_, property);
    }

    template <typename Property>
    auto require(const Property& property) const
        -> JobExecutor<std::decay_t<decltype(boost::asio::require(std::declval<const Inner&>(), property))>> {
        return {boost::asio::require(inner_, property), token_};
    }

    template <typename Property>
    auto prefer(const Property& property) const
        -> JobExecutor<std::decay_t<decltype(boost::asio::prefer(std::declval<const Inner&>(), property))>> {
        return {boost::asio::prefer(inner_, property), token_};
    }

    template <typename Function>
    void execute(Function&& f) const {
        inner_.execute(std::forward<Function>(f));
    }

    const std::shared_ptr<JobToken>& token() const noexcept { return token_; }

    friend bool operator==(const JobExecutor& a, const JobExecutor& b) noexcept {
        return a.inner_ == b.inner_ && a.token_ == b.token_;
    }
    friend bool operator!=(const JobExecutor& a, const JobExecutor& b) noexcept { return !(a == b); }

private:
    Inner inner_;
    std::shared_ptr<JobToken> token_;
};

using JobStrand = boost::asio::strand<boost::asio::any_io_executor>;
using TaggedExecutor = JobExecutor<JobStrand>;

// The token of the job whose coroutine runs on `executor`; null outside any job.
inline std::shared_ptr<JobToken> jobTokenOf(const boost::asio::any_io_executor& executor) {
    if (const auto* tagged = executor.target<TaggedExecutor>()) return tagged->token();
    return nullptr;
}

}  // namespace tazu::core::detail
