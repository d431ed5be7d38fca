#pragma once

#include "TazuCore/base/exceptions/Throwable.h"
#include "TazuCore/network/transport/HttpFailure.h"

namespace tazu::core {

// A failed exchange as a failure record: the cause inside the network exceptions. Its message
// is the failure's, which never holds a body, a query string or a header value.
class HttpFailureException : public Throwable {
public:
    explicit HttpFailureException(const HttpFailure& failure);

    std::string_view simpleName() const override { return "HttpFailureException"; }
    std::string qualifiedName() const override;
    HttpFailureKind kind() const noexcept { return kind_; }

private:
    HttpFailureKind kind_;
};

}  // namespace tazu::core
