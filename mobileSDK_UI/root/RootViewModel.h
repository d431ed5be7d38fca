#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QtQml/qqmlregistration.h>

#include "Platform/streams/Cancellable.h"
#include "Platform/streams/Publisher.h"
#include "mobileSDK_UI/contract/CardRemoveInteractor.h"
#include "mobileSDK_UI/contract/CoreError.h"
#include "mobileSDK_UI/contract/InitEvent.h"
#include "mobileSDK_UI/contract/PayInteractor.h"
#include "mobileSDK_UI/contract/PayRequestFactory.h"
#include "mobileSDK_UI/root/PaymentFlowFinishedReason.h"
#include "mobileSDK_UI/root/RootViewModelProtocol.h"
#include "mobileSDK_UI/services/ApplePayService.h"
#include "mobileSDK_UI/services/Injected.h"
#include "mobileSDK_UI/services/PageEngine.h"

namespace mobileSDK_UI {

using InitPublisher = platform::Publisher<InitEvent, CoreError>;
using OnFlowFinished = std::function<void(const PaymentFlowFinishedReason&)>;

// All flow logic of the UI for one payment flow: takes the init and pay events, acts on every
// intent, keeps the single state and ends the flow once. Main thread only. It writes no log.
class RootViewModel final : public RootViewModelProtocol {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the view factory")

public:
    // Subscribes to the init stream at once.
    RootViewModel(std::shared_ptr<const PaymentOptions> paymentOptions, InitPublisher futureData,
                  OnFlowFinished onFlowFinished, QObject* parent = nullptr);
    ~RootViewModel() override;

    const RootState& state() const override { return state_; }
    void dispatch(const RootIntent& intent) override;

    // Executes at once, or parks the request for the customer-fields screen.
    void pay(std::shared_ptr<PayRequest> request, const std::vector<FieldValue>& customerFieldValues);
    void executePay(std::shared_ptr<PayRequest> request, const std::vector<FieldValue>& customerFieldValues,
                    bool isLoading);
    void restorePayment(const std::shared_ptr<const Payment>& payment, const std::shared_ptr<const PaymentMethod>& method);
    void removeCard(const std::shared_ptr<const SavedAccount>& account);

    bool isFlowFinished() const { return finished_; }
    // The customer left without answering the screens (the window that shows the flow was
    // closed): the flow ends at once as a confirmed close warning ends it, with the payment's
    // result when it has one, and with the error of an error alert that is ending the flow.
    void leave();

private:
    // The one way the state changes: a whole new value, one change signal.
    void setState(RootState state);
    template <typename Change>
    void write(Change change) {
        RootState next = state_;
        change(next);
        setState(std::move(next));
    }
    // Runs `member` on this view model when it still exists and the flow has not ended.
    template <typename... Args>
    std::function<void(Args...)> weakly(void (RootViewModel::*member)(Args...)) {
        return [weak = std::weak_ptr<RootViewModel>(self_), member](Args... args) {
            const auto self = weak.lock();
            if (self && !self->finished_) (self.get()->*member)(args...);
        };
    }
    std::function<void()> finishing(PaymentFlowFinishedReason reason);
    // An error alert whose answer ends the flow with `error`.
    void showFinalError(const CoreError& error);

    void subscribeToInitEvents();
    void handleInitCompletion(const CoreError& error);
    void handleInitEvent(const InitEvent& event);
    void handleInitReceived(const InitEvent::OnInitReceived& received);
    void handlePaymentRestored(const std::shared_ptr<const Payment>& payment);

    void handlePayError(const CoreError& error);
    void handlePayEvent(const PayEvent& event, const std::shared_ptr<PayInteractor>& payInteractor);

    void handlePaymentMethodsIntent(const PaymentMethodsIntent& intent);
    void handleCustomerFieldsIntent(const CustomerFieldsScreenIntent& intent);
    void handleClarificationFieldsIntent(const ClarificationFieldsScreenIntent& intent);
    void backToPaymentMethods();
    void handleDeclineIntent(ResultDeclineScreenIntent intent);
    void handleThreeDSecureIntent(const ThreeDSecureScreenIntent& intent);
    void handleApsIntent(ApsScreenIntent intent);
    void payWithCard(const std::shared_ptr<PayRequest>& request, const std::vector<FieldValue>& customerFieldValues);
    void payWithApplePay(const std::vector<FieldValue>& customerFieldValues);
    void handleApplePayResult(const ApplePayResult& result, const std::vector<FieldValue>& customerFieldValues);
    void handleCardRemoveError(const CoreError& error);
    void handleCardRemoved(const std::shared_ptr<const SavedAccount>& account);
    void tryAgain();
    void showCloseWarning();
    void handlePageMessage(const RootIntent::PageMessage& message);
    void handlePageEnded();
    void handlePageNotResponding(const RootIntent::PageNotResponding& silent);
    // Whether a web page may be shown; where the engine cannot start one, the flow stops and ends
    // with the reason, shown first as an error.
    bool pagesCanShow();

    // Cancels every subscription of the flow.
    void cancelAll();
    // Ends the flow with `reason`, once; later calls and events are dropped.
    void finish(const PaymentFlowFinishedReason& reason);
    // The close warning's confirmation: the reason follows the final state.
    void finishFlow();
    ActionType action() const;

    Injected<PayInteractor> payInteractor_;
    Injected<PayRequestFactory> payRequestFactory_;
    Injected<CardRemoveInteractor> cardRemoveInteractor_;
    Injected<PageEngine> pageEngine_;
    std::shared_ptr<ApplePayService> applePayService_;
    InitPublisher futureData_;
    std::vector<platform::Cancellable> cancellables_;
    OnFlowFinished onFlowFinished_;
    RootState state_;
    bool finished_ = false;
    // The CVV of the pay intent being handled leaves the state with the next write.
    bool removeCvvOnWrite_ = false;
    // Closures this view model hands out hold it through weak references to this handle, which
    // dies first when the view model goes: they then do nothing.
    std::shared_ptr<RootViewModel> self_;
};

}  // namespace mobileSDK_UI
