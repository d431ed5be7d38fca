#include <gtest/gtest.h>

#include <memory>

#include "mobileSDK_UI/screens/initialLoading/InitialLoadingScreenViewModel.h"
#include "mobileSDK_UI/screens/loading/LoadingScreenViewModel.h"
#include "tests/mobileSDK_UI/screens/ScreenFakes.h"
#include "tests/mobileSDK_UI/screens/ScreenPictures.h"

namespace mobileSDK_UI::test {
namespace {

TEST(LoadingScreens, TitlesByActionAndTheirCloseRequests) {
    const std::vector<std::pair<ActionType, std::string_view>> keys{
        {ActionType::Sale, "sale_label"},
        {ActionType::Auth, "sale_label"},
        {ActionType::Tokenize, "tokenize_label"},
        {ActionType::Verify, "verify_label"},
    };
    for (const auto& [action, key] : keys) EXPECT_EQ(initialLoadingTitleKey(action), key);

    auto options = std::make_shared<ScreenOptions>();
    options->actionType = ActionType::Tokenize;
    RootState state;
    state.paymentOptions = options;
    FakeRoot root(state);
    InitialLoadingScreenViewModel initial;
    initial.setParentViewModel(&root);
    EXPECT_EQ(initial.title(), "Saving the card") << "no language: the plain key";
    options->language = "EN";
    EXPECT_EQ(initial.title(), "Card saving") << "the language's override";
    options->language = "de";
    EXPECT_EQ(initial.title(), "Saving the card") << "no override for the language";

    LoadingScreenViewModel loading;
    loading.setParentViewModel(&root);
    initial.close();
    loading.close();
    EXPECT_EQ(root.intents, (std::vector<std::string>{"initialLoading.close", "loading.close"}));
}

TEST_F(ScreenPictures, LoadingAndInitialLoading) {
    RootState state;
    state.paymentOptions = std::make_shared<ScreenOptions>();
    FakeRoot root(state);
    EXPECT_TRUE(render(root, SDKScreen::Loading, QStringLiteral("screen-loading")));
    EXPECT_TRUE(render(root, SDKScreen::InitialLoading, QStringLiteral("screen-initial-loading")));
}

}  // namespace
}  // namespace mobileSDK_UI::test
