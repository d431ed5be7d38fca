/*
 * Supplies the success screen's title and content from the current root state; without one, the
 * title falls back to the wording for Sale and the content is an empty map.
 */
#include "mobileSDK_UI/screens/results/ResultSuccessScreenViewModel.h"

#include "mobileSDK_UI/screens/results/ResultScreenData.h"
#include "mobileSDK_UI/services/Localization.h"

namespace mobileSDK_UI {

QString ResultSuccessScreenViewModel::title() const {
    const auto root = state();
    const auto action = root ? actionOf(*root) : ActionType::Sale;
    return QString::fromStdString(getString(sdkBundle(), rawValue(successTitleKey(action))));
}

QVariantMap ResultSuccessScreenViewModel::content() const {
    const auto root = state();
    return root ? resultContent(*root) : QVariantMap{};
}

}  // namespace mobileSDK_UI
