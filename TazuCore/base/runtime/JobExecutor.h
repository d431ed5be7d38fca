#pragma once

// Internal to the runtime's sources: how a coroutine finds the job it belongs to, and how work
// finds the gate of the main loop it hops to.

#include <atomic>
#include <memory>
#include <type_traits>
#include <utility>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/strand.hpp>

#include "TazuCore/base/runtime/LoopGate.h"

namespace tazu::core::detail {

// What a coroutine can learn about its job. Kept apart from the job's other state so that the
// executor copies inside asio's cancellation handlers do not keep the job alive.
struct JobToken {
    std::atomic<bool> cancelled{false};
    std::atomic<bool> completed{false};
};

// An executor that forwards everything to `Inner` and carries a tag. asio hands a coroutine's
// executor to everything the coroutine awaits, so the tag follows it into nested coroutines and
// the children it spawns on its own executor.
template <typename Inner, typename Tag>
class TagExecutor {
public:
    TagExecutor(Inner inner, std::shared_ptr<Tag> tag) : inner_(std::move(inner)), tag_(std::move(tag)) {}

    template <typename Property>
    auto query(const Property& property) const noexcept
        -> decltype(boost::asio::query(std::declval<const Inner&>(), property)) {
        return boost::asio::query(inner_, property);
    }

    template <typename Property>
    auto require(const Property& property) const
        -> TagExecutor<std::decay_t<decltype(boost::asio::require(std::declval<const Inner&>(), property))>, Tag> {
        return {boost::asio::require(inner_, property), tag_};
    }

    template <typename Property>
    auto prefer(const Property& property) const
        -> TagExecutor<std::decay_t<decltype(boost::asio::prefer(std::declval<const Inner&>(), property))>, Tag> {
        return {boost::asio::prefer(inner_, property), tag_};
    }

    template <typename Function>
    void execute(Function&& f) const {
        inner_.execute(std::forward<Function>(f));
    }

    const Inner& inner() const noexcept { return inner_; }
    const std::shared_ptr<Tag>& tag() const noexcept { return tag_; }

    friend bool operator==(const TagExecutor& a, const TagExecutor& b) noexcept {
        return a.inner_ == b.inner_ && a.tag_ == b.tag_;
    }
    friend bool operator!=(const TagExecutor& a, const TagExecutor& b) noexcept { return !(a == b); }

private:
    Inner inner_;
    std::shared_ptr<Tag> tag_;
};

// The executor every coroutine of a job runs on: the job's strand, tagged with the job's token.
using JobStrand = boost::asio::strand<boost::asio::any_io_executor>;
using TaggedExecutor = TagExecutor<JobStrand, JobToken>;

// A main loop as a session sees it: the host's executor, tagged with the session's gate.
using GatedExecutor = TagExecutor<boost::asio::any_io_executor, LoopGate>;

// The token of the job whose coroutine runs on `executor`; null outside any job.
inline std::shared_ptr<JobToken> jobTokenOf(const boost::asio::any_io_executor& executor) {
    if (const auto* tagged = executor.target<TaggedExecutor>()) return tagged->tag();
    return nullptr;
}

// Posts to `executor`; to a gated loop only while its gate is open. False when refused.
template <typename Function>
bool postUnlessClosed(const boost::asio::any_io_executor& executor, Function&& function) {
    if (const auto* gated = executor.target<GatedExecutor>()) {
        return gated->tag()->post(executor, std::forward<Function>(function));
    }
    boost::asio::post(executor, std::forward<Function>(function));
    return true;
}

}  // namespace tazu::core::detail
