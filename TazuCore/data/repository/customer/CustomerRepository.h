#pragma once

#include <cstdint>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/Response.h"

namespace tazu::core {

// Removal of a saved card. A refusal by the provider is the value false, not an error.
class CustomerRepository {
public:
    virtual ~CustomerRepository() = default;
    virtual boost::asio::awaitable<Response<bool>> accountRemove(std::int64_t id) = 0;
};

}  // namespace tazu::core
