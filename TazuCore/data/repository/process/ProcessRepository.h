#pragma once

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/Response.h"

namespace tazu::core {

// The provider's notification that a 3-D Secure 2 step timed out ("/process/notification").
class ProcessRepository {
public:
    virtual ~ProcessRepository() = default;
    virtual boost::asio::awaitable<Response<Unit>> processNotification() = 0;
};

}  // namespace tazu::core
