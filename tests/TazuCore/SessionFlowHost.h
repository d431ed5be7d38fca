#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/TAZUCoreSession.h"
#include "TazuCore/base/ErrorCode.h"
#include "TazuCore/domain/entities/CardDate.h"
#include "TazuCore/domain/entities/PaymentInfo.h"
#include "TazuCore/domain/entities/clarification/ClarificationField.h"
#include "TazuCore/domain/entities/clarification/ClarificationFieldValue.h"
#include "TazuCore/domain/entities/customer/CustomerField.h"
#include "TazuCore/domain/entities/customer/CustomerFieldValue.h"
#include "TazuCore/domain/entities/payment/Payment.h"
#include "TazuCore/domain/entities/payment/PaymentStatus.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecurePage.h"
#include "TazuCore/domain/interactors/init/InitDelegate.h"
#include "TazuCore/domain/interactors/init/InitInteractor.h"
#include "TazuCore/domain/interactors/init/InitRequest.h"
#include "TazuCore/domain/interactors/pay/PayDelegate.h"
#include "TazuCore/domain/interactors/pay/PayInteractor.h"
#include "TazuCore/domain/interactors/pay/card/sale/NewCardSaleRequest.h"
#include "TazuCore/domain/interactors/payment/status/PaymentStatusInteractor.h"

namespace tazu::core::testing {

// A host that takes one new-card sale through a session the way an application would: it pays
// once init has answered, fills in every field it is asked for, confirms each 3-D Secure page
// by returning to its return address, and records every callback by name. It holds the session
// weakly, as a host's delegate should: the session may keep its delegates until its work ends, and
// the host alone decides when the session goes.
class SessionFlowHost : public InitDelegate, public PayDelegate, public std::enable_shared_from_this<SessionFlowHost> {
public:
    explicit SessionFlowHost(const std::shared_ptr<TAZUCoreSession>& session) : session_(session) {}

    std::vector<std::string> events;
    bool finished = false;

    void start(std::shared_ptr<PaymentInfo> paymentInfo) {
        session()->getInitInteractor()->execute(
            std::make_shared<const InitRequest>(std::move(paymentInfo), nullptr, InitRequest::AdditionalFields{}),
            std::static_pointer_cast<InitDelegate>(shared_from_this()));
    }

    void onInitReceived(PaymentMethods, SavedAccounts) override {
        events.push_back("init");
        auto request = std::make_shared<NewCardSaleRequest>("123", "4242424242424242",
                                                             std::make_shared<const CardDate>(12, 2030), "ALEX MORGAN",
                                                             false, std::nullopt);
        session()->getPayInteractor()->execute(request, std::static_pointer_cast<PayDelegate>(shared_from_this()));
    }
    void onPaymentRestored(std::shared_ptr<Payment>) override { events.push_back("restored"); }
    void onPaymentCreated() override { events.push_back("created"); }
    void onCustomerFields(CustomerFields fields) override {
        events.push_back("customer fields");
        PayRequest::CustomerFieldValues values;
        for (const auto& field : fields) values.push_back(CustomerFieldValue::fromNameWithValue(field->name, "1"));
        session()->getPayInteractor()->sendCustomerFields(std::move(values));
    }
    void onThreeDSecure(std::shared_ptr<const ThreeDSecurePage> page, bool isCascading,
                        std::shared_ptr<Payment>) override {
        events.push_back(std::string("3ds ") + std::string(name(page->type)) + (isCascading ? " cascading" : ""));
        if (page->returnUrl) session()->getPayInteractor()->threeDSecureRedirectHandle(*page->returnUrl);
    }
    void onThreeDSecureRedirectComplete() override { events.push_back("3ds complete"); }
    void onClarificationFields(ClarificationFields fields, std::shared_ptr<Payment>) override {
        events.push_back("clarification fields");
        PaymentStatusInteractor::ClarificationFieldValues values;
        for (const auto& field : fields) {
            values.push_back(ClarificationFieldValue::fromNameWithValue(field->name, "10001"));
        }
        session()->getPayInteractor()->sendClarificationFields(std::move(values));
    }
    void onStatusChanged(PaymentStatus status, std::shared_ptr<Payment>) override {
        events.push_back(std::string(name(status)));
    }
    void onCompleteWithSuccess(std::shared_ptr<Payment>) override {
        events.push_back("success");
        finished = true;
    }
    void onCompleteWithDecline(bool isTryAgain, std::optional<std::string>, std::shared_ptr<Payment>) override {
        events.push_back(isTryAgain ? "decline, try again" : "decline");
        finished = true;
    }
    void onError(ErrorCode code, const std::string& message) override {
        events.push_back("error " + std::string(name(code)) + " " + message);
        finished = true;
    }

private:
    // Callbacks arrive only while the session lives: it stops them before it goes.
    std::shared_ptr<TAZUCoreSession> session() const { return session_.lock(); }

    std::weak_ptr<TAZUCoreSession> session_;
};

}  // namespace tazu::core::testing
