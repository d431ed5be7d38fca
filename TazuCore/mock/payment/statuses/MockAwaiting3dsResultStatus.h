#pragma once

#include "TazuCore/mock/payment/statuses/MockBaseStatus.h"

namespace tazu::core {

// A 3-D Secure step, answered once: "awaiting 3ds result" with the issuer's page data. With
// `cascading` the payment says "cascading_with_redirect": true, otherwise false.
class MockAwaiting3dsResultStatus final : public MockBaseStatus {
public:
    explicit MockAwaiting3dsResultStatus(bool cascading);

    bool cascading() const noexcept { return cascading_; }

private:
    bool cascading_;
};

}  // namespace tazu::core
