/*
 * Lets the UI read the core's payment objects, and the host's recipient record, through the UI's
 * own abstract types. A wrapper shares ownership of a const object, apart from the payment status,
 * which is copied by value. Simple getters answer inline; those that convert enums or nested
 * objects are only declared here. Labels, hints, placeholders and error messages go out through
 * the display bound, while ids, tokens, codes and URLs pass unchanged. The inline getters
 * dereference their pointer without a test, so a wrapper must be built over a non-null object. A
 * few classes near the end own their strings or carry no data.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/domain/entities/SdkExpiry.h"
#include "TazuCore/domain/entities/clarification/ClarificationField.h"
#include "TazuCore/domain/entities/completefield/CompleteField.h"
#include "TazuCore/domain/entities/customer/CustomerField.h"
#include "TazuCore/domain/entities/customer/account/Account.h"
#include "TazuCore/domain/entities/init/PaymentMethod.h"
#include "TazuCore/domain/entities/init/PaymentMethodCard.h"
#include "TazuCore/domain/entities/init/SavedAccount.h"
#include "TazuCore/domain/entities/payment/Payment.h"
#include "TazuCore/domain/entities/payment/PaymentStatus.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecurePage.h"
#include "TazuCore/manager/CardTypesManager.h"
#include "TazuCore/manager/resource/StringResourceManager.h"
#include "mobileSDK_UI/contract/Account.h"
#include "mobileSDK_UI/contract/AdditionalField.h"
#include "mobileSDK_UI/contract/CardExpiry.h"
#include "mobileSDK_UI/contract/CardExpiryFabric.h"
#include "mobileSDK_UI/contract/CardTypeRecognizer.h"
#include "mobileSDK_UI/contract/ClarificationField.h"
#include "mobileSDK_UI/contract/CompleteField.h"
#include "mobileSDK_UI/contract/CustomerField.h"
#include "mobileSDK_UI/contract/Link.h"
#include "mobileSDK_UI/contract/Payment.h"
#include "mobileSDK_UI/contract/PaymentMethod.h"
#include "mobileSDK_UI/contract/PaymentMethodCard.h"
#include "mobileSDK_UI/contract/PaymentStatus.h"
#include "mobileSDK_UI/contract/RecipientInfo.h"
#include "mobileSDK_UI/contract/SavedAccount.h"
#include "mobileSDK_UI/contract/StringResourceManager.h"
#include "mobileSDK_UI/contract/ThreeDSecurePage.h"
#include "mobileSDK_UI/contract/TranslationWithLink.h"
#include "mobileSDK_UI/contract/ValidationService.h"
#include "mobileSDK_UI/services/ShownText.h"
#include "zelvoSDK/records/RecipientInfo.h"

// The core's objects as the UI's contract sees them. Every adapter holds its core object in
// `coreType` (or the host's record in `publicType`), reads it again on every call and caches
// nothing; a value the core leaves out is left out here too.
namespace zelvoSDK {

// Every text of the provider that the screens show comes through here bounded, as the host's
// texts do (see ShownText.h); names that go back to the provider, codes and addresses do not.
inline std::optional<std::string> shown(const std::optional<std::string>& text) {
    // A missing text stays missing instead of turning into an empty string, so a screen can still
    // tell "no hint" from "a hint with nothing in it".
    if (!text) return std::nullopt;
    return mobileSDK_UI::shownText(*text);
}

// A brand text the UI has no case for is Unknown, as is no text.
mobileSDK_UI::CardType cardTypeOf(const std::optional<std::string>& code);

// code() and cardType() read the same core text: a brand the UI has no case for still comes out of
// code() as written, while cardType() answers Unknown.
class TazuCorePaymentMethodCardWrapper final : public mobileSDK_UI::PaymentMethodCard {
public:
    // The constructor is explicit so that a core pointer never turns into a UI object by accident.
    // The argument is taken by value and moved, which hands over the caller's share of ownership
    // without a second copy.
    explicit TazuCorePaymentMethodCardWrapper(std::shared_ptr<const tazu::core::PaymentMethodCard> core)
        : coreType(std::move(core)) {}
    std::optional<std::string> code() const override { return coreType->code; }
    std::optional<std::string> regExp() const override { return coreType->regExp; }
    // An empty result means that no minimum is given, which a caller must not treat as a minimum
    // of 0.
    std::optional<std::int64_t> cardNumberMinLength() const override;
    std::optional<std::int64_t> cardNumberMaxLength() const override;
    mobileSDK_UI::CardType cardType() const override { return cardTypeOf(coreType->code); }

    // Public, so that code holding the wrapper can get back to the core object. The pointer is
    // const as well as the object, which ties a wrapper to one object for life and rules out
    // assigning one wrapper to another.
    const std::shared_ptr<const tazu::core::PaymentMethodCard> coreType;
};

// Shares ownership of the core's manager, so recognition keeps working even after the payment
// method that handed this object out has been released.
class TazuCoreCardTypesManagerWrapper final : public mobileSDK_UI::CardTypeRecognizer {
public:
    explicit TazuCoreCardTypesManagerWrapper(std::shared_ptr<const tazu::core::CardTypesManager> core)
        : coreType(std::move(core)) {}
    std::shared_ptr<const mobileSDK_UI::PaymentMethodCard> getCardType(const std::string& cardNumber) const override;

    const std::shared_ptr<const tazu::core::CardTypesManager> coreType;
};

// Only what the customer reads is bounded. The name must stay exact, since a shortened one would
// no longer match the field when its value is sent back.
class TazuCoreCustomerFieldWrapper final : public mobileSDK_UI::CustomerField {
public:
    explicit TazuCoreCustomerFieldWrapper(std::shared_ptr<const tazu::core::CustomerField> core)
        : coreType(std::move(core)) {}
    std::string name() const override { return coreType->name; }
    bool isRequired() const override { return coreType->isRequired; }
    bool isHidden() const override { return coreType->isHidden; }
    bool isTokenize() const override { return coreType->isTokenize; }
    std::optional<std::string> hint() const override { return shown(coreType->hint); }
    // The core's label is not optional, so it is bounded directly and there is a label to return
    // on each call, though it may be empty.
    std::string label() const override { return mobileSDK_UI::shownText(coreType->label); }
    std::optional<std::string> placeholder() const override { return shown(coreType->placeholder); }
    std::optional<mobileSDK_UI::ValidationMethod> validationMethod() const override;
    // Unlike validationMethod, this has no empty answer: the conversion has to settle on one of
    // the UI's types whatever the core holds.
    mobileSDK_UI::FieldServerType fieldServerType() const override;
    std::optional<std::string> errorMessage() const override { return shown(coreType->errorMessage); }
    std::string errorMessageKey() const override { return coreType->errorMessageKey; }

    const std::shared_ptr<const tazu::core::CustomerField> coreType;
};

// In contrast to a customer field, whose label is there on each call, all four default texts may
// be missing here. A screen needs its own answer for an empty defaultLabel.
class TazuCoreClarificationFieldWrapper final : public mobileSDK_UI::ClarificationField {
public:
    explicit TazuCoreClarificationFieldWrapper(std::shared_ptr<const tazu::core::ClarificationField> core)
        : coreType(std::move(core)) {}
    std::string name() const override { return coreType->name; }
    std::optional<mobileSDK_UI::ValidationMethod> validationMethod() const override;
    std::optional<std::string> defaultPlaceholder() const override { return shown(coreType->defaultPlaceholder); }
    std::optional<std::string> defaultHint() const override { return shown(coreType->defaultHint); }
    std::optional<std::string> defaultLabel() const override { return shown(coreType->defaultLabel); }
    std::optional<std::string> defaultErrorMessage() const override { return shown(coreType->defaultErrorMessage); }

    const std::shared_ptr<const tazu::core::ClarificationField> coreType;
};

// There is no member to keep nested wrappers in, so callers should not rely on getting the same
// pointer twice from methodCustomerFields or cardTypeRecognizer. Compare such objects by content,
// not by address.
class TazuCorePaymentMethodWrapper final : public mobileSDK_UI::PaymentMethod {
public:
    explicit TazuCorePaymentMethodWrapper(std::shared_ptr<const tazu::core::PaymentMethod> core)
        : coreType(std::move(core)) {}
    std::string code() const override { return coreType->code; }
    // The list is returned by value and its elements are shared pointers, so a caller may keep
    // both after this wrapper is gone.
    std::vector<std::shared_ptr<const mobileSDK_UI::CustomerField>> methodCustomerFields() const override;
    bool isVatInfo() const override { return coreType->isVatInfo; }
    mobileSDK_UI::PaymentMethodType methodType() const override;
    std::optional<std::string> name() const override { return shown(coreType->name); }
    std::vector<mobileSDK_UI::CardType> connectedCardTypes() const override;
    std::shared_ptr<const mobileSDK_UI::CardTypeRecognizer> cardTypeRecognizer() const override;
    // Not passed through shown(): a URL cut to a display length would lead somewhere else. The
    // same holds for paymentUrl.
    std::optional<std::string> iconUrl() const override { return coreType->iconUrl; }
    Translations translations() const override;
    std::optional<std::string> paymentUrl() const override { return coreType->paymentUrl; }
    mobileSDK_UI::WalletSaveMode walletSaveMode() const override;

    const std::shared_ptr<const tazu::core::PaymentMethod> coreType;
};

// Validity and text are worked out by the core at each call, so the UI and the core cannot
// disagree on what counts as a valid expiry.
class TazuCoreExpiryWrapper final : public mobileSDK_UI::CardExpiry {
public:
    explicit TazuCoreExpiryWrapper(std::shared_ptr<const tazu::core::SdkExpiry> core) : coreType(std::move(core)) {}
    // Ask this before trusting the month and year: an expiry object can exist without being valid,
    // as CardExpiryFabric makes one even from unfinished text.
    bool isValid() const override { return coreType->isValid(); }
    std::optional<std::int32_t> expiryMonth() const override { return coreType->month; }
    std::string stringValue() const override { return coreType->stringValue(); }
    std::optional<std::int32_t> expiryYear() const override { return coreType->year; }

    const std::shared_ptr<const tazu::core::SdkExpiry> coreType;
};

class TazuCoreSavedAccountWrapper final : public mobileSDK_UI::SavedAccount {
public:
    explicit TazuCoreSavedAccountWrapper(std::shared_ptr<const tazu::core::SavedAccount> core)
        : coreType(std::move(core)) {}
    // The value CardRemoveInteractorWrapper::remove sends to the core for this card. That method
    // uses 0 for a missing card, so 0 cannot name a real one there.
    std::int64_t id() const override { return coreType->id; }
    std::optional<std::string> number() const override { return shown(coreType->number); }
    // Handed out whole, unlike the number above it: a token cut short is a different token.
    std::optional<std::string> token() const override { return coreType->token; }
    std::optional<std::string> type() const override { return coreType->type; }
    std::shared_ptr<const mobileSDK_UI::CardExpiry> savedCardExpiry() const override;
    // Reads the core's cardType, which is a separate field from type. An account without a brand
    // text gives Unknown, so the caller has no empty case to handle.
    mobileSDK_UI::CardType savedAccountCardType() const override { return cardTypeOf(coreType->cardType); }

    const std::shared_ptr<const tazu::core::SavedAccount> coreType;
};

class TazuCoreAccountWrapper final : public mobileSDK_UI::Account {
public:
    explicit TazuCoreAccountWrapper(std::shared_ptr<const tazu::core::Account> core) : coreType(std::move(core)) {}
    std::optional<std::string> number() const override { return coreType->number; }
    std::optional<std::string> type() const override { return coreType->type; }

    const std::shared_ptr<const tazu::core::Account> coreType;
};

// Label and value are bounded for display, the name is not. Each of the three can be missing on
// its own, so a field may have a value and no label.
class TazuCoreCompleteFieldWrapper final : public mobileSDK_UI::CompleteField {
public:
    explicit TazuCoreCompleteFieldWrapper(std::shared_ptr<const tazu::core::CompleteField> core)
        : coreType(std::move(core)) {}
    std::optional<std::string> defaultLabel() const override { return shown(coreType->defaultLabel); }
    std::optional<std::string> name() const override { return coreType->name; }
    std::optional<std::string> value() const override { return shown(coreType->value); }

    const std::shared_ptr<const tazu::core::CompleteField> coreType;
};

// The core's status is an enum and is copied, so this object keeps the status it was made with. To
// see a later status, ask the payment again instead of holding on to this wrapper.
class TazuCorePaymentStatusWrapper final : public mobileSDK_UI::PaymentStatus {
public:
    explicit TazuCorePaymentStatusWrapper(tazu::core::PaymentStatus core) : coreType(core) {}
    // The namespace has to be spelled out: inside the class a plain isFinal finds this method
    // first and the core's function is not considered.
    bool isFinal() const override { return tazu::core::isFinal(coreType); }
    // Only a payment waiting for the customer may be tried again.
    bool isTryAgain() const override { return coreType == tazu::core::PaymentStatus::AwaitingCustomer; }

    const tazu::core::PaymentStatus coreType;
};

class TazuCorePaymentWrapper final : public mobileSDK_UI::Payment {
public:
    explicit TazuCorePaymentWrapper(std::shared_ptr<const tazu::core::Payment> core) : coreType(std::move(core)) {}
    std::optional<std::string> id() const override { return coreType->id; }
    std::optional<std::string> date() const override { return coreType->date; }
    std::shared_ptr<const mobileSDK_UI::Account> paymentAccount() const override;
    // There are two kinds of nothing here: an empty optional means no list at all, an empty vector
    // means a list without fields. Test the optional before iterating.
    std::optional<std::vector<std::shared_ptr<const mobileSDK_UI::CompleteField>>> paymentCompleteFields()
        const override;
    std::optional<std::string> paymentMassage() const override { return shown(coreType->paymentMassage); }
    // Has no empty answer, so a method the UI does not know must still map to one of its types.
    // method() gives the core's own text when the exact method matters.
    mobileSDK_UI::PaymentMethodType uiPaymentMethodType() const override;
    std::shared_ptr<const mobileSDK_UI::PaymentStatus> paymentStatus() const override;
    std::optional<std::string> method() const override { return coreType->method; }
    std::optional<std::string> token() const override { return coreType->token; }
    std::optional<std::int64_t> recurringId() const override;

    const std::shared_ptr<const tazu::core::Payment> coreType;
};

// None of the texts is bounded: a page or URL with its end cut off would no longer load, and a cut
// return URL would no longer match.
class TazuCoreThreeDSecurePageWrapper final : public mobileSDK_UI::ThreeDSecurePage {
public:
    explicit TazuCoreThreeDSecurePageWrapper(std::shared_ptr<const tazu::core::ThreeDSecurePage> core)
        : coreType(std::move(core)) {}
    std::optional<std::string> content() const override { return coreType->content; }
    std::optional<std::string> loadUrl() const override { return coreType->loadUrl; }
    std::optional<std::string> returnUrl() const override { return coreType->returnUrl; }
    // Always a type: a page of no listed kind is a version-1 page.
    std::optional<mobileSDK_UI::ThreeDSecurePageType> type() const override;

    const std::shared_ptr<const tazu::core::ThreeDSecurePage> coreType;
};

// The host's recipient, read live: a change the host makes reaches the next read.
class RecipientInfoWrapper final : public mobileSDK_UI::RecipientInfo {
public:
    // The record is shared, not copied, and is const only from this side: a host that kept a
    // non-const pointer can still change it. Nothing here locks, so such changes must not run at
    // the same time as a read.
    explicit RecipientInfoWrapper(std::shared_ptr<const zelvoSDK::RecipientInfo> record)
        : publicType(std::move(record)) {}
    std::optional<std::string> walletId() const override { return publicType->walletId; }
    std::optional<std::string> walletOwner() const override { return publicType->walletOwner; }
    std::optional<std::string> pan() const override { return publicType->pan; }
    std::optional<std::string> cardHolder() const override { return publicType->cardHolder; }
    std::optional<std::string> country() const override { return publicType->country; }
    std::optional<std::string> stateCode() const override { return publicType->stateCode; }
    std::optional<std::string> city() const override { return publicType->city; }
    std::optional<std::string> address() const override { return publicType->address; }

    const std::shared_ptr<const zelvoSDK::RecipientInfo> publicType;
};

// Owns its two strings, so unlike RecipientInfoWrapper it does not follow later changes at the
// source.
class AdditionalFieldWrapper final : public mobileSDK_UI::AdditionalField {
public:
    // Arguments are taken by value and moved in: a temporary costs no copy, a named string exactly
    // one.
    AdditionalFieldWrapper(std::string name, std::string value) : name_(std::move(name)), value_(std::move(value)) {}
    std::string name() const override { return name_; }
    std::string value() const override { return value_; }

private:
    std::string name_;
    std::string value_;
};

// Within this namespace the plain name Link means this class, so the UI's base type has to be
// written with its namespace. The same goes for TranslationWithLink below.
class Link final : public mobileSDK_UI::Link {
public:
    Link(std::optional<std::string> url, std::optional<std::string> messageLink)
        : url_(std::move(url)), messageLink_(std::move(messageLink)) {}
    std::optional<std::string> url() const override { return url_; }
    std::optional<std::string> messageLink() const override { return messageLink_; }

private:
    std::optional<std::string> url_;
    std::optional<std::string> messageLink_;
};

class TranslationWithLink final : public mobileSDK_UI::TranslationWithLink {
public:
    using Links = std::vector<std::shared_ptr<const mobileSDK_UI::Link>>;
    // The message comes first and the name second. Both have the same type, so swapped arguments
    // would compile and show up only on screen.
    TranslationWithLink(std::optional<std::string> message, std::optional<std::string> name,
                        std::optional<Links> messageLinks)
        : message_(std::move(message)), name_(std::move(name)), messageLinks_(std::move(messageLinks)) {}
    // The provider's text has no name of its own: the name is the message.
    static std::shared_ptr<const TranslationWithLink> from(const tazu::core::LinkMessage& message);

    std::optional<std::string> name() const override { return name_; }
    std::optional<std::string> message() const override { return message_; }
    // A missing list and an empty list stay distinct, as the optional is passed on unchanged.
    std::optional<Links> messageLinks() const override { return messageLinks_; }

private:
    std::optional<std::string> message_;
    std::optional<std::string> name_;
    std::optional<Links> messageLinks_;
};

// Keeps its core object under the name manager, so code that reaches for coreType on the other
// adapters has to use that name here.
class StringResourceManagerAdapter final : public mobileSDK_UI::StringResourceManager {
public:
    explicit StringResourceManagerAdapter(std::shared_ptr<const tazu::core::StringResourceManager> core)
        : manager(std::move(core)) {}
    // The answer is a pointer here and an optional in getStringByKey, so the two lookups need
    // different tests before their result is read.
    std::shared_ptr<const mobileSDK_UI::TranslationWithLink> getLinkMessageByKey(const std::string& key) const override;
    std::optional<std::string> getStringByKey(const std::string& key) const override;

    const std::shared_ptr<const tazu::core::StringResourceManager> manager;
};

// Each check uses a fresh core validator.
class CoreValidationService final : public mobileSDK_UI::ValidationService {
public:
    // The class adds no state of its own, so one instance can serve several input fields without
    // one check affecting the next.
    bool isCardHolderNameValid(const std::string& value) const override;
    bool isPanValidatorValid(const std::string& value) const override;
};

// Incomplete text (the customer is still typing) gives an expiry that is not valid.
class CardExpiryFabric final : public mobileSDK_UI::CardExpiryFabric {
public:
    // Judge the result by isValid(), not by whether a pointer came back: a lone "1" typed on the
    // way to "12/30" still gives an object.
    std::shared_ptr<const mobileSDK_UI::CardExpiry> createCardExpiry(const std::string& text) const override;
};

}  // namespace zelvoSDK
