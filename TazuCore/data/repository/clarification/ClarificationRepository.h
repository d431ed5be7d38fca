#pragma once

#include <memory>
#include <vector>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/Response.h"
#include "TazuCore/domain/entities/clarification/ClarificationFieldValue.h"
#include "TazuCore/domain/entities/clarification/SendClarificationResponse.h"

namespace tazu::core {

// Sends the values of the clarification fields the provider asked for ("/clarification").
class ClarificationRepository {
public:
    using Values = std::vector<std::shared_ptr<const ClarificationFieldValue>>;

    virtual ~ClarificationRepository() = default;
    virtual boost::asio::awaitable<Response<SendClarificationResponse>> send(Values values) = 0;
};

}  // namespace tazu::core
