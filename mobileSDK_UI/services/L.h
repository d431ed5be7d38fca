#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace mobileSDK_UI {

// The text keys the UI itself asks for. A key's raw value is its name as the tables and the
// provider's translations spell it ("button_ok"); two keys are equal when their raw values are.
enum class L {
    TitlePaymentMethods,
    TitleTotalPrice,
    VatIncluded,
    TitlePaymentId,
    TitlePaymentInformationDescription,
    MerchantAddress,
    TitlePaymentInformationScreen,
    ButtonHideDetails,
    RecurringStartDate,
    RecurringTypeExpiryDate,
    RecurringPeriodLabel,
    RecurringPeriodDaily,
    RecurringPeriodWeekly,
    RecurringPeriodMonthly,
    RecurringPeriodQuarterly,
    RecurringPeriodAnnually,
    RecurringAmount,
    RecurringFail,
    RecurringTypeExpress,
    RecurringTypeRegular,
    RecurringChargedRightNow,
    ApsPaymentDisclaimer,
    ApsVatDisclaimer,
    TitleExpiry,
    TitleExpiration,
    TitleCvv,
    ButtonDelete,
    TitleCardNumber,
    TitleHolderName,
    TitleExpirationPlaceholder,
    TitleSavedCards,
    CofAgreements,
    ButtonConfirmation,
    ButtonPay,
    TitlePaymentAdditionalData,
    TitlePaymentAdditionalDataDisclaimer,
    TitleLoadingScreen,
    SubTitleLoadingScreen,
    TitleCancelPayment,
    ButtonDone,
    ButtonClose,
    TitleResultSuccesPayment,
    TitleResultErrorPayment,
    TitleCardWallet,
    TitlePaymentDate,
    ButtonTryAgain,
    CompleteFieldPaymentVatOperationAmount,
    CompleteFieldPaymentVatOperationCurrency,
    CompleteFieldPaymentVatOperationRate,
    CompleteFieldPaymentVatOperationResidency,
    PrivacyPolicy,
    CookiePolicy,
    ButtonTokenize,
    ButtonProceed,
    TitleResultSuccesTokenize,
    TitleResultErrorTokenize,
    ButtonAuthorize,
    TitleResultSuccesVerification,
    TitleResultErrorVerification,
    MessageCardHolder,
    MessageInvalidCvv,
    MessageAboutExpiry,
    MessageAboutCardNumber,
    MessageWrongCardType,
    AlertMessagePaymentBeingProcessed,
    MessageRequiredField,
    ButtonPayWithCard,
    MessageGeneralInvalid,
    TitleAboutCvv,
    MessageAboutCvv,
    ButtonOk,
    MessageDeleteCardSingle,
    ButtonCancel,
    TitleCameraPermission,
    ButtonCameraPermission,
};

inline constexpr std::size_t kLCount = 75;

// Every key in declaration order.
const std::array<L, kLCount>& allLKeys();
// The key as text: "title_payment_methods", ...
std::string_view rawValue(L key);
// The key whose raw value equals the text exactly; nothing otherwise.
std::optional<L> lFromRawValue(std::string_view raw);

}  // namespace mobileSDK_UI
