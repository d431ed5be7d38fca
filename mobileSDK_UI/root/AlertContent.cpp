/*
 * Turns an alert model into the finished texts and buttons a view can draw, and prepares the text
 * and host that a web page's alert shows. alertContent picks a layout by the model's case: errors
 * get keys built from their code and looked up in the SDK bundle, while the close warning and the
 * page alerts are looked up with the payment's language code. The model's closures are copied into
 * the buttons and not run here. pageMessageText and pageMessageHost have to be applied before a
 * PageMessage is built, since alertContent neither cuts nor filters what it finds there.
 */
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
        // Each ASCII capital gets its own underscore, a leading one or one in a run too: "someURL"
        // becomes "some_u_r_l". The raw value of an error code therefore fixes its text keys, and
        // changing one means changing the other.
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
    return AlertContent{getString(sdkBundle(), errorTitleKey(error)), getString(sdkBundle(), errorMessageKey(error)),
                        {AlertButton{okLabel(), false, onClose}}};
}

// A bank page whose address failed the exchange (an error status, a closed connection) is the
// bank's, not the payment service's; no network and a time-out keep their own words.
bool isTheBankPagesFailure(const CoreError& error) {
    // Both conditions must hold: a bank page's error with another code keeps the texts of that
    // code.
    return error.isBankPage() && error.code() == CoreErrorCode::NetworkError;
}

}  // namespace

QString pageMessageText(const QString& text) {
    QString shown;
    qsizetype lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n')) {
            // The count starts at 1, so the sixth line feed makes it 7 and ends the loop. That
            // count above the limit is also what marks the text as cut further down.
            if (++lines > kPageMessageLines) break;
            shown += c;
        } else if (c == QLatin1Char('\t')) {
            // Tabs and line feeds are control characters themselves, so they must be handled
            // before the category test, which would drop them and join the words on either side. A
            // carriage return does fall to that test, which leaves a plain line feed of a CR LF
            // pair.
            shown += QLatin1Char(' ');
        } else if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format) {
            shown += c;
        }
    }
    // Trimmed before measuring, so that blank ends do not use up the length.
    shown = shown.trimmed();
    const bool cut = lines > kPageMessageLines || shown.size() > kPageMessageLength;
    if (shown.size() > kPageMessageLength) {
        qsizetype end = kPageMessageLength;
        // With the limit of 300, a high surrogate at index 299 would lose its partner at 300; the
        // text then ends after 299 units.
        if (shown.at(end - 1).isHighSurrogate()) --end;
        shown.truncate(end);
    }
    // The cut may fall just behind a space, hence the second trim. The ellipsis comes on top of
    // the limit, so a cut text can have 301 units.
    return cut ? shown.trimmed() + QChar(0x2026) : shown;
}

QString pageMessageHost(const QUrl& origin) {
    const QString host = origin.host();
    // An origin such as a file address has no host; the display form used instead leaves out a
    // password.
    return host.isEmpty() ? origin.toDisplayString() : host;
}

std::string errorTitleKey(CoreErrorCode code) { return "alert_title_" + snakeCased(rawValue(code)); }
std::string errorMessageKey(CoreErrorCode code) { return "alert_message_" + snakeCased(rawValue(code)); }

std::string errorTitleKey(const CoreError& error) {
    return isTheBankPagesFailure(error) ? "alert_title_bank_page_not_available" : errorTitleKey(error.code());
}
std::string errorMessageKey(const CoreError& error) {
    return isTheBankPagesFailure(error) ? "alert_message_bank_page_not_available" : errorMessageKey(error.code());
}

AlertContent alertContent(const std::optional<AlertModel>& model, const std::optional<std::string>& languageCode) {
    // Without a model there is still something to close: a fixed title, not looked up, and an OK
    // button with no action.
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
            } else if constexpr (std::is_same_v<Alert, AlertModel::PageMessage>) {
                std::string title = getOverriddenString("page_message_title", languageCode);
                // The host goes in after the lookup and only the first "%1" is replaced: "%1 says"
                // with the host "shop" gives "shop says". A translation without the mark is shown
                // as it is, without the host.
                if (const auto at = title.find("%1"); at != std::string::npos) title.replace(at, 2, alert.host);
                return AlertContent{std::move(title),
                                    alert.text.empty() ? std::nullopt : std::optional<std::string>(alert.text),
                                    {AlertButton{okLabel(), true, alert.onClose},
                                     AlertButton{getOverriddenString("button_cancel_payment", languageCode), false,
                                                 alert.confirmClose, true}}};
            } else if constexpr (std::is_same_v<Alert, AlertModel::PageNotResponding>) {
                // Waiting, or going back to the page that answered, is what Escape and the first
                // focus choose: nothing is lost by it. Once the page answers the notice stays, so
                // that a key meant for it never acts on the page; its button only closes it.
                // What it says of what was typed is what becomes of it: it never asks to type
                // again what is on its way.
                const auto message = [&](bool answered, TypedFate typed) {
                    // A bank page that answered after input was lost gives
                    // "message_page_responding_again_typed_" followed by the raw value of Lost.
                    // Kept adds no suffix, so its key ends at "_responding_again" or
                    // "_not_responding".
                    return getOverriddenString(std::string(alert.paymentPage ? "message_payment_page" : "message_page") +
                                                   (answered ? "_responding_again" : "_not_responding") +
                                                   (typed == TypedFate::Kept ? "" : "_typed_" + std::string(rawValue(typed))),
                                               languageCode);
                };
                // Two answer states times three fates make six texts. Both notices below carry the
                // same list, so the room stays equal when the page answers; a new TypedFate value
                // has to join the inner loop to be counted.
                std::vector<std::string> room;
                for (const bool answered : {false, true}) {
                    for (const TypedFate typed : {TypedFate::Kept, TypedFate::Lost, TypedFate::Partly}) {
                        room.push_back(message(answered, typed));
                    }
                }
                if (alert.answered) {
                    return AlertContent{getOverriddenString("title_page_responding_again", languageCode),
                                        message(true, alert.typed),
                                        {AlertButton{getOverriddenString("button_back_to_page", languageCode), true, nullptr},
                                         AlertButton{getOverriddenString("button_cancel_payment", languageCode), false,
                                                     alert.confirmClose, true}},
                                        true, std::move(room)};
                }
                return AlertContent{getOverriddenString("title_page_not_responding", languageCode),
                                    message(false, alert.typed),
                                    {AlertButton{getOverriddenString("button_wait", languageCode), true, alert.onWait},
                                     AlertButton{getOverriddenString("button_cancel_payment", languageCode), false,
                                                 alert.confirmClose, true}},
                                    true, std::move(room)};
            } else {
                // Takes whatever case no branch above names, which is TokenizeResult. A new case
                // with a message and an onClose would land here without a compile error.
                return AlertContent{alert.message, std::nullopt, {AlertButton{okLabel(), false, alert.onClose}}};
            }
        },
        model->value);
}

}  // namespace mobileSDK_UI
