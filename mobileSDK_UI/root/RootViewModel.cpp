/*
 * Runs one payment flow: events from the init stream, the pay stream, the wallet and the views
 * become changes to a single RootState, which setState swaps in as a whole before it emits
 * stateChanged. The init answer fills the list of methods, dispatch turns a view's intent into a
 * request, and executePay subscribes to that request's events, which handlePayEvent turns into the
 * next step or a final state. Streams can answer while they are being subscribed to, so flags and
 * fields are set before such calls. The flow ends in finish, which takes effect once, cancels the
 * subscriptions, removes the card data and then tells the host.
 */
#include "mobileSDK_UI/root/RootViewModel.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "mobileSDK_UI/root/RootLogic.h"
#include "mobileSDK_UI/services/Localization.h"

namespace mobileSDK_UI {
namespace {

// Joins several lambdas into one visitor: the using line puts their call operators into one
// overload set, from which std::visit picks by the type of the case held. A case that no handler
// accepts does not compile, so adding one to a variant points to the visitors that need a new
// handler.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Lets Overloaded{...} take its base types from the lambdas, whose types cannot be written out.
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// The provider answered that the card was not removed.
constexpr const char* kCardNotRemoved = "Failed to remove the saved card";

// The two typed digits of the expiry year as the factory takes it.
constexpr std::int32_t kYearBase = 2000;

bool showsPageNotice(const RootState& state) {
    return state.alertModel && std::holds_alternative<AlertModel::PageNotResponding>(state.alertModel->value);
}

// A page's own alert, or the notice that the page does not respond.
bool showsPageAlert(const RootState& state) {
    return state.alertModel && (std::holds_alternative<AlertModel::PageMessage>(state.alertModel->value) ||
                                std::holds_alternative<AlertModel::PageNotResponding>(state.alertModel->value));
}

// A page's alert, and the notice that it does not respond, go with the page.
void dropPageMessage(RootState& state) {
    if (showsPageAlert(state)) state.alertModel.reset();
}

// "Cancel this payment?" asks about a payment still under way: once the payment has its result
// there is nothing left to cancel, and the result screen shows instead, with no page's alert or
// notice over it either. One test for all: tested again after a reset, the alert makes g++ 12
// warn of a read of an uninitialised value.
void dropCloseWarning(RootState& state) {
    // Alerts of other kinds, such as an InfoError, stay over the result.
    if (state.alertModel &&
        (std::holds_alternative<AlertModel::CloseWarning>(state.alertModel->value) || showsPageAlert(state))) {
        state.alertModel.reset();
    }
}

}  // namespace

// self_ points at this object with a deleter that does nothing. It owns no memory and does not
// keep the view model alive; it only gives the callbacks' weak pointers something that expires
// with the view model.
RootViewModel::RootViewModel(std::shared_ptr<const PaymentOptions> paymentOptions, InitPublisher futureData,
                             OnFlowFinished onFlowFinished, QObject* parent)
    : RootViewModelProtocol(parent),
      applePayService_(sharedApplePayService()),
      futureData_(std::move(futureData)),
      onFlowFinished_(std::move(onFlowFinished)),
      self_(this, [](RootViewModel*) {}) {
    // The options go in before the subscription: an init answer delivered inside it is filtered by
    // action(), which would read as Sale without them.
    state_.paymentOptions = std::move(paymentOptions);
    subscribeToInitEvents();
}

RootViewModel::~RootViewModel() {
    // Expires the weak pointers first, so a callback set off by the cancelling below finds no view
    // model to act on.
    self_.reset();
    cancelAll();
}

void RootViewModel::setState(RootState state) {
    // The flag is raised by payWithCard and spent on the next write, so the removal of the CVV and
    // the payment's first change reach the views as one stateChanged. The CVV is taken out of the
    // incoming value, before that value becomes the state.
    if (removeCvvOnWrite_) {
        removeCvvOnWrite_ = false;
        removeCvv(state.savedValues);
    }
    state_ = std::move(state);
    // Emitted after the assignment, so that a slot reading the state gets the new value.
    Q_EMIT stateChanged();
}

ActionType RootViewModel::action() const {
    // A flow without payment options is treated as a Sale.
    return state_.paymentOptions ? state_.paymentOptions->action() : ActionType::Sale;
}

std::function<void()> RootViewModel::finishing(PaymentFlowFinishedReason reason) {
    // The reason is held by value and the view model weakly, so an alert that outlives the view
    // model does nothing when it is confirmed.
    return [weak = std::weak_ptr<RootViewModel>(self_), reason = std::move(reason)] {
        if (const auto self = weak.lock()) self->finish(reason);
    };
}

// Init events.

void RootViewModel::subscribeToInitEvents() {
    // Set before subscribing: an event delivered inside subscribe clears the flag, and setting it
    // afterwards would leave the UI loading with its answer already in.
    write([](RootState& state) { state.isLoading = true; });
    const std::weak_ptr<RootViewModel> weak(self_);
    auto subscription = futureData_.subscribe(weakly(&RootViewModel::handleInitEvent),
                                              weakly(&RootViewModel::handleInitCompletion));
    // An init event handled inside subscribe can lead to the end of the flow and the release of
    // this object, after which cancellables_ must not be touched.
    if (weak.expired()) return;
    cancellables_.push_back(std::move(subscription));
}

void RootViewModel::handleInitCompletion(const CoreError& error) {
    showFinalError(error);
}

void RootViewModel::handleInitEvent(const InitEvent& event) {
    // Cleared before the event is handled, because a handler may raise the flag again, as
    // restorePayment does for a payment that is not Aps.
    write([](RootState& state) { state.isLoading = false; });
    std::visit(Overloaded{
                   [&](const InitEvent::OnPaymentRestored& restored) { handlePaymentRestored(restored.payment); },
                   [&](const InitEvent::OnInitReceived& received) { handleInitReceived(received); },
               },
               event.value);
}

void RootViewModel::handleInitReceived(const InitEvent::OnInitReceived& received) {
    const auto offer = offerForAction(action(), isTokenPayment(state_), applePayService_->canMakePayments(),
                                      received.paymentMethods, received.savedAccounts);
    // A list of methods can have entries and still show no row: an offer of GooglePay alone,
    // without saved accounts, ends in the final error just as an empty one does.
    const bool listsAMethod = std::any_of(offer.methods.begin(), offer.methods.end(),
                                          [](const auto& method) { return method && isListedMethod(*method); });
    if (!listsAMethod && offer.savedAccounts.empty()) {
        const CoreError error(CoreErrorCode::Unknown, uiErrorMessage::kPaymentMethodsListIsEmpty);
        showFinalError(error);
        return;
    }
    write([&](RootState& state) {
        state.availablePaymentMethods = offer.methods;
        // firstCardMethod reads the state being built, so the methods have to be assigned on the
        // line before. Without a card method selectedMethod would give null for a saved card's
        // row, so the saved cards are left out.
        state.savedAccounts = firstCardMethod(state) ? offer.savedAccounts
                                                     : std::vector<std::shared_ptr<const SavedAccount>>{};
    });
    // The first selection is made from the methods in the state, so it comes after the write that
    // stores them.
    write([&](RootState& state) { state.currentMethod = initialListEntity(state, offer.savedAccounts); });
}

void RootViewModel::handlePaymentRestored(const std::shared_ptr<const Payment>& payment) {
    write([](RootState& state) { state.isLoading = false; });
    write([&](RootState& state) { state.payment = payment; });
    const auto code = payment ? payment->method() : std::nullopt;
    std::shared_ptr<const PaymentMethod> found;
    // The payment is matched by code against the methods already in the state. One restored before
    // any methods are stored, or whose code is not among them, ends in the final error below.
    if (code && state_.availablePaymentMethods) {
        const auto& methods = *state_.availablePaymentMethods;
        const auto match = std::find_if(methods.begin(), methods.end(),
                                        [&](const auto& method) { return method && method->code() == *code; });
        // The method gets a shared pointer of its own, because the writes in restorePayment
        // replace the state whose list it was found in.
        if (match != methods.end()) found = *match;
    }
    if (found) {
        restorePayment(payment, found);
        return;
    }
    const CoreError error(CoreErrorCode::PaymentMethodNotAvailable,
                          payment ? unknownMethodMessage(*payment) : "Payment method nil does not found");
    showFinalError(error);
}

// Paying.

void RootViewModel::pay(std::shared_ptr<PayRequest> request, const std::vector<FieldValue>& customerFieldValues) {
    // Callers pass null when there is no factory or when the action has no request of that kind;
    // nothing is sent then.
    if (!request) return;
    auto fields = customerFieldsForPayment(state_);
    // With 3 fields the request goes out at once with the values typed inline. With 4 it is parked
    // in the state and the customer-fields screen opens; the values given here are not sent then,
    // and those the screen sends later are used instead.
    if (fields.size() < kCustomerFieldsScreenThreshold) {
        executePay(std::move(request), customerFieldValues, true);
        return;
    }
    write([&](RootState& state) {
        state.customerFields = std::move(fields);
        state.request = std::move(request);
    });
}

void RootViewModel::executePay(std::shared_ptr<PayRequest> request, const std::vector<FieldValue>& customerFieldValues,
                               bool isLoading) {
    const auto payInteractor = payInteractor_.wrappedValue();
    // Tested before any write, so a payment that cannot start does not leave the UI loading.
    if (!payInteractor || !request) return;
    write([&](RootState& state) { state.isLoading = isLoading; });
    // The values go into the request object itself, before execute takes it. A parked request is
    // the same object as the one in the state, not a copy of it.
    request->fillCustomerFields(customerFieldValues);
    const std::weak_ptr<RootViewModel> weak(self_);
    // The handler keeps the interactor that runs this request, so that fields asked for by it are
    // answered to the same one. The view model is held weakly, and finished_ is tested because the
    // object can outlive its flow.
    auto onEvent = [weak, payInteractor](const PayEvent& event) {
        const auto self = weak.lock();
        if (self && !self->finished_) self->handlePayEvent(event, payInteractor);
    };
    auto subscription = payInteractor->execute(std::move(request)).subscribe(std::move(onEvent),
                                                                            weakly(&RootViewModel::handlePayError));
    // The stream may have ended the flow, and the host may have released this view model,
    // before subscribe returned.
    if (weak.expired()) return;
    cancellables_.push_back(std::move(subscription));
}

void RootViewModel::handlePayError(const CoreError& error) {
    // The wallet waits to hear how the payment it authorized went, so it is told of the failure
    // before the error shows. Payments without a wallet have no completion and skip this.
    if (applePayService_->hasPaymentCompletion()) applePayService_->completePayment(false);
    showFinalError(error);
}

void RootViewModel::handlePayEvent(const PayEvent& event, const std::shared_ptr<PayInteractor>& payInteractor) {
    // A copy taken before anything is handled. Without options the set is empty, so both result
    // pages show.
    const auto modes = state_.paymentOptions ? state_.paymentOptions->screenDisplayModes() : std::set<ScreenDisplayMode>{};
    std::visit(
        Overloaded{
            [&](const PayEvent::OnCustomerFields& asked) {
                // When only hidden fields are asked for there is nothing to type: an empty answer
                // goes straight back and the screen does not change.
                if (visibleFields(asked.customerFields).empty()) {
                    payInteractor->sendCustomerFields({});
                    return;
                }
                write([&](RootState& state) {
                    // Loading ranks above the fields in currentScreen, so the flag has to go for
                    // them to show. The hidden fields are stored too and are filtered out when the
                    // screen is drawn.
                    state.isLoading = false;
                    state.customerFields = asked.customerFields;
                });
            },
            [&](const PayEvent::OnClarificationFields& asked) {
                write([&](RootState& state) {
                    state.isLoading = false;
                    state.payment = asked.payment;
                    state.request.reset();
                    state.clarificationFields = asked.clarificationFields;
                });
            },
            [&](const PayEvent::OnCompleteWithDecline& declined) {
                // A decline that can be tried again shows its page even in this mode, because the
                // retry is offered there.
                if (modes.contains(ScreenDisplayMode::HideDeclineFinalPage) && !declined.isTryAgain) {
                    // finish can lead to the release of this view model, so the handler returns
                    // without touching a member again.
                    finish({PaymentFlowFinishedReason::Decline{declined.payment}});
                    return;
                }
                write([&](RootState& state) {
                    state.isLoading = false;
                    state.payment = declined.payment;
                    state.request.reset();
                    state.finalPaymentState =
                        FinalPaymentState{FinalPaymentState::Decline{declined.paymentMessage, declined.isTryAgain}};
                    dropCloseWarning(state);
                });
                // currentScreen gives None for a finished Tokenize, so the outcome is told in an
                // alert, and closing it through its callback ends the flow with the decline.
                if (action() != ActionType::Tokenize) return;
                const auto message = getString(sdkBundle(), rawValue(L::TitleResultErrorTokenize));
                write([&](RootState& state) {
                    state.alertModel = AlertModel{AlertModel::TokenizeResult{
                        message, finishing({PaymentFlowFinishedReason::Decline{declined.payment}})}};
                });
            },
            [&](const PayEvent::OnCompleteWithSuccess& succeeded) {
                // Success has no retry to offer, so the mode alone decides here.
                if (modes.contains(ScreenDisplayMode::HideSuccessFinalPage)) {
                    finish({PaymentFlowFinishedReason::Success{succeeded.payment}});
                    return;
                }
                write([&](RootState& state) {
                    state.payment = succeeded.payment;
                    state.isLoading = false;
                    state.request.reset();
                    state.finalPaymentState = FinalPaymentState{FinalPaymentState::Success{}};
                    dropCloseWarning(state);
                });
                // As with a decline, Tokenize has no result screen, and the alert carries the
                // callback that ends the flow.
                if (action() != ActionType::Tokenize) return;
                const auto message = getString(sdkBundle(), rawValue(L::TitleResultSuccesTokenize));
                write([&](RootState& state) {
                    state.alertModel = AlertModel{AlertModel::TokenizeResult{
                        message, finishing({PaymentFlowFinishedReason::Success{succeeded.payment}})}};
                });
            },
            [&](const PayEvent::OnStatusChanged& changed) {
                write([&](RootState& state) {
                    state.payment = changed.payment;
                    state.customerFields.reset();
                    // A request left here would make handleCustomerFieldsIntent execute it again
                    // instead of sending the values to the payment under way.
                    state.request.reset();
                    state.clarificationFields.reset();
                    // A change that comes without a status reads as no retry.
                    state.isTryAgain = changed.status && changed.status->isTryAgain();
                });
            },
            [&](const PayEvent::OnThreeDSecure& secure) {
                // On a refusal pagesCanShow has already cancelled the streams and put up the final
                // error, so the page is not stored.
                if (!pagesCanShow()) return;
                write([&](RootState& state) {
                    state.isLoading = false;
                    state.payment = secure.payment;
                    state.request.reset();
                    state.threeDSecurePageState = ThreeDSecurePageState{secure.page, secure.isCascading};
                });
            },
            [&](const PayEvent::OnPaymentCreated&) {
                // The wallet is told of success once the payment exists. This says nothing about
                // its outcome, which arrives later as an event of its own.
                if (applePayService_->hasPaymentCompletion()) applePayService_->completePayment(true);
            },
            [&](const PayEvent::OnThreeDSecureRedirectComplete&) {
                // The issuer is done with its page: dropping it lets a later clarification or
                // customer-fields step show, instead of the finished page hiding it for good.
                write([](RootState& state) {
                    // Loading fills the gap until the next event says which step follows.
                    state.isLoading = true;
                    state.threeDSecurePageState.reset();
                    dropPageMessage(state);
                });
            },
        },
        event.value);
}

void RootViewModel::restorePayment(const std::shared_ptr<const Payment>& payment,
                                   const std::shared_ptr<const PaymentMethod>& method) {
    const auto factory = payRequestFactory_.wrappedValue();
    // Tested before the first write, so a payment that cannot be resumed leaves the state as it
    // was.
    if (!factory || !payment) return;
    write([&](RootState& state) { state.currentMethod = PaymentMethodsListEntity::paymentMethod(method); });
    // An Aps payment goes on in its page, so the page engine is asked first and the method is
    // stored for the page. Other types have no page to open yet and show loading.
    if (payment->uiPaymentMethodType() == PaymentMethodType::Aps) {
        if (!pagesCanShow()) return;
        write([&](RootState& state) { state.apsPaymentMethod = method; });
    } else {
        write([](RootState& state) { state.isLoading = true; });
    }
    // handlePaymentRestored found the method by this code, so it is present when that is the
    // caller. No customer values go along, as none were typed in this flow.
    if (const auto code = payment->method()) executePay(factory->createPaymentRestoreRequest(*code), {}, true);
}

// Intents.

void RootViewModel::dispatch(const RootIntent& intent) {
    // The flow is over: whatever a view still sends goes nowhere.
    if (finished_) return;
    std::visit(Overloaded{
                   [&](const RootIntent::PaymentMethodsScreenIntent& wrapped) { handlePaymentMethodsIntent(wrapped.intent); },
                   [&](const RootIntent::CustomerFieldsScreenIntent& wrapped) { handleCustomerFieldsIntent(wrapped.intent); },
                   [&](const RootIntent::ClarificationFieldsScreenIntent& wrapped) {
                       handleClarificationFieldsIntent(wrapped.intent);
                   },
                   [&](const RootIntent::DeclineScreenIntent& wrapped) { handleDeclineIntent(wrapped.intent); },
                   [&](const RootIntent::ThreeDSecureScreenIntent& wrapped) { handleThreeDSecureIntent(wrapped.intent); },
                   [&](const RootIntent::ApsScreenIntent& wrapped) { handleApsIntent(wrapped.intent); },
                   [&](const RootIntent::InitialLoadingScreenIntent&) { showCloseWarning(); },
                   [&](const RootIntent::LoadingScreenIntent&) { showCloseWarning(); },
                   [&](const RootIntent::AlertClosed&) { write([](RootState& state) { state.alertModel.reset(); }); },
                   [&](const RootIntent::SuccessScreenIntent&) {
                       // The payment reported is the one OnCompleteWithSuccess stored in the
                       // state.
                       finish({PaymentFlowFinishedReason::Success{state_.payment}});
                   },
                   [&](const RootIntent::NavigationIntent&) { showCloseWarning(); },
                   [&](const RootIntent::PageMessage& message) { handlePageMessage(message); },
                   [&](const RootIntent::PageEnded&) { handlePageEnded(); },
                   [&](const RootIntent::PageNotResponding& silent) { handlePageNotResponding(silent); },
                   [&](const RootIntent::PageRespondsAgain& responds) {
                       // The customer may have closed the notice before the page answered. With
                       // another alert in its place std::get would throw, and with none there
                       // would be nothing to read.
                       if (showsPageNotice(state_)) {
                           write([&](RootState& state) {
                               auto& notice = std::get<AlertModel::PageNotResponding>(state.alertModel->value);
                               notice.answered = true;
                               notice.typed = responds.typed;
                           });
                       }
                   },
               },
               intent.value);
}

void RootViewModel::handlePaymentMethodsIntent(const PaymentMethodsIntent& intent) {
    // Without a factory the card handlers below build no request. They still call payWithCard,
    // which then sends nothing but removes the CVV from the state.
    const auto factory = payRequestFactory_.wrappedValue();
    const auto recipient = state_.paymentOptions ? state_.paymentOptions->recipientInfo() : nullptr;
    std::visit(
        Overloaded{
            [&](const PaymentMethodsIntent::PaySavedAccountWith& saved) {
                // Stays null for Verify and Tokenize, which have no saved-card request.
                std::shared_ptr<PayRequest> request;
                if (factory && action() == ActionType::Sale) {
                    request = factory->createSavedCardSaleRequest(saved.cvv, saved.id, recipient);
                } else if (factory && action() == ActionType::Auth) {
                    request = factory->createSavedCardAuthRequest(saved.cvv, saved.id, recipient);
                }
                payWithCard(request, saved.customerFields);
            },
            [&](const PaymentMethodsIntent::PayToken& token) {
                std::shared_ptr<PayRequest> request;
                if (factory && action() == ActionType::Sale) {
                    // The factory gets only the CVV and the recipient here; the token itself is
                    // not among the arguments.
                    request = factory->createTokenizeSaleRequest(token.cvv, recipient);
                } else if (factory && action() == ActionType::Auth) {
                    request = factory->createTokenizeAuthRequest(token.cvv, recipient);
                }
                payWithCard(request, token.customerFields);
            },
            [&](const PaymentMethodsIntent::PayNewCardWith& card) {
                std::shared_ptr<PayRequest> request;
                // A typed year of 27 becomes 27 + 2000 = 2027.
                const std::int32_t year = card.year + kYearBase;
                if (factory) {
                    switch (action()) {
                        case ActionType::Sale:
                            request = factory->createNewCardSaleRequest(card.cvv, card.pan, year, card.month,
                                                                        card.cardHolder, card.saveCard, recipient);
                            break;
                        case ActionType::Auth:
                            request = factory->createNewCardAuthRequest(card.cvv, card.pan, year, card.month,
                                                                        card.cardHolder, card.saveCard, recipient);
                            break;
                        case ActionType::Tokenize:
                            // This call takes the month before the year, while the three others
                            // take the year first, so arguments cannot be copied from one to
                            // another. It takes no CVV either.
                            request = factory->createTokenizeRequest(card.pan, card.month, year, card.cardHolder);
                            break;
                        case ActionType::Verify:
                            request = factory->createVerifyCardRequest(card.cvv, card.pan, year, card.month,
                                                                       card.cardHolder);
                            break;
                    }
                }
                payWithCard(request, card.customerFields);
            },
            [&](const PaymentMethodsIntent::PayAPS& aps) {
                if (!pagesCanShow()) return;
                // Nothing is sent yet. The page opens first, and handleApsIntent builds the sale
                // request when the page's own intent arrives.
                write([&](RootState& state) { state.apsPaymentMethod = aps.method; });
            },
            [&](const PaymentMethodsIntent::Delete& removal) { removeCard(removal.account); },
            [&](const PaymentMethodsIntent::Select& selection) {
                write([&](RootState& state) {
                    // Choosing the open row again closes it, which leaves no row selected.
                    if (state.currentMethod && *state.currentMethod == selection.entity) {
                        state.currentMethod.reset();
                    } else {
                        state.currentMethod = selection.entity;
                    }
                });
            },
            [&](const PaymentMethodsIntent::PayWithApplePay& wallet) {
                // A tap skips this test and can open the sheet again and again. The flag is
                // written before the sheet opens, so a second appearance of the screen finds it
                // set.
                if (wallet.onAppear) {
                    if (state_.isWalletShownOnAppear) return;
                    write([](RootState& state) { state.isWalletShownOnAppear = true; });
                }
                payWithApplePay(wallet.customerFields);
            },
            [&](const PaymentMethodsIntent::Store& store) {
                // The row's earlier data is replaced as a whole, not merged, so the view has to
                // send everything it wants kept.
                write([&](RootState& state) { state.savedValues.insert_or_assign(store.entity, store.data); });
            },
            [&](const PaymentMethodsIntent::Close&) { showCloseWarning(); },
        },
        intent.value);
}

void RootViewModel::payWithCard(const std::shared_ptr<PayRequest>& request,
                                const std::vector<FieldValue>& customerFieldValues) {
    // Raised before pay, so that the first write on the way takes the CVV out. The factory was
    // given the CVV when the request was built, so the copy in the state is no longer needed.
    removeCvvOnWrite_ = true;
    pay(request, customerFieldValues);
    if (!removeCvvOnWrite_) return;
    // Nothing was written on the way: the CVV still leaves the state.
    removeCvvOnWrite_ = false;
    RootState next = state_;
    // Written only when there was a CVV to remove, which spares the views a stateChanged without a
    // change.
    if (removeCvv(next.savedValues)) setState(std::move(next));
}

void RootViewModel::handleCustomerFieldsIntent(const CustomerFieldsScreenIntent& intent) {
    std::visit(Overloaded{
                   [&](const CustomerFieldsScreenIntent::SendCustomerFields& sent) {
                       // With a parked request the typed values go into it and it is executed.
                       // Without one they answer the payment under way, through its interactor.
                       if (state_.request) {
                           executePay(state_.request, sent.values, true);
                           return;
                       }
                       write([](RootState& state) { state.isLoading = true; });
                       if (const auto payInteractor = payInteractor_.wrappedValue()) {
                           payInteractor->sendCustomerFields(sent.values);
                       }
                   },
                   [&](const CustomerFieldsScreenIntent::Store& store) {
                       // Values are kept under the current row, so without one there is no key for
                       // them, and returning early avoids an empty write.
                       if (!state_.currentMethod) return;
                       write([&](RootState& state) { storeCustomerFieldValues(state, store.values); });
                   },
                   [&](const CustomerFieldsScreenIntent::Close&) { showCloseWarning(); },
                   [&](const CustomerFieldsScreenIntent::Back&) { backToPaymentMethods(); },
               },
               intent.value);
}

void RootViewModel::handleClarificationFieldsIntent(const ClarificationFieldsScreenIntent& intent) {
    std::visit(Overloaded{
                   [&](const ClarificationFieldsScreenIntent::SendFilledFields& sent) {
                       // Set before sending, since an answer that comes inside the call may clear
                       // the flag again. The fields stay in the state behind the loading screen
                       // until a status change resets them.
                       write([](RootState& state) { state.isLoading = true; });
                       if (const auto payInteractor = payInteractor_.wrappedValue()) {
                           payInteractor->sendClarificationFields(sent.values);
                       }
                   },
                   [&](const ClarificationFieldsScreenIntent::Close&) { showCloseWarning(); },
                   [&](const ClarificationFieldsScreenIntent::Back&) { backToPaymentMethods(); },
               },
               intent.value);
}

// The parked request stays: paying again from the methods screen does not need it.
void RootViewModel::backToPaymentMethods() {
    // Both sets go, because either one would keep its screen above the methods list. What was
    // typed stays in savedValues, so the rows still have it.
    write([](RootState& state) {
        state.customerFields.reset();
        state.clarificationFields.reset();
    });
}

void RootViewModel::handleDeclineIntent(ResultDeclineScreenIntent intent) {
    switch (intent) {
        case ResultDeclineScreenIntent::Close:
            finish({PaymentFlowFinishedReason::Decline{state_.payment}});
            return;
        // Leaving here also gives up the retry, so the customer is asked first. A decline without
        // a retry closes at once.
        case ResultDeclineScreenIntent::CloseTryAgain:
            showCloseWarning();
            return;
        case ResultDeclineScreenIntent::TryAgain:
            tryAgain();
            return;
    }
}

void RootViewModel::handleThreeDSecureIntent(const ThreeDSecureScreenIntent& intent) {
    std::visit(Overloaded{
                   [&](const ThreeDSecureScreenIntent::ThreeDSecure& loaded) {
                       // The page stays in the state while its URLs are passed on; it is dropped
                       // when the interactor reports the redirect complete.
                       if (const auto payInteractor = payInteractor_.wrappedValue()) {
                           payInteractor->threeDSecureRedirectHandle(loaded.url);
                       }
                   },
                   [&](const ThreeDSecureScreenIntent::Close&) { showCloseWarning(); },
                   [&](const ThreeDSecureScreenIntent::Leave&) { finishFlow(); },
               },
               intent.value);
}

void RootViewModel::handleApsIntent(ApsScreenIntent intent) {
    if (intent == ApsScreenIntent::Close) {
        showCloseWarning();
        return;
    }
    if (intent == ApsScreenIntent::Leave) {
        finishFlow();
        return;
    }
    // Any intent other than Close and Leave starts the payment for the open page.
    const auto factory = payRequestFactory_.wrappedValue();
    if (!state_.apsPaymentMethod || !factory) return;
    // isLoading is false because currentScreen tests it before the page: with true the loading
    // screen would cover the page that the customer is meant to use.
    executePay(factory->createAPSSaleRequest(state_.apsPaymentMethod->code()), {}, false);
}

void RootViewModel::tryAgain() {
    // Taken before the reset, because the methods are found through the selected row, which
    // belongs to the attempt being cleared.
    auto methods = methodsWithSelectedCode(state_);
    write([&](RootState& state) { resetForTryAgain(state, std::move(methods)); });
    // The new selection is made from the state as the reset left it, hence a second write.
    write([](RootState& state) { state.currentMethod = defaultListEntity(state); });
}

void RootViewModel::showCloseWarning() {
    // Nothing ends until the customer confirms. finishFlow reads the state at that moment, so a
    // result that came in meanwhile is the one reported.
    auto confirmClose = [weak = std::weak_ptr<RootViewModel>(self_)] {
        if (const auto self = weak.lock()) self->finishFlow();
    };
    write([&](RootState& state) { state.alertModel = AlertModel{AlertModel::CloseWarning{std::move(confirmClose)}}; });
}

void RootViewModel::showFinalError(const CoreError& error) {
    write([&](RootState& state) {
        // The error is stored twice, in the alert and in its callback: closing the alert reports
        // it through the callback, while leave reads it from the alert.
        state.alertModel = AlertModel{AlertModel::FinalError{error, finishing({PaymentFlowFinishedReason::WithError{error}})}};
    });
}

// Asked before the engine is: as root with its sandbox on, say, it would end the whole process
// as it starts. Nothing of the flow goes on behind the error.
bool RootViewModel::pagesCanShow() {
    const auto& engine = pageEngine_.wrappedValue();
    // No engine object counts as no refusal, and the flow goes on to its page.
    const auto refusal = engine ? engine->startRefusal() : std::nullopt;
    if (!refusal) return true;
    cancelAll();
    const CoreError error(CoreErrorCode::IllegalState, *refusal);
    showFinalError(error);
    return false;
}

// A page never takes the place of another alert, so it can neither hide an error nor keep the
// customer from a close warning; nor does it speak once the payment has its result. Its alert
// always offers to leave the payment, so a page that raises one alert after another cannot
// hold the customer.
void RootViewModel::handlePageMessage(const RootIntent::PageMessage& message) {
    if (state_.alertModel || state_.finalPaymentState) {
        // The page waits on its message, so it is answered unseen and can go on.
        if (message.answer) message.answer();
        return;
    }
    auto confirmClose = [weak = std::weak_ptr<RootViewModel>(self_)] {
        if (const auto self = weak.lock()) self->finishFlow();
    };
    write([&](RootState& state) {
        state.alertModel =
            AlertModel{AlertModel::PageMessage{message.host, message.text, message.answer, std::move(confirmClose)}};
    });
}

// Nothing waits for the answer of a page that stopped working: its alert goes unanswered, and
// what the screen shows in its place is left to the screen.
void RootViewModel::handlePageEnded() {
    // Tested first, so that a page ending without an alert causes no write.
    if (showsPageAlert(state_)) write(dropPageMessage);
}

// Like a page's own alert, the notice never takes another alert's place, nor speaks once the
// payment has its result. Only the customer ends the page: waiting leaves it its time, and once
// the page answers the notice says so and leads back to it.
void RootViewModel::handlePageNotResponding(const RootIntent::PageNotResponding& silent) {
    if (state_.alertModel || state_.finalPaymentState) return;
    auto confirmClose = [weak = std::weak_ptr<RootViewModel>(self_)] {
        if (const auto self = weak.lock()) self->finishFlow();
    };
    // Tells the notice which page is silent: true for the alternative method's page, false
    // otherwise. The false in the next write means not yet answered, and PageRespondsAgain turns
    // it to true.
    const bool paymentPage = currentScreen(state_) == SDKScreen::ApsPage;
    write([&](RootState& state) {
        state.alertModel =
            AlertModel{AlertModel::PageNotResponding{paymentPage, false, silent.wait, std::move(confirmClose), silent.typed}};
    });
}

// The wallet.

void RootViewModel::payWithApplePay(const std::vector<FieldValue>& customerFieldValues) {
    // An InfoError has no callback that ends the flow, so after closing it the customer can pay in
    // another way.
    const auto infoError = [this](const char* message) {
        write([&](RootState& state) {
            state.alertModel = AlertModel{AlertModel::InfoError{CoreError(CoreErrorCode::Unknown, message), nullptr}};
        });
    };
    if (!applePayService_->canMakePayments()) {
        infoError(uiErrorMessage::kApplePayIsNotSupported);
        return;
    }
    // Set before the sheet is presented, so that no result can come ahead of its handler. The
    // typed values are copied into it, because the sheet outlasts this call.
    applePayService_->setOnApplePayResult(
        [weak = std::weak_ptr<RootViewModel>(self_), customerFieldValues](const ApplePayResult& result) {
            const auto self = weak.lock();
            if (self && !self->finished_) self->handleApplePayResult(result, customerFieldValues);
        });
    // A request given in the payment options is used as it is; one is built from the options only
    // when there is none.
    auto request = state_.paymentOptions ? state_.paymentOptions->pkPaymentRequest() : nullptr;
    if (!request && state_.paymentOptions) request = applePayService_->makePaymentRequest(*state_.paymentOptions);
    if (!request) {
        infoError(uiErrorMessage::kFailedToCreateApplePayRequest);
        return;
    }
    applePayService_->present(std::move(request));
}

// Failing to present the sheet and cancelling it both leave the flow open. Cancelling changes
// nothing in the state, so the customer is back where the sheet was opened.
void RootViewModel::handleApplePayResult(const ApplePayResult& result, const std::vector<FieldValue>& customerFieldValues) {
    std::visit(Overloaded{
                   [&](const ApplePayResult::FailToPresent&) {
                       write([](RootState& state) {
                           state.alertModel = AlertModel{AlertModel::InfoError{
                               CoreError(CoreErrorCode::Unknown, uiErrorMessage::kFailedToPresentApplePay), nullptr}};
                       });
                   },
                   [&](const ApplePayResult::Canceled&) {},
                   [&](const ApplePayResult::DidAuthorizePayment& authorized) {
                       const auto factory = payRequestFactory_.wrappedValue();
                       if (!factory) return;
                       const auto recipient = state_.paymentOptions ? state_.paymentOptions->recipientInfo() : nullptr;
                       std::shared_ptr<PayRequest> request;
                       switch (action()) {
                           case ActionType::Sale:
                               request = factory->createApplePaySaleRequest(authorized.token, recipient);
                               break;
                           case ActionType::Auth:
                               request = factory->createApplePayAuthRequest(authorized.token, recipient);
                               break;
                           case ActionType::Verify:
                               request = factory->createVerifyApplePayRequest(authorized.token);
                               break;
                           case ActionType::Tokenize:
                               return;
                       }
                       // Goes past pay and its threshold: the customer has authorized the payment
                       // already, so even with five fields no screen comes in between, and the
                       // values handed over with the tap are sent. The sheet is answered later,
                       // with true by OnPaymentCreated or with false by handlePayError.
                       executePay(std::move(request), customerFieldValues, true);
                   },
               },
               result.value);
}

// Saved cards.

void RootViewModel::removeCard(const std::shared_ptr<const SavedAccount>& account) {
    const auto remover = cardRemoveInteractor_.wrappedValue();
    if (!remover || !account) return;
    const std::weak_ptr<RootViewModel> weak(self_);
    // The account is kept by the handler until the provider answers, as the list it came from may
    // be replaced meanwhile.
    auto onRemoved = [weak, account](const bool& removed) {
        const auto self = weak.lock();
        if (!self || self->finished_) return;
        // An answer of false is not a stream error, but the customer sees it in the same kind of
        // alert and the card stays listed.
        if (removed) {
            self->handleCardRemoved(account);
        } else {
            self->handleCardRemoveError(CoreError(CoreErrorCode::Unknown, kCardNotRemoved));
        }
    };
    auto subscription = remover->remove(account).subscribe(std::move(onRemoved),
                                                            weakly(&RootViewModel::handleCardRemoveError));
    if (weak.expired()) return;
    cancellables_.push_back(std::move(subscription));
}

void RootViewModel::handleCardRemoveError(const CoreError& error) {
    // The list is not touched: a card leaves it only after the provider has confirmed the removal.
    write([&](RootState& state) { state.alertModel = AlertModel{AlertModel::InfoError{error, nullptr}}; });
}

void RootViewModel::handleCardRemoved(const std::shared_ptr<const SavedAccount>& account) {
    write([&](RootState& state) {
        // The removal is applied to the list as it is now, by the account's id, so cards changed
        // while the provider was working are not brought back.
        if (state.savedAccounts) state.savedAccounts = removeSavedAccount(*state.savedAccounts, *account);
    });
}

// The end of the flow.

void RootViewModel::cancelAll() {
    // The subscriptions stay in the vector, so the destructor cancels again those that finish has
    // already cancelled; cancelling twice has to be harmless.
    for (auto& subscription : cancellables_) subscription.cancel();
}

void RootViewModel::leave() {
    if (finished_) return;
    // A failed flow shows its error before it ends; it ends with that error all the same.
    if (state_.alertModel) {
        // Tested before the payment's result, so a final error is what the host hears even if a
        // result is stored as well.
        if (const auto* failed = std::get_if<AlertModel::FinalError>(&state_.alertModel->value)) {
            finish({PaymentFlowFinishedReason::WithError{failed->error}});
            return;
        }
    }
    finishFlow();
}

void RootViewModel::finishFlow() {
    // Once there is a result, leaving reports that result and not the customer's choice to leave:
    // confirming the close warning on a decline that could be retried gives Decline, not ByUser.
    if (!state_.finalPaymentState) {
        finish({PaymentFlowFinishedReason::ByUser{}});
    } else if (std::holds_alternative<FinalPaymentState::Success>(state_.finalPaymentState->value)) {
        finish({PaymentFlowFinishedReason::Success{state_.payment}});
    } else {
        finish({PaymentFlowFinishedReason::Decline{state_.payment}});
    }
}

void RootViewModel::finish(const PaymentFlowFinishedReason& reason) {
    if (finished_) return;
    // Set before the cancelling and the write below, so that a callback or slot reaching dispatch
    // or finish from inside them finds the flow over.
    finished_ = true;
    cancelAll();
    RootState next = state_;
    // Noted before the reset, because a dropped request is a change that has to be written even
    // when no card data was stored.
    const bool hadRequest = next.request != nullptr;
    next.request.reset();
    // removeCardData stands on the left of || so that it runs in either case; on the right, a
    // parked request would skip it and leave the card data in the state.
    if (removeCardData(next.savedValues) || hadRequest) setState(std::move(next));
    // Last: the host may release this view model from inside the call.
    const auto onFlowFinished = onFlowFinished_;
    // The reason may belong to an alert's callback that goes away with this object, so the host is
    // given a local copy, through a local copy of its own callback.
    const auto finalReason = reason;
    if (onFlowFinished) onFlowFinished(finalReason);
}

}  // namespace mobileSDK_UI
