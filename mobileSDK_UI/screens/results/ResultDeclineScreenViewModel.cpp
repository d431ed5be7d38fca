/*
 * Derives what the decline screen shows from the current root state and turns its two buttons into
 * intents. The retry rule is worked out again at each read and each tap, so the caption and the
 * action of the main button follow the same test. Without a root state there is no retry, the
 * title is the one for Sale and the content is empty.
 */
#include "mobileSDK_UI/screens/results/ResultDeclineScreenViewModel.h"

#include "mobileSDK_UI/components/PayButtonLabel.h"
#include "mobileSDK_UI/screens/results/ResultScreenData.h"
#include "mobileSDK_UI/services/Localization.h"

namespace mobileSDK_UI {

QString ResultDeclineScreenViewModel::title() const {
    const auto root = state();
    const auto action = root ? actionOf(*root) : ActionType::Sale;
    return QString::fromStdString(getString(sdkBundle(), rawValue(declineTitleKey(action))));
}

QVariant ResultDeclineScreenViewModel::message() const {
    const auto root = state();
    const auto text = root ? declineMessage(*root) : std::nullopt;
    // An invalid QVariant, not an empty string, tells QML that there is no message.
    return text ? QVariant(QString::fromStdString(*text)) : QVariant();
}

bool ResultDeclineScreenViewModel::canTryAgain() const {
    const auto root = state();
    // The qualification is needed: inside the class the plain name finds this member, not the free
    // function.
    return root && mobileSDK_UI::canTryAgain(*root);
}

QString ResultDeclineScreenViewModel::mainButtonTitle() const {
    return payButtonTitle(PayButtonStyle::of(canTryAgain() ? PayButtonStyle::Kind::TryAgain : PayButtonStyle::Kind::Close));
}

QVariantMap ResultDeclineScreenViewModel::content() const {
    const auto root = state();
    return root ? resultContent(*root) : QVariantMap{};
}

void ResultDeclineScreenViewModel::mainButtonTapped() {
    dispatch(canTryAgain() ? ResultDeclineScreenIntent::TryAgain : ResultDeclineScreenIntent::Close);
}

void ResultDeclineScreenViewModel::closeButtonTapped() {
    dispatch(canTryAgain() ? ResultDeclineScreenIntent::CloseTryAgain : ResultDeclineScreenIntent::Close);
}

}  // namespace mobileSDK_UI
