#pragma once

#include <optional>
#include <string_view>

#include "TazuCore/domain/entities/payment/PaymentStatus.h"
#include "TazuCore/utils/Duration.h"

namespace tazu::core {

// One entry of a mock status script: the status answer that mock mode gives, and for how long.
// Statuses are immutable and may be shared by several scripts and sessions.
class MockBaseStatus {
public:
    virtual ~MockBaseStatus() = default;

    // How long the status keeps being answered once it is at the head of the script; absent
    // counts as zero (it is answered once).
    const std::optional<Duration>& duration() const noexcept { return duration_; }

    // The JSON status answer played for this status (an embedded sample, alive for the whole
    // process); absent when no sample exists for it.
    virtual std::optional<std::string_view> content() const { return content_; }
    virtual std::optional<PaymentStatus> paymentStatus() const { return paymentStatus_; }

protected:
    explicit MockBaseStatus(std::optional<Duration> duration,
                            std::optional<std::string_view> content = std::nullopt,
                            std::optional<PaymentStatus> paymentStatus = std::nullopt)
        : duration_(duration), content_(content), paymentStatus_(paymentStatus) {}

private:
    std::optional<Duration> duration_;
    std::optional<std::string_view> content_;
    std::optional<PaymentStatus> paymentStatus_;
};

}  // namespace tazu::core
