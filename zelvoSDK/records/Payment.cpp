/*
 * Copies a core payment into the host's snapshot and converts that snapshot to and from JSON. Both
 * the core constructor and the JSON reader end in the private constructor that takes all eight
 * values. Reading goes from text to a JSON value to the members, and the first failure on that
 * path becomes the error of the result.
 */
#include "zelvoSDK/records/Payment.h"

#include <utility>

#include "zelvoSDK/records/JsonRecordCoding.h"

namespace zelvoSDK {

using jsonCoding::Json;

namespace {

// An absent status stays absent instead of becoming an empty text, so toJson leaves the key out.
std::optional<std::string> statusName(const std::optional<tazu::core::PaymentStatus>& status) {
    if (!status) return std::nullopt;
    return std::string(tazu::core::name(*status));
}

}  // namespace

// Five of the parameters in a row have the same type, so a swapped pair would compile; callers
// must keep to the member order.
Payment::Payment(std::optional<std::string> status, std::optional<std::string> type, std::optional<std::string> id,
                 std::optional<std::string> date, std::optional<std::string> method, std::int64_t sum,
                 std::optional<std::string> currency, std::optional<std::string> token)
    : status(std::move(status)),
      type(std::move(type)),
      id(std::move(id)),
      date(std::move(date)),
      method(std::move(method)),
      sum(sum),
      currency(std::move(currency)),
      token(std::move(token)) {}

Payment::Payment(const tazu::core::Payment& core)
    : Payment(statusName(core.status), core.type, core.id, core.date, core.method, core.sum, core.currency,
              core.token) {}

// The ordered JSON type keeps keys as they were inserted, so the order of these calls is the order
// of the output.
Json Payment::toJson() const {
    Json json = Json::object();
    jsonCoding::putIfPresent(json, "status", status);
    jsonCoding::putIfPresent(json, "type", type);
    jsonCoding::putIfPresent(json, "id", id);
    jsonCoding::putIfPresent(json, "date", date);
    jsonCoding::putIfPresent(json, "method", method);
    // Written even when it is 0, because fromJson refuses an object without it.
    json["sum"] = sum;
    jsonCoding::putIfPresent(json, "currency", currency);
    jsonCoding::putIfPresent(json, "token", token);
    return json;
}

Result<Payment, DecodingError> Payment::fromJson(const Json& json) {
    // The lambda may call the private constructor because it is written inside a member of
    // Payment.
    return jsonCoding::decodeObject<Payment>(json, [](const jsonCoding::ObjectReader& in) {
        // Read in key order, so that the first bad member is the one reported.
        auto status = in.optionalText("status");
        auto type = in.optionalText("type");
        auto id = in.optionalText("id");
        auto date = in.optionalText("date");
        auto method = in.optionalText("method");
        // A quoted sum such as "10" fails with TypeMismatch. If "id" is also a number, the error
        // names "id", which is read earlier.
        auto sum = in.requiredInt64("sum");
        auto currency = in.optionalText("currency");
        auto token = in.optionalText("token");
        return Payment(std::move(status), std::move(type), std::move(id), std::move(date), std::move(method), sum,
                       std::move(currency), std::move(token));
    });
}

// Text that is not JSON gives DataCorrupted with an empty key; valid JSON goes on to fromJson,
// which refuses anything but an object.
Result<Payment, DecodingError> Payment::fromJsonText(std::string_view text) {
    return jsonCoding::decodeText<Payment>(text);
}

}  // namespace zelvoSDK
