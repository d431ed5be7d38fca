#include "TazuCore/domain/interactors/pay/handlers/PayRequestHandler.h"

#include "TazuCore/base/exceptions/PaymentExceptions.h"

namespace tazu::core {
namespace {

PayRequestHandler::Sale ready(Response<SaleResponse> response) { co_return std::move(response); }

}  // namespace

PayRequestHandler::Sale PayRequestHandler::refuse(ThrowablePtr exception) {
    // Named, not defaulted: g++ 12 with sanitizers warns falsely about the defaulted message.
    const std::optional<std::string> noMessage;
    return ready(ResponseError::general(std::move(exception), noMessage));
}

PayRequestHandler::Sale PayRequestHandler::refuseRequestType() {
    return refuse(std::make_shared<PaymentRequestTypeNotExistException>());
}

}  // namespace tazu::core
