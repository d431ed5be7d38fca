/*
 * Sets the interface through which a payment session is opened, with the result or error delivered
 * in a Response.
 */
#pragma once

#include <memory>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/Response.h"
#include "TazuCore/domain/entities/PaymentInfo.h"
#include "TazuCore/domain/entities/RecurrentInfo.h"
#include "TazuCore/domain/entities/init/InitResponse.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureInfo.h"

namespace tazu::core {

// Opens the session with the provider ("/init").
class InitRepository {
public:
    virtual ~InitRepository() = default;
    // The pointers are taken by value, so an implementation written as a coroutine keeps the
    // objects alive across its suspensions.
    virtual boost::asio::awaitable<Response<InitResponse>> initRequest(
        std::shared_ptr<PaymentInfo> paymentInfo, std::shared_ptr<const RecurrentInfo> recurrentInfo,
        std::shared_ptr<const ThreeDSecureInfo> threeDSecureInfo) = 0;
};

}  // namespace tazu::core
