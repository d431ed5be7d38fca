/*
 * Declares the query for the state of a payment, as an awaitable that yields either the converted
 * status or an error.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/Response.h"
#include "TazuCore/domain/entities/status/StatusResponse.h"

namespace tazu::core {

// The current state of the session's payment ("/status").
class StatusRepository {
public:
    virtual ~StatusRepository() = default;
    // Both arguments narrow the request and may be absent independently of each other.
    virtual boost::asio::awaitable<Response<StatusResponse>> status(std::optional<std::string> paymentMethodCode,
                                                                    std::optional<std::int32_t> paymentMethodType) = 0;
};

}  // namespace tazu::core
