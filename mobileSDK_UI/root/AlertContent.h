#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QUrl>

#include "mobileSDK_UI/root/AlertModel.h"

namespace mobileSDK_UI {

// One button of a shown alert. `action` runs after the alert was removed from the state; it
// may be empty. A destructive button ends something the customer cannot take back: it is drawn
// as such and never has the focus when the alert opens.
struct AlertButton {
    std::string label;
    bool isCancel = false;
    std::function<void()> action;
    bool isDestructive = false;
};

// What the root view shows for an alert: texts as they are, without a further lookup.
struct AlertContent {
    std::string title;
    std::optional<std::string> message;
    std::vector<AlertButton> buttons;
    // The alert comes without the customer's doing, while they may be typing or clicking: it
    // takes no press for a moment after it opens, since one on its way was meant for what it covers.
    bool arrivesUnasked = false;
    // Every message the alert may say while it shows, its own among them (the notice of a page
    // as the page answers); none: only its own. It keeps room for the longest, so that it keeps
    // its size and place, and its buttons stay where the customer aims at them, as its words change.
    std::vector<std::string> messageRoom = {};
};

// An error alert speaks to the customer: a title and a sentence per error code, looked up as any
// text. The error's own message is for the host and the log, never for the screen. The close
// warning's texts follow the payment's language code.
AlertContent alertContent(const std::optional<AlertModel>& model, const std::optional<std::string>& languageCode);

// What a page's alert shows of the page's text: plain text without control characters, at most
// kPageMessageLines lines and kPageMessageLength UTF-16 units, ended with "…" when cut (never
// inside a surrogate pair). A bank says "the code was wrong" in far less.
inline constexpr qsizetype kPageMessageLength = 300;
inline constexpr qsizetype kPageMessageLines = 6;
QString pageMessageText(const QString& text);
// The host that a page's alert names: the page origin's host, else its whole address.
QString pageMessageHost(const QUrl& origin);

// The text keys of an error code's alert: "alert_title_network_error", "alert_message_network_error".
std::string errorTitleKey(CoreErrorCode code);
std::string errorMessageKey(CoreErrorCode code);
// The text keys of an error's alert: its code's, except for a bank page whose address failed the
// exchange: "alert_title_bank_page_not_available", "alert_message_bank_page_not_available".
std::string errorTitleKey(const CoreError& error);
std::string errorMessageKey(const CoreError& error);

}  // namespace mobileSDK_UI
