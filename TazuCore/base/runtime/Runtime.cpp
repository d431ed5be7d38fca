#include "TazuCore/base/runtime/Runtime.h"

#include <algorithm>
#include <thread>

#include <boost/asio/thread_pool.hpp>

#include "TazuCore/base/runtime/SteadyClock.h"

namespace tazu::core {

Runtime Runtime::production(Executor main) {
    return Runtime{std::move(main), backgroundExecutor(), steadyClock()};
}

Executor backgroundExecutor() {
    // Small on purpose: the work sent there is short (mapping, hashing), never blocking I/O.
    static boost::asio::thread_pool pool(std::clamp(std::thread::hardware_concurrency(), 2u, 4u));
    return pool.get_executor();
}

}  // namespace tazu::core
