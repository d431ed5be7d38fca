/*
 * Ties each L key to the text that names it in the string tables and the provider's translations,
 * and converts in both directions. One compile-time table, kLRawValues, stands behind all three
 * functions, so the key list and both conversions cannot drift apart. Localization calls rawValue
 * before it looks up a text, which makes the spelling in this table the one that lookups depend
 * on.
 */
#include "mobileSDK_UI/services/L.h"

#include "mobileSDK_UI/contract/EnumTable.h"

namespace mobileSDK_UI {
namespace {

// A new key needs three edits together: the enumerator in L, a higher kLCount and a row here. Rows
// follow the declaration order of L, the order allLKeys promises to its callers. Each raw value is
// matched character for character, so spellings such as "title_result_succes_payment" have to stay
// as they are: with another spelling the translation would no longer be found, and getString would
// end up returning the raw key itself.
constexpr EnumTable<L, std::string_view, kLCount> kLRawValues{{{
    {L::TitlePaymentMethods, "title_payment_methods"},
    {L::TitleTotalPrice, "title_total_price"},
    {L::VatIncluded, "vat_included"},
    {L::TitlePaymentId, "title_payment_id"},
    {L::TitlePaymentInformationDescription, "title_payment_information_description"},
    {L::MerchantAddress, "merchant_address"},
    {L::TitlePaymentInformationScreen, "title_payment_information_screen"},
    {L::ButtonHideDetails, "button_hide_details"},
    {L::RecurringStartDate, "recurring_start_date"},
    {L::RecurringTypeExpiryDate, "recurring_type_expiry_date"},
    {L::RecurringPeriodLabel, "recurring_period_label"},
    {L::RecurringPeriodDaily, "recurring_period_daily"},
    {L::RecurringPeriodWeekly, "recurring_period_weekly"},
    {L::RecurringPeriodMonthly, "recurring_period_monthly"},
    {L::RecurringPeriodQuarterly, "recurring_period_quarterly"},
    {L::RecurringPeriodAnnually, "recurring_period_annually"},
    {L::RecurringAmount, "recurring_amount"},
    {L::RecurringFail, "recurring_fail"},
    {L::RecurringTypeExpress, "recurring_type_express"},
    {L::RecurringTypeRegular, "recurring_type_regular"},
    {L::RecurringChargedRightNow, "recurring_charged_right_now"},
    {L::ApsPaymentDisclaimer, "aps_payment_disclaimer"},
    {L::ApsVatDisclaimer, "aps_vat_disclaimer"},
    {L::TitleExpiry, "title_expiry"},
    {L::TitleExpiration, "title_expiration"},
    {L::TitleCvv, "title_cvv"},
    {L::ButtonDelete, "button_delete"},
    {L::TitleCardNumber, "title_card_number"},
    {L::TitleHolderName, "title_holder_name"},
    {L::TitleExpirationPlaceholder, "title_expiration_placeholder"},
    {L::TitleSavedCards, "title_saved_cards"},
    {L::CofAgreements, "cof_agreements"},
    {L::ButtonConfirmation, "button_confirmation"},
    {L::ButtonPay, "button_pay"},
    {L::TitlePaymentAdditionalData, "title_payment_additional_data"},
    {L::TitlePaymentAdditionalDataDisclaimer, "title_payment_additional_data_disclaimer"},
    {L::TitleLoadingScreen, "title_loading_screen"},
    {L::SubTitleLoadingScreen, "sub_title_loading_screen"},
    {L::TitleCancelPayment, "title_cancel_payment"},
    {L::ButtonDone, "button_done"},
    {L::ButtonClose, "button_close"},
    {L::TitleResultSuccesPayment, "title_result_succes_payment"},
    {L::TitleResultErrorPayment, "title_result_error_payment"},
    {L::TitleCardWallet, "title_card_wallet"},
    {L::TitlePaymentDate, "title_payment_date"},
    {L::ButtonTryAgain, "button_try_again"},
    {L::CompleteFieldPaymentVatOperationAmount, "complete_field_payment_vat_operation_amount"},
    {L::CompleteFieldPaymentVatOperationCurrency, "complete_field_payment_vat_operation_currency"},
    {L::CompleteFieldPaymentVatOperationRate, "complete_field_payment_vat_operation_rate"},
    {L::CompleteFieldPaymentVatOperationResidency, "complete_field_payment_vat_operation_residency"},
    {L::PrivacyPolicy, "privacy_policy"},
    {L::CookiePolicy, "cookie_policy"},
    {L::ButtonTokenize, "button_tokenize"},
    {L::ButtonProceed, "button_proceed"},
    {L::TitleResultSuccesTokenize, "title_result_succes_tokenize"},
    {L::TitleResultErrorTokenize, "title_result_error_tokenize"},
    {L::ButtonAuthorize, "button_authorize"},
    {L::TitleResultSuccesVerification, "title_result_succes_verification"},
    {L::TitleResultErrorVerification, "title_result_error_verification"},
    {L::MessageCardHolder, "message_card_holder"},
    {L::MessageInvalidCvv, "message_invalid_cvv"},
    {L::MessageAboutExpiry, "message_about_expiry"},
    {L::MessageAboutCardNumber, "message_about_card_number"},
    {L::MessageWrongCardType, "message_wrong_card_type"},
    {L::AlertMessagePaymentBeingProcessed, "alert_message_payment_being_processed"},
    {L::MessageRequiredField, "message_required_field"},
    {L::ButtonPayWithCard, "button_pay_with_card"},
    {L::MessageGeneralInvalid, "message_general_invalid"},
    {L::TitleAboutCvv, "title_about_cvv"},
    {L::MessageAboutCvv, "message_about_cvv"},
    {L::ButtonOk, "button_ok"},
    {L::MessageDeleteCardSingle, "message_delete_card_single"},
    {L::ButtonCancel, "button_cancel"},
    {L::TitleCameraPermission, "title_camera_permission"},
    {L::ButtonCameraPermission, "button_camera_permission"},
}}};

// Kept as a named object because allLKeys returns a reference, which must stay valid after the
// call. Being constexpr, it is ready before any code runs, so the list can be used even while
// other static objects are being initialized.
constexpr auto kAllTextKeys = kLRawValues.allCases();

}  // namespace

const std::array<L, kLCount>& allLKeys() { return kAllTextKeys; }
// The view refers to a string literal, so callers may keep it for as long as the process runs.
// Where a std::string is needed, as in getStringWithLinks, the caller makes its own copy.
std::string_view rawValue(L key) { return kLRawValues.rawValue(key); }
// For example "button_ok" gives L::ButtonOk, while the enumerator's own spelling "ButtonOk" gives
// nothing. The raw values in the table all differ, so a text can stand for one key at most; a new
// row must keep it that way.
std::optional<L> lFromRawValue(std::string_view raw) { return kLRawValues.fromRawValue(raw); }

}  // namespace mobileSDK_UI
