/*
 * Keeps the chosen method code both in the base and as methodCode, and refuses an empty one.
 */
#include "TazuCore/domain/interactors/pay/aps/ApsSaleRequest.h"

#include <utility>

#include "TazuCore/domain/interactors/RequestText.h"

namespace tazu::core {

// The base is initialised first and takes a copy; only then may the parameter be moved.
ApsSaleRequest::ApsSaleRequest(std::string methodCode) : PayRequest(methodCode), methodCode(std::move(methodCode)) {}

bool ApsSaleRequest::validate() const { return !methodCode.empty(); }

std::string ApsSaleRequest::toString() const {
    return requestText::Builder("ApsSaleRequest")
        .text("methodCode", methodCode)
        .fieldValues("customerFields", customerFields)
        .str();
}

}  // namespace tazu::core
