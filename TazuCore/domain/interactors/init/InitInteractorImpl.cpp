#include "TazuCore/domain/interactors/init/InitInteractorImpl.h"

#include <cassert>
#include <optional>
#include <string>
#include <utility>

#include "TazuCore/base/exceptions/SessionNotInitializedException.h"
#include "TazuCore/base/runtime/Dispatch.h"
#include "TazuCore/data/repository/init/InitRepository.h"
#include "TazuCore/data/repository/session/SessionRepository.h"

namespace tazu::core {
namespace {

// Everything one answer puts into the session store. It is built in full before the store is
// cleared, so a failure while the answer is read never leaves a half-filled store behind.
struct SessionContent {
    SessionValues::AdditionalFields additionalFields;
    SessionValues::SecureLogos secureLogos;
    SessionValues::SavedAccounts savedAccounts;
    SessionValues::PaymentMethods paymentMethods;
    std::string sid;
    std::shared_ptr<PaymentInfo> paymentInfo;
    std::shared_ptr<const RecurrentInfo> recurrentInfo;
    std::optional<SessionValues::Translations> translations;
    std::shared_ptr<Payment> payment;
};

// The merchant's value for a field: the first entry with the field's name, empty or not.
const std::string* presetFor(const InitRequest::AdditionalFields& presets, const std::string& name) {
    for (const auto& preset : presets) {
        if (preset && preset->name == name) return &preset->value;
    }
    return nullptr;
}

std::shared_ptr<const CustomerField> shownToCustomer(const CustomerField& field) {
    CustomerFieldChanges changes;
    changes.isHidden = false;
    return copyWith(field, changes);
}

// A field the merchant gave no usable value for is shown to the customer; a field whose value
// the merchant gave and its validator accepts (or that has nothing to check it) stays as the
// provider sent it, hidden or not, and the merchant's value is sent for it.
std::shared_ptr<const CustomerField> withPreset(const std::shared_ptr<const CustomerField>& field,
                                                const std::string* preset) {
    if (!field) return field;
    const bool hasValue = preset != nullptr && !preset->empty();
    if (field->isRequired && !hasValue) return shownToCustomer(*field);
    if (!hasValue || !field->validator) return field;
    if (field->validator->isValid(*preset)) return field;
    return shownToCustomer(*field);
}

std::shared_ptr<const PaymentMethod> withPresets(const PaymentMethod& method,
                                                 const InitRequest::AdditionalFields& presets) {
    PaymentMethod::CustomerFields fields;
    fields.reserve(method.customerFields.size());
    for (const auto& field : method.customerFields) {
        fields.push_back(withPreset(field, field ? presetFor(presets, field->name) : nullptr));
    }
    return std::make_shared<const PaymentMethod>(method.walletModeAsk, method.walletSaveMode, method.code, method.name,
                                                 method.translations, method.isVatInfo, method.paymentUrl,
                                                 method.iconUrl, std::move(fields), method.cardTypesManager,
                                                 method.availableCardTypes, method.paymentMethodType);
}

// The answer's texts plus each method's own texts under "<code>_<key>"; a method's text wins
// over a top-level text with the same key.
SessionValues::Translations flattenTranslations(const TranslationMap& texts,
                                                const InitResponse::PaymentMethods& methods) {
    SessionValues::Translations flat;
    flat.reserve(texts.size());
    for (const auto& [key, value] : texts) flat.insert_or_assign(key, value);
    for (const auto& method : methods) {
        if (!method || method->code.empty()) continue;
        for (const auto& [key, text] : method->translations) flat.insert_or_assign(method->code + "_" + key, text);
    }
    return flat;
}

SessionContent contentOf(const InitRequest& request, const InitResponse& response) {
    SessionContent content;
    for (const auto& preset : request.additionalFields) {
        if (preset && !preset->name.empty() && !preset->value.empty()) content.additionalFields.push_back(preset);
    }
    content.secureLogos = response.secureLogos;
    content.savedAccounts = response.savedAccounts;
    content.paymentMethods.reserve(response.paymentMethods.size());
    for (const auto& method : response.paymentMethods) {
        if (method) content.paymentMethods.push_back(withPresets(*method, request.additionalFields));
    }
    content.sid = response.sid.value_or(std::string());
    content.paymentInfo = request.paymentInfo;
    content.recurrentInfo = request.recurrentInfo;
    if (response.translations) content.translations = flattenTranslations(*response.translations, response.paymentMethods);
    content.payment = response.payment;
    return content;
}

// The store takes the values in this order; readers on other threads may see the refill under
// way, but never a value of the answer before the previous session's values are gone.
void fill(SessionRepository& store, const SessionContent& content) {
    store.clear();
    store.setAdditionalFields(content.additionalFields);
    if (!content.secureLogos.empty()) store.setSecureLogos(content.secureLogos);
    store.setSavedAccounts(content.savedAccounts);
    store.setPaymentMethods(content.paymentMethods);
    store.setSid(content.sid);
    store.setPaymentInfo(content.paymentInfo);
    if (content.recurrentInfo) store.setRecurrentInfo(content.recurrentInfo);
    if (content.translations) store.setTranslations(*content.translations);
}

}  // namespace

InitInteractorImpl::InitInteractorImpl(Executor bgDispatcher, Executor mainDispatcher,
                                       std::shared_ptr<InitRepository> initRepository,
                                       std::shared_ptr<SessionRepository> sessionRepository)
    : InitInteractor(std::move(bgDispatcher), std::move(mainDispatcher)),
      initRepository_(std::move(initRepository)),
      sessionRepository_(std::move(sessionRepository)) {
    assert(initRepository_ && sessionRepository_ && "the init use case needs both repositories");
}

void InitInteractorImpl::onError(const ThrowablePtr& exception) { reportError(exception); }

boost::asio::awaitable<void> InitInteractorImpl::run(RequestPtr request, CallbackPtr callback) {
    // Cancelled by the next execute() or by cancel(); checked between delegate calls, which the
    // host may answer by starting or stopping init again.
    const auto runScope = scope();
    const auto stillCurrent = [&runScope] { return !runScope || !runScope->isCancelled(); };

    auto paymentInfo = request->paymentInfo;
    auto recurrentInfo = request->recurrentInfo;
    auto threeDSecureInfo = paymentInfo->threeDSecureInfo;
    auto answer = co_await initRepository_->initRequest(paymentInfo, recurrentInfo, threeDSecureInfo);

    ThrowablePtr failure;
    std::string failureText;
    if (const auto* error = answer.errorOrNull()) {
        failure = error->exception();
        failureText = error->message() ? *error->message() : failure->textForm();
    } else if (!answer.data().sid || answer.data().sid->empty()) {
        // Every later call needs the session id, so an answer without one opens no session.
        failure = std::make_shared<SessionNotInitializedException>();
        failureText = failure->textForm();
    }
    if (failure) {
        const auto code = ErrorCodeCompanion::from(failure);
        co_await onMain(mainDispatcher(), [&] {
            if (callback) callback->onError(code, failureText);
        });
        co_return;
    }

    const auto& response = answer.data();
    const SessionContent content = contentOf(*request, response);
    co_await onMain(mainDispatcher(), [&] {
        fill(*sessionRepository_, content);
        if (callback) callback->onInitReceived(content.paymentMethods, content.savedAccounts);
        if (!content.payment) return;
        sessionRepository_->setPayment(content.payment);
        if (callback && stillCurrent()) callback->onPaymentRestored(content.payment);
    });
}

}  // namespace tazu::core
