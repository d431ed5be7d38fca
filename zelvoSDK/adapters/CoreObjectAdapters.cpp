/*
 * Shows the core's objects to the UI through the UI's own interfaces. A wrapper keeps the core
 * object it stands for and converts a value when it is asked for it, so nested objects and lists
 * are built anew on each call and should not be compared by address. Absent core values stay
 * absent as null or nullopt, while enum values without a counterpart get a fixed default. Lookups,
 * validation and the reading of expiry dates are passed on to the core in the same way.
 */
#include "zelvoSDK/adapters/CoreObjectAdapters.h"

#include <algorithm>

#include "TazuCore/domain/entities/init/translation/Link.h"
#include "TazuCore/domain/entities/init/translation/LinkMessage.h"
#include "TazuCore/validators/Validator.h"
#include "TazuCore/validators/custom/CardHolderNameValidator.h"
#include "TazuCore/validators/custom/PanValidator.h"
#include "zelvoSDK/adapters/CoreEnumConversions.h"

namespace zelvoSDK {
namespace {

// Going from 32 to 64 bits loses nothing. An absent value stays absent and does not become 0,
// which would read as a real length or id.
std::optional<std::int64_t> widen(const std::optional<std::int32_t>& value) {
    if (!value) return std::nullopt;
    return *value;
}

// Kept with its validator, made anew on every read.
std::optional<mobileSDK_UI::ValidationMethod> validationOver(std::shared_ptr<const tazu::core::Validator> validator) {
    // A field without a validator gets no method at all, which the UI can tell from a method that
    // accepts everything.
    if (!validator) return std::nullopt;
    // The method owns a share of the validator, so it may be kept and called after the wrapper
    // that gave it is gone.
    return mobileSDK_UI::ValidationMethod(
        [validator = std::move(validator)](const std::string& text) { return validator->isValid(text); });
}

}  // namespace

mobileSDK_UI::CardType cardTypeOf(const std::optional<std::string>& code) {
    // A missing code and a code the UI does not know both end as Unknown, so callers need no
    // separate case for either.
    if (!code) return mobileSDK_UI::CardType::Unknown;
    return mobileSDK_UI::cardTypeFromRawValue(*code).value_or(mobileSDK_UI::CardType::Unknown);
}

std::optional<std::int64_t> TazuCorePaymentMethodCardWrapper::cardNumberMinLength() const {
    return widen(coreType->minLength);
}

std::optional<std::int64_t> TazuCorePaymentMethodCardWrapper::cardNumberMaxLength() const {
    return widen(coreType->maxLength);
}

std::shared_ptr<const mobileSDK_UI::PaymentMethodCard> TazuCoreCardTypesManagerWrapper::getCardType(
    const std::string& cardNumber) const {
    auto card = coreType->search(cardNumber);
    // No match gives null, not a wrapper around nothing, so the wrapper's length methods can rely
    // on having a core object.
    if (!card) return nullptr;
    return std::make_shared<const TazuCorePaymentMethodCardWrapper>(std::move(card));
}

std::optional<mobileSDK_UI::ValidationMethod> TazuCoreCustomerFieldWrapper::validationMethod() const {
    return validationOver(coreType->validator);
}

mobileSDK_UI::FieldServerType TazuCoreCustomerFieldWrapper::fieldServerType() const {
    return mapCoreFieldServerType(coreType->serverType);
}

std::optional<mobileSDK_UI::ValidationMethod> TazuCoreClarificationFieldWrapper::validationMethod() const {
    return validationOver(coreType->validator);
}

std::vector<std::shared_ptr<const mobileSDK_UI::CustomerField>> TazuCorePaymentMethodWrapper::methodCustomerFields()
    const {
    // Keeps the core's order and makes one wrapper for each field.
    std::vector<std::shared_ptr<const mobileSDK_UI::CustomerField>> fields;
    fields.reserve(coreType->customerFields.size());
    for (const auto& field : coreType->customerFields) {
        fields.push_back(std::make_shared<const TazuCoreCustomerFieldWrapper>(field));
    }
    return fields;
}

mobileSDK_UI::PaymentMethodType TazuCorePaymentMethodWrapper::methodType() const {
    return mapCorePaymentMethodType(coreType->paymentMethodType);
}

std::vector<mobileSDK_UI::CardType> TazuCorePaymentMethodWrapper::connectedCardTypes() const {
    std::vector<mobileSDK_UI::CardType> types;
    types.reserve(coreType->availableCardTypes.size());
    // A code the UI does not know still adds an Unknown entry, so the result has the same length
    // and order as the core's list.
    for (const auto& code : coreType->availableCardTypes) types.push_back(cardTypeOf(code));
    return types;
}

std::shared_ptr<const mobileSDK_UI::CardTypeRecognizer> TazuCorePaymentMethodWrapper::cardTypeRecognizer() const {
    // A method without a card types manager has no recognizer, and the UI must expect null here.
    if (!coreType->cardTypesManager) return nullptr;
    return std::make_shared<const TazuCoreCardTypesManagerWrapper>(coreType->cardTypesManager);
}

mobileSDK_UI::PaymentMethod::Translations TazuCorePaymentMethodWrapper::translations() const {
    Translations texts;
    texts.reserve(coreType->translations.size());
    // Each text goes through shownText on its way to the UI, while its key is passed on unchanged,
    // so lookups by key still match.
    for (const auto& [key, text] : coreType->translations) texts.emplace_back(key, mobileSDK_UI::shownText(text));
    return texts;
}

mobileSDK_UI::WalletSaveMode TazuCorePaymentMethodWrapper::walletSaveMode() const {
    using Core = tazu::core::WalletSaveMode;
    if (coreType->walletSaveMode == Core::NeverSaveCustomerPaymentData) return mobileSDK_UI::WalletSaveMode::Never;
    if (coreType->walletSaveMode == Core::AlwaysSaveCustomerPaymentData) return mobileSDK_UI::WalletSaveMode::Always;
    // Reached for any mode other than the two above, so a mode added to the core leaves the choice
    // to the customer.
    return mobileSDK_UI::WalletSaveMode::AskCustomer;
}

std::shared_ptr<const mobileSDK_UI::CardExpiry> TazuCoreSavedAccountWrapper::savedCardExpiry() const {
    if (!coreType->cardExpiry) return nullptr;
    return std::make_shared<const TazuCoreExpiryWrapper>(coreType->cardExpiry);
}

std::shared_ptr<const mobileSDK_UI::Account> TazuCorePaymentWrapper::paymentAccount() const {
    if (!coreType->account) return nullptr;
    return std::make_shared<const TazuCoreAccountWrapper>(coreType->account);
}

std::optional<std::vector<std::shared_ptr<const mobileSDK_UI::CompleteField>>>
TazuCorePaymentWrapper::paymentCompleteFields() const {
    // No list and an empty list are different answers: the first gives nullopt, the second an
    // empty vector.
    if (!coreType->completeFields) return std::nullopt;
    std::vector<std::shared_ptr<const mobileSDK_UI::CompleteField>> fields;
    fields.reserve(coreType->completeFields->size());
    for (const auto& field : *coreType->completeFields) {
        fields.push_back(std::make_shared<const TazuCoreCompleteFieldWrapper>(field));
    }
    return fields;
}

mobileSDK_UI::PaymentMethodType TazuCorePaymentWrapper::uiPaymentMethodType() const {
    return mapCorePaymentMethodType(coreType->paymentMethodType);
}

std::shared_ptr<const mobileSDK_UI::PaymentStatus> TazuCorePaymentWrapper::paymentStatus() const {
    // Must come before the dereference below, which hands the wrapper the status itself.
    if (!coreType->status) return nullptr;
    return std::make_shared<const TazuCorePaymentStatusWrapper>(*coreType->status);
}

std::optional<std::int64_t> TazuCorePaymentWrapper::recurringId() const { return widen(coreType->recurringId); }

std::optional<mobileSDK_UI::ThreeDSecurePageType> TazuCoreThreeDSecurePageWrapper::type() const {
    using Core = tazu::core::ThreeDSecurePageType;
    if (coreType->type == Core::ThreeDs2Frictionless) return mobileSDK_UI::ThreeDSecurePageType::ThreeDs2Frictionless;
    if (coreType->type == Core::ThreeDs2Challenge) return mobileSDK_UI::ThreeDSecurePageType::ThreeDs2Challenge;
    // Whatever is not one of the two 3DS2 pages counts as ThreeDs1, so this override never gives
    // nullopt although its return type allows it.
    return mobileSDK_UI::ThreeDSecurePageType::ThreeDs1;
}

std::shared_ptr<const TranslationWithLink> TranslationWithLink::from(const tazu::core::LinkMessage& message) {
    std::optional<Links> links;
    if (message.links) {
        // Creates the empty list before filling it, so a message whose list has no links keeps an
        // empty list, and only a message without a list ends with none.
        links.emplace();
        links->reserve(message.links->size());
        for (const auto& link : *message.links) {
            links->push_back(std::make_shared<const Link>(link->url, shown(link->message)));
        }
    }
    // One text serves for both of the first two arguments below; the links are moved in after it.
    const auto text = shown(message.message);
    return std::make_shared<const TranslationWithLink>(text, text, std::move(links));
}

std::shared_ptr<const mobileSDK_UI::TranslationWithLink> StringResourceManagerAdapter::getLinkMessageByKey(
    const std::string& key) const {
    auto message = manager->getLinkMessageByKey(key);
    // An unknown key gives null, so a caller can tell it from a message that exists but has no
    // links.
    if (!message) return nullptr;
    return TranslationWithLink::from(*message);
}

std::optional<std::string> StringResourceManagerAdapter::getStringByKey(const std::string& key) const {
    return shown(manager->getStringByKey(key));
}

bool CoreValidationService::isCardHolderNameValid(const std::string& value) const {
    // The validator is made for this one call, so no state is carried from one check to the next.
    return tazu::core::CardHolderNameValidator().isValid(value);
}

bool CoreValidationService::isPanValidatorValid(const std::string& value) const {
    return tazu::core::PanValidator().isValid(value);
}

// "1227" is read as "12/27" and "122" as "12/2", while "12" and "12/27" go to the core as typed.
std::shared_ptr<const mobileSDK_UI::CardExpiry> CardExpiryFabric::createCardExpiry(const std::string& text) const {
    // Typed without "/", the month is the first two digits and the year the next two. The
    // core's reader never throws: text it cannot read gives an expiry without month and year,
    // which is not valid.
    std::string readable = text;
    // Compares with '0' and '9' directly, which depends on no locale and is defined for negative
    // char values too. The test for empty text is needed because all_of is true for an empty
    // range.
    const bool digitsOnly =
        !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    // From three digits on there is something to put after the slash. With one digit substr(2, 2)
    // would throw, and with two it would leave a bare "12/".
    if (digitsOnly && text.size() >= 3) readable = text.substr(0, 2) + "/" + text.substr(2, 2);
    // A wrapper is returned for unreadable text too, so the caller has to ask the expiry whether
    // it is valid and not test for null.
    return std::make_shared<const TazuCoreExpiryWrapper>(std::make_shared<const tazu::core::SdkExpiry>(readable));
}

}  // namespace zelvoSDK
