/*
 * Copies the message and kind out of a failure record; a response held in the record is not kept.
 */
#include "TazuCore/network/HttpFailureException.h"

namespace tazu::core {

HttpFailureException::HttpFailureException(const HttpFailure& failure)
    : Throwable(failure.message), kind_(failure.kind) {}

std::string HttpFailureException::qualifiedName() const {
    return "com.corvanel.tazu.core.network." + std::string(simpleName());
}

}  // namespace tazu::core
