#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QQuickWindow>

#include <gtest/gtest.h>

#include "tests/support/qt/FlowDriver.h"
#include "zelvoSDK/ZelvoSDK.h"

namespace tazu::core {
class TAZUCoreSession;
}

namespace zelvoSDK::test {

using zelvo::test::fastFlowSettings;
using zelvo::test::sampleOptions;
using zelvo::test::waitFor;

// The SDK's start of flows with `settings`; flows with mock mode off would talk to "api.test".
std::shared_ptr<SDKInteractor> makeInteractor(FlowSettings settings = fastFlowSettings());

// A window of a phone's size, shown.
std::unique_ptr<QQuickWindow> shownPhoneWindow();
// The core session of the flow started last, while it lives.
std::weak_ptr<tazu::core::TAZUCoreSession> shownSession();

// Every result a completion received, in order. A flow that a failing test left shown ends once
// the test has returned: its completion then finds these results gone and keeps nothing.
struct Results {
    Results() = default;
    Results(const Results&) = delete;
    Results& operator=(const Results&) = delete;

    std::vector<PaymentResult> got;
    ZelvoSDK::Completion completion() {
        return [alive = std::weak_ptr<Results*>(self_)](const PaymentResult& result) {
            if (const auto self = alive.lock()) (*self)->got.push_back(result);
        };
    }

private:
    std::shared_ptr<Results*> self_ = std::make_shared<Results*>(this);
};

// Asks to leave the flow shown over `window` and confirms it.
void closeAndConfirm(const QQuickWindow& window);
// Waits for exactly one result, an error with `code`.
void expectOneError(const Results& results, PaymentErrorCode code);
// Waits for exactly one result, an illegal state with `message`.
void expectOneIllegalState(const Results& results, const std::string& message);

// A window of a phone's size, shown offscreen, that flows are presented over.
class PresentedFlow : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QQuickItem* container() const { return zelvo::test::flowContainer(window); }
    mobileSDK_UI::RootViewModelProtocol* rootViewModel() const { return zelvo::test::flowRootViewModel(window); }
    mobileSDK_UI::SDKScreen screen() const { return zelvo::test::flowScreen(window); }
    bool driveUntil(mobileSDK_UI::SDKScreen last) { return zelvo::test::driveFlowUntil(window, last); }
    // The shown screen and alert, for a failure's message.
    std::string describeShown() const;
    // Waits for the shown flow to end and go, then checks that it reported once, with `status`
    // and the payment.
    void expectEndedOnceWithPayment(const Results& results, PaymentStatus status);

    QQuickWindow window;
};

}  // namespace zelvoSDK::test
