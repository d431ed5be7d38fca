#pragma once

#include <string_view>

// Sample answers that mock mode gives in place of the provider's, so a whole payment flow runs
// without a server. All are JSON except AcsExamplePage (HTML). Every identifier, token and
// address in them is a placeholder; the hosts are under the reserved ".test" domain.
namespace tazu::core::mock::response {

// "/init" answers: the default one, the one whose methods ask for many customer fields, and the
// one that carries an existing payment instead of methods.
extern const std::string_view InitJson;
extern const std::string_view InitWithCustomerFieldsAll;
extern const std::string_view InitWithPayment;

// The one answer of every sale, auth, verify and tokenize call.
extern const std::string_view CardPaymentCreateSuccess;

// "/status" answers, one per scripted payment status.
extern const std::string_view CardPaymentStatusProcessing;
extern const std::string_view CardPaymentStatusSuccess;
extern const std::string_view CardPaymentStatusDecline;
extern const std::string_view CardPaymentStatusAwaitingClarification;
extern const std::string_view CardPaymentStatusAwaiting3dsResult;
extern const std::string_view CardPaymentStatusAwaiting3dsResultCascading;

// "/clarification" answer.
extern const std::string_view SendClarificationSuccess;

// The issuer's 3-D Secure 1 page fetched from the ACS address (HTML).
extern const std::string_view AcsExamplePage;

}  // namespace tazu::core::mock::response
