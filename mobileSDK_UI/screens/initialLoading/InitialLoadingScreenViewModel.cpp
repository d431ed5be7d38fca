/*
 * Picks the title's text key by the payment's action and looks it up for the payment's language,
 * falling back to Sale and no language code until the options are known.
 */
#include "mobileSDK_UI/screens/initialLoading/InitialLoadingScreenViewModel.h"

#include "mobileSDK_UI/services/Localization.h"

namespace mobileSDK_UI {

std::string_view initialLoadingTitleKey(ActionType action) {
    switch (action) {
        case ActionType::Verify:
            return "verify_label";
        case ActionType::Tokenize:
            return "tokenize_label";
        case ActionType::Sale:
        case ActionType::Auth:
            break;
    }
    return "sale_label";
}

QString InitialLoadingScreenViewModel::title() const {
    const auto root = state();
    // The conditional yields a temporary pointer, which this reference keeps alive to the end of
    // the method.
    const auto& options = root ? root->get().paymentOptions : nullptr;
    return QString::fromStdString(getOverriddenString(initialLoadingTitleKey(root ? actionOf(*root) : ActionType::Sale),
                                                      options ? options->languageCode() : std::nullopt));
}

}  // namespace mobileSDK_UI
