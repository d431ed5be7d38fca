/*
 * Reads the screen to show from the root state on each call and passes the component's intents up
 * to the root. Without a parent there is no state, and both getters fall back to SDKScreen::None.
 */
#include "mobileSDK_UI/root/NavigationComponentViewModel.h"

#include "mobileSDK_UI/root/ViewFactory.h"

namespace mobileSDK_UI {

QString NavigationComponentViewModel::currentScreen() const {
    const auto navigation = state();
    return QString::fromUtf8(name(navigation ? navigation->currentScreen : SDKScreen::None));
}

QUrl NavigationComponentViewModel::screenSource() const {
    const auto navigation = state();
    return ViewFactory::screenSource(navigation ? navigation->currentScreen : SDKScreen::None);
}

NavigationComponentState NavigationComponentViewModel::mapState(const RootState& state) const {
    // Qualified because the member of the same name would otherwise hide the free function.
    return NavigationComponentState{mobileSDK_UI::currentScreen(state)};
}

std::optional<RootIntent> NavigationComponentViewModel::mapIntent(const NavigationComponentIntent& intent) const {
    return RootIntent{RootIntent::NavigationIntent{intent}};
}

}  // namespace mobileSDK_UI
