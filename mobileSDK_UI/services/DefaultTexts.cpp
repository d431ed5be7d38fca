/*
 * Holds fixed English texts for some of the L keys and finds them by key. defaultText searches the
 * map that defaultTexts builds, and a key without an entry, such as L::ButtonPay, gives nothing,
 * so the caller has to get its text elsewhere.
 */
#include "mobileSDK_UI/services/DefaultTexts.h"

namespace mobileSDK_UI {

const std::unordered_map<L, std::string>& defaultTexts() {
    // List a key only once: the map keeps a single entry per key, and a repeated one compiles
    // without complaint. Adjacent literals join into one text, so the space before the closing
    // quote is what separates "time." from "Also" in RecurringTypeRegular.
    static const std::unordered_map<L, std::string> texts{
        {L::TitlePaymentMethods, "Payment Methods"},
        {L::TitleExpiry, "MM/YY"},
        {L::TitlePaymentInformationScreen, "Payment Details"},
        {L::ButtonHideDetails, "Hide Details"},
        {L::RecurringStartDate, "Next Bill Date"},
        {L::RecurringTypeExpiryDate, "End Date"},
        {L::RecurringPeriodLabel, "Frequency"},
        {L::RecurringPeriodDaily, "Every Day"},
        {L::RecurringPeriodWeekly, "Every Week"},
        {L::RecurringPeriodMonthly, "Every Month"},
        {L::RecurringPeriodQuarterly, "Every Quarter"},
        {L::RecurringPeriodAnnually, "Every Year"},
        {L::RecurringAmount, "Recurring Amount"},
        {L::RecurringFail, "Failed to register recurring payments"},
        {L::RecurringTypeExpress, "By clicking pay your methods will be saved for future payments."},
        {L::RecurringTypeRegular,
         "By clicking pay your methods will be saved for future payments. Subscription can be canceled at any time. "
         "Also it will automatically cancel when your card expires."},
        {L::RecurringChargedRightNow, "Charged Right Now"},
        {L::TitleCancelPayment, "Cancel Payment"},
        {L::ButtonDone, "Done"},
        {L::ButtonClose, "Close"},
        {L::ButtonOk, "OK"},
        {L::ButtonCancel, "Cancel"},
        {L::ButtonTokenize, "Save Card"},
        {L::ButtonProceed, "Continue"},
        {L::TitleResultSuccesTokenize, "Successfully saved card"},
        {L::TitleResultErrorTokenize, "Failed to save card"},
        {L::ButtonAuthorize, "Authorize Card"},
        {L::TitleCameraPermission, "Camera lets you scan your bank card. To enable this, click App Settings"},
        {L::ButtonCameraPermission, "App Settings"},
    };
    return texts;
}

std::optional<std::string_view> defaultText(L key) {
    const auto& texts = defaultTexts();
    // The view points into the string held by the static map, not at a copy; it stays valid after
    // the return because the map is const and outlives the call.
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
    return std::nullopt;
}

}  // namespace mobileSDK_UI
