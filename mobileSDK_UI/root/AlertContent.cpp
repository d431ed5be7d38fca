#include "mobileSDK_UI/root/AlertContent.h"

#include <type_traits>

#include "mobileSDK_UI/services/Localization.h"

namespace mobileSDK_UI {
namespace {

std::string okLabel() { return getString(sdkBundle(), rawValue(L::ButtonOk)); }

// "networkIsNotAvailable" -> "network_is_not_available"
std::string snakeCased(std::string_view camel) {
    std::string snake;
    for (const char c : camel) {
        if (c >= 'A' && c <= 'Z') {
            snake += '_';
            snake += static_cast<char>(c - 'A' + 'a');
        } else {
            snake += c;
        }
    }
    return snake;
}

AlertContent errorContent(const CoreError& error, const std::function<void()>& onClose) {
    return AlertContent{getString(sdkBundle(), errorTitleKey(error.code())),
                        getString(sdkBundle(), errorMessageKey(error.code())),
                        {AlertButton{okLabel(), false, onClose}}};
}

}  // namespace

std::string errorTitleKey(CoreErrorCode code) { return "alert_title_" + snakeCased(rawValue(code)); }
std::string errorMessageKey(CoreErrorCode code) { return "alert_message_" + snakeCased(rawValue(code)); }

AlertContent alertContent(const std::optional<AlertModel>& model, const std::optional<std::string>& languageCode) {
    if (!model) return AlertContent{"Alert model is nil", std::nullopt, {AlertButton{okLabel(), false, nullptr}}};
    return std::visit(
        [&](const auto& alert) -> AlertContent {
            using Alert = std::decay_t<decltype(alert)>;
            if constexpr (std::is_same_v<Alert, AlertModel::FinalError> || std::is_same_v<Alert, AlertModel::InfoError>) {
                return errorContent(alert.error, alert.onClose);
            } else if constexpr (std::is_same_v<Alert, AlertModel::CloseWarning>) {
                return AlertContent{getOverriddenString("payment_dismiss_confirm_message", languageCode),
                                    std::nullopt,
                                    {AlertButton{getOverriddenString("cancel_label", languageCode), true, nullptr},
                                     AlertButton{getOverriddenString("button_cancel_payment", languageCode), false,
                                                 alert.confirmClose, true}}};
            } else {
                return AlertContent{alert.message, std::nullopt, {AlertButton{okLabel(), false, alert.onClose}}};
            }
        },
        model->value);
}

}  // namespace mobileSDK_UI
