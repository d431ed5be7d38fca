/*
 * Builds payments in two ways. The constructor taking PaymentFields first settles the method type
 * and the flow, deriving whichever was left out, and then delegates to the constructor with the
 * full argument list. That one stores what it gets, so code that already holds final values,
 * including a deliberately absent flow, calls it directly.
 */
#include "TazuCore/domain/entities/payment/Payment.h"

#include <utility>

namespace tazu::core {
namespace {

// A type that was given wins, even if it disagrees with `method`. Otherwise the code decides:
// "card" gives Card, and an absent method gives Aps.
PaymentMethodType typeOrDerived(const PaymentFields& fields) {
    if (fields.paymentMethodType) return *fields.paymentMethodType;
    return PaymentMethodTypeCompanion::from(fields.method);
}

// An explicit flow takes precedence over the status. With neither present the flow stays absent,
// so readers of `paymentFlow` must handle that case.
std::optional<PaymentFlow> flowOrDerived(const PaymentFields& fields) {
    if (fields.paymentFlow) return fields.paymentFlow;
    if (fields.status) return groupStatus(*fields.status);
    return std::nullopt;
}

}  // namespace

// `f.method` is copied, not moved, because typeOrDerived(f) reads it in the same argument list and
// C++ leaves the order of evaluation open; a move could empty the text before the type is derived
// from it. `f.status`, which flowOrDerived(f) reads, is likewise passed as a copy. Any other field
// these helpers come to read must not be moved here either.
Payment::Payment(PaymentFields f)
    : Payment(std::move(f.id), std::move(f.serverStatusName), f.status, std::move(f.purchase), std::move(f.date),
              f.method, typeOrDerived(f), std::move(f.methodName), std::move(f.description), std::move(f.account),
              f.sum, std::move(f.acs), std::move(f.threeds2), std::move(f.type), std::move(f.token),
              std::move(f.clarificationFields), std::move(f.completeFields), std::move(f.currency),
              f.cascadingWithRedirect, std::move(f.projectName), f.recurringId, std::move(f.redirectInfo),
              std::move(f.consentData), std::move(f.redirectInfoObject), std::move(f.paymentMassage),
              flowOrDerived(f)) {}

// Many neighbouring parameters are optional strings, so a swapped pair such as `methodName` and
// `description` compiles without an error; keep every call in this order.
Payment::Payment(std::optional<std::string> id, std::optional<std::string> serverStatusName,
                 std::optional<PaymentStatus> status, std::optional<std::string> purchase,
                 std::optional<std::string> date, std::optional<std::string> method,
                 PaymentMethodType paymentMethodType, std::optional<std::string> methodName,
                 std::optional<std::string> description, std::shared_ptr<const Account> account, std::int64_t sum,
                 std::shared_ptr<const Acs> acs, std::shared_ptr<const Threeds2> threeds2,
                 std::optional<std::string> type, std::optional<std::string> token,
                 std::optional<ClarificationFields> clarificationFields, std::optional<CompleteFields> completeFields,
                 std::optional<std::string> currency, std::optional<bool> cascadingWithRedirect,
                 std::optional<std::string> projectName, std::optional<std::int32_t> recurringId,
                 std::optional<std::string> redirectInfo, std::optional<ConsentDataList> consentData,
                 std::shared_ptr<const RedirectInfo> redirectInfoObject, std::optional<std::string> paymentMassage,
                 std::optional<PaymentFlow> paymentFlow)
    : id(std::move(id)),
      serverStatusName(std::move(serverStatusName)),
      status(status),
      purchase(std::move(purchase)),
      date(std::move(date)),
      method(std::move(method)),
      paymentMethodType(paymentMethodType),
      methodName(std::move(methodName)),
      description(std::move(description)),
      account(std::move(account)),
      sum(sum),
      acs(std::move(acs)),
      threeds2(std::move(threeds2)),
      type(std::move(type)),
      token(std::move(token)),
      clarificationFields(std::move(clarificationFields)),
      completeFields(std::move(completeFields)),
      currency(std::move(currency)),
      cascadingWithRedirect(cascadingWithRedirect),
      projectName(std::move(projectName)),
      recurringId(recurringId),
      redirectInfo(std::move(redirectInfo)),
      consentData(std::move(consentData)),
      redirectInfoObject(std::move(redirectInfoObject)),
      paymentMassage(std::move(paymentMassage)),
      paymentFlow(paymentFlow) {}

}  // namespace tazu::core
