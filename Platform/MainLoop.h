#pragma once

namespace boost::asio {
class io_context;
}

namespace platform {

// The application's main run loop. A phone OS gives every application one; here it is an
// io_context that the host runs on its main thread. Sessions created without a runtime of
// their own deliver every callback on it.
boost::asio::io_context& mainLoop();

}  // namespace platform
