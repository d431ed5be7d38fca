/*
 * Puts a fake root into states that QML picks, so one screen can be tested without running a flow
 * up to it. Each setter edits the state through the root's change(), touching just the fields it
 * names, so what earlier calls set stays in place and calls can be combined. Intents go the other
 * way: the fake root records them and QML reads them as strings.
 */
#include "tests/support/qt/ScreenFlowHarness.h"

#include <QtQml/qqml.h>

#include "mobileSDK_UI/root/PaymentMethodsListEntity.h"
#include "tests/mobileSDK_UI/fields/FieldFakes.h"
#include "tests/mobileSDK_UI/screens/ScreenFakes.h"

namespace zelvo::test {

using namespace mobileSDK_UI;
using namespace mobileSDK_UI::test;

ScreenFlowHarness::ScreenFlowHarness(QObject* parent) : QObject(parent), root_(std::make_unique<FakeRoot>()) {
    // Payment options are set before QML can reach the view model, so a screen finds them in the
    // state from its first read.
    root_->change([](RootState& state) { state.paymentOptions = std::make_shared<ScreenOptions>(); });
}

ScreenFlowHarness::~ScreenFlowHarness() = default;

RootViewModelProtocol* ScreenFlowHarness::viewModel() const { return root_.get(); }

QStringList ScreenFlowHarness::intents() const {
    QStringList texts;
    for (const auto& intent : root_->intents) texts.push_back(QString::fromStdString(intent));
    return texts;
}

// tryAgain counts only for a decline: finishPayment(false, true) gives a plain Success and drops
// the flag. The same card object serves as the available method and as the current one.
void ScreenFlowHarness::finishPayment(bool declined, bool tryAgain) {
    root_->change([&](RootState& state) {
        const auto card = std::make_shared<ScreenMethod>();
        state.availablePaymentMethods = std::vector<std::shared_ptr<const PaymentMethod>>{card};
        state.currentMethod = PaymentMethodsListEntity::paymentMethod(card);
        auto payment = std::make_shared<ScreenPayment>();
        payment->message = declined ? std::optional<std::string>("Declined by the issuer") : std::nullopt;
        state.payment = payment;
        state.finalPaymentState = declined ? FinalPaymentState{FinalPaymentState::Decline{std::nullopt, tryAgain}}
                                           : FinalPaymentState{FinalPaymentState::Success{}};
    });
}

void ScreenFlowHarness::showThreeDSecurePage(int type) {
    root_->change([&](RootState& state) {
        auto page = std::make_shared<ScreenPage>();
        // Type 0 still stores a page, but one whose pageType is empty; other numbers are cast
        // straight to the enum, so 2 becomes the enumerator with value 2.
        page->pageType = type == 0 ? std::nullopt : std::optional(static_cast<ThreeDSecurePageType>(type));
        state.threeDSecurePageState = ThreeDSecurePageState{page, false};
    });
}

void ScreenFlowHarness::showPaymentPage(const QString& paymentUrl) {
    root_->change([&](RootState& state) {
        auto method = std::make_shared<ScreenMethod>();
        method->type = PaymentMethodType::Aps;
        method->methodCode = "wallet";
        method->url = paymentUrl.toStdString();
        state.apsPaymentMethod = method;
    });
}

void ScreenFlowHarness::setTryAgain(bool tryAgain) {
    root_->change([&](RootState& state) { state.isTryAgain = tryAgain; });
}

void ScreenFlowHarness::askForCustomerFields(bool withOpenRow) {
    root_->change([&](RootState& state) {
        std::vector<std::shared_ptr<const CustomerField>> fields;
        for (const char* name : {"city", "zip"}) {
            auto field = std::make_shared<FakeCustomerField>();
            field->fieldName = name;
            field->placeholderText = name;
            fields.push_back(field);
        }
        state.customerFields = fields;
        // Without an open row the available and current methods keep their earlier values, so a
        // method chosen by a previous finishPayment stays current.
        if (withOpenRow) {
            const auto card = std::make_shared<ScreenMethod>();
            state.availablePaymentMethods = std::vector<std::shared_ptr<const PaymentMethod>>{card};
            state.currentMethod = PaymentMethodsListEntity::paymentMethod(card);
        }
    });
}

void ScreenFlowHarness::askForClarification(int count) {
    root_->change([&](RootState& state) {
        std::vector<std::shared_ptr<const ClarificationField>> fields;
        // Numbering starts at 1: a count of 2 gives "answer1" and "answer2", while 0 stores an
        // empty list.
        for (int index = 1; index <= count; ++index) {
            fields.push_back(std::make_shared<ScreenClarificationField>("answer" + std::to_string(index)));
        }
        state.clarificationFields = fields;
    });
}

// Flips the same flag that setTryAgain writes: after setTryAgain(true) one call leaves it false,
// and a second call restores it.
void ScreenFlowHarness::touchState() {
    root_->change([](RootState& state) { state.isTryAgain = !state.isTryAgain; });
}

void registerScreenFlowHarness() { qmlRegisterType<ScreenFlowHarness>("ZelvoTest", 1, 0, "ScreenFlow"); }

}  // namespace zelvo::test
