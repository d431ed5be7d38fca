#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>

#include "TazuCore/base/runtime/FakeClock.h"
#include "TazuCore/base/runtime/Runtime.h"
#include "TazuCore/base/runtime/TaskScope.h"

namespace tazu::core::testing {

// One io_context as main and background, with virtual time.
struct VirtualRuntime {
    boost::asio::io_context io;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(io);
    Runtime runtime{io.get_executor(), io.get_executor(), clock};

    // Starts a coroutine outside any task scope; the lambda is kept alive for it.
    void spawn(std::function<boost::asio::awaitable<void>()> body) {
        bodies.push_back(std::move(body));
        boost::asio::co_spawn(io, bodies.back()(), boost::asio::detached);
    }

    ~VirtualRuntime() { clock.reset(); }

private:
    std::list<std::function<boost::asio::awaitable<void>()>> bodies;
};

// A scope on main whose error handler collects what it is given.
struct ScopeFixture : ::testing::Test {
    VirtualRuntime rt;
    FakeClock& clock = *rt.clock;
    std::vector<ThrowablePtr> reported;
    std::shared_ptr<TaskScope> scope =
        TaskScope::create(rt.runtime.main, [this](const ThrowablePtr& failure) { reported.push_back(failure); });
};

}  // namespace tazu::core::testing
