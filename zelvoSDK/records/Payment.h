#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "zelvoSDK/Export.h"
#include "TazuCore/domain/entities/payment/Payment.h"
#include "zelvoSDK/records/DecodingError.h"
#include "zelvoSDK/records/Result.h"

namespace zelvoSDK {

// The provider's payment as the host sees it at the end of a flow: a snapshot of eight values of
// the core's payment. Made by the SDK from the core payment or by the host from its JSON form;
// there is no empty one.
class ZELVO_EXPORT Payment {
public:
    // Takes the core payment's values once; `status` is the core status's entry name
    // ("AWAITING_3DS_RESULT"), not the provider's text.
    explicit Payment(const tazu::core::Payment& corePayment);

    // "status", "type", "id", "date", "method", "sum", "currency", "token", in this order; "sum"
    // is always written, a text holding nothing is left out.
    nlohmann::ordered_json toJson() const;
    // "sum" is required and must be an integer; the texts are read when present and not null.
    static Result<Payment, DecodingError> fromJson(const nlohmann::ordered_json& json);
    static Result<Payment, DecodingError> fromJsonText(std::string_view text);

    bool operator==(const Payment&) const = default;

    std::optional<std::string> status;
    std::optional<std::string> type;
    std::optional<std::string> id;
    std::optional<std::string> date;
    std::optional<std::string> method;
    std::int64_t sum;
    std::optional<std::string> currency;
    std::optional<std::string> token;

private:
    Payment(std::optional<std::string> status, std::optional<std::string> type, std::optional<std::string> id,
            std::optional<std::string> date, std::optional<std::string> method, std::int64_t sum,
            std::optional<std::string> currency, std::optional<std::string> token);
};

}  // namespace zelvoSDK
