#include "Platform/MainLoop.h"

#include <boost/asio/io_context.hpp>

namespace platform {

boost::asio::io_context& mainLoop() {
    // One per process and never destroyed: callbacks may still be queued on it at exit.
    static auto* loop = new boost::asio::io_context(1);
    return *loop;
}

}  // namespace platform
