#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tazu::core {

// One error report for the provider's analytics: which SDK on which device met which exception,
// during which payment. A value record; every value is optional and stored unchanged.
struct ErrorEvent {
    ErrorEvent(std::optional<std::string> version, std::optional<std::string> device, std::optional<std::string> model,
               std::optional<std::string> manufacturer, std::optional<std::string> versionCode,
               std::optional<std::string> exceptionName, std::optional<std::string> exceptionDescription,
               std::optional<std::int64_t> projectId, std::optional<std::string> paymentId,
               std::optional<std::string> customerId, std::optional<std::string> signature);

    bool operator==(const ErrorEvent&) const = default;
    std::int32_t hashCode() const;
    // "ErrorEvent(version=…, …, signature=…)"; a present signature is masked.
    std::string toString() const;

    std::optional<std::string> version;
    std::optional<std::string> device;
    std::optional<std::string> model;
    std::optional<std::string> manufacturer;
    std::optional<std::string> versionCode;  // kept for equality; never sent
    std::optional<std::string> exceptionName;
    std::optional<std::string> exceptionDescription;
    std::optional<std::int64_t> projectId;
    std::optional<std::string> paymentId;
    std::optional<std::string> customerId;
    std::optional<std::string> signature;
};

}  // namespace tazu::core
