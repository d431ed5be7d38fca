/*
 * Stores one error report and derives a hash and a text form from it. Equality is the header's
 * defaulted operator, and the hash takes in the same eleven values. The text form relies on two
 * kinds of helper: one prints a value in full, the other shows only that it is present.
 */
#include "TazuCore/domain/entities/analytics/error/ErrorEvent.h"

#include <utility>

#include "TazuCore/utils/Hash.h"

namespace tazu::core {

namespace {

// An absent value prints as "null", so in the text it looks the same as a present value holding
// that word.
std::string shown(const std::optional<std::string>& value) { return value ? *value : "null"; }
std::string shown(const std::optional<std::int64_t>& value) { return value ? std::to_string(*value) : "null"; }
// The signature authorises payments; a text form only tells whether one was given.
std::string masked(const std::optional<std::string>& value) { return value ? "****" : "null"; }

}  // namespace

ErrorEvent::ErrorEvent(std::optional<std::string> version, std::optional<std::string> device,
                       std::optional<std::string> model, std::optional<std::string> manufacturer,
                       std::optional<std::string> versionCode, std::optional<std::string> exceptionName,
                       std::optional<std::string> exceptionDescription, std::optional<std::int64_t> projectId,
                       std::optional<std::string> paymentId, std::optional<std::string> customerId,
                       std::optional<std::string> signature)
    : version(std::move(version)),
      device(std::move(device)),
      model(std::move(model)),
      manufacturer(std::move(manufacturer)),
      versionCode(std::move(versionCode)),
      exceptionName(std::move(exceptionName)),
      exceptionDescription(std::move(exceptionDescription)),
      projectId(projectId),
      paymentId(std::move(paymentId)),
      customerId(std::move(customerId)),
      signature(std::move(signature)) {}

// A new member joins the defaulted equality by itself but has to be added here by hand, or events
// that differ only in it would share a hash.
std::int32_t ErrorEvent::hashCode() const {
    return hashing::combine(version, device, model, manufacturer, versionCode, exceptionName, exceptionDescription,
                            projectId, paymentId, customerId, signature);
}

// Two events that differ only in the content of a present signature give the same text, yet are
// not equal.
std::string ErrorEvent::toString() const {
    return "ErrorEvent(version=" + shown(version) + ", device=" + shown(device) + ", model=" + shown(model) +
           ", manufacturer=" + shown(manufacturer) + ", versionCode=" + shown(versionCode) +
           ", exceptionName=" + shown(exceptionName) + ", exceptionDescription=" + shown(exceptionDescription) +
           ", projectId=" + shown(projectId) + ", paymentId=" + shown(paymentId) + ", customerId=" + shown(customerId) +
           ", signature=" + masked(signature) + ")";
}

}  // namespace tazu::core
