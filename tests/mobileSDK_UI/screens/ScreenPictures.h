#pragma once

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QSize>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>

#include "mobileSDK_UI/root/PaymentMethodsListEntity.h"
#include "mobileSDK_UI/root/SDKScreen.h"
#include "mobileSDK_UI/root/ViewFactory.h"
#include "mobileSDK_UI/services/LazyServiceLocator.h"
#include "mobileSDK_UI/services/TranslationsManager.h"
#include "tests/mobileSDK_UI/fakes/FakeStringResourceManager.h"
#include "tests/mobileSDK_UI/fields/DefaultScheme.h"
#include "tests/mobileSDK_UI/screens/ScreenFakes.h"
#include "tests/support/qt/Snapshot.h"

namespace mobileSDK_UI::test {

inline const QUrl kScreenSample = QUrl::fromLocalFile(QStringLiteral(ZELVO_TEST_QML_DIR "/ScreenSample.qml"));
inline const QUrl kFakeWebView = QUrl::fromLocalFile(QStringLiteral(ZELVO_TEST_QML_DIR "/FakeWebView.qml"));

// A card payment that went through or was declined, with everything the result screens show.
inline RootState paidWithCard() {
    auto options = std::make_shared<ScreenOptions>();
    options->description = "Two tickets, row 7";
    auto account = std::make_shared<ScreenAccount>();
    account->cardType = "visa";
    account->cardNumber = "411111******1111";
    auto payment = std::make_shared<ScreenPayment>();
    payment->account = account;
    payment->paymentDate = "2024-03-05T14:07:09+0000";
    payment->completeFields = std::vector<std::shared_ptr<const CompleteField>>{
        std::make_shared<ScreenCompleteField>("Authorisation code", "auth_code", "A7X2")};
    const auto card = std::make_shared<ScreenMethod>();
    RootState state;
    state.paymentOptions = options;
    state.payment = payment;
    state.availablePaymentMethods = std::vector<std::shared_ptr<const PaymentMethod>>{card};
    state.currentMethod = PaymentMethodsListEntity::paymentMethod(card);
    return state;
}

// The payment page of the method "Online wallet".
inline RootState withAPaymentPage() {
    auto method = std::make_shared<ScreenMethod>();
    method->type = PaymentMethodType::Aps;
    method->methodName = "Online wallet";
    method->url = "https://pay.example/aps";
    RootState state;
    state.apsPaymentMethod = method;
    return state;
}

// The two screens that show a page, each with a page to show, by a short name ("3ds", "aps").
struct PageScreen {
    const char* name;
    SDKScreen screen;
    RootState state;
};
inline std::vector<PageScreen> pageScreens() {
    RootState threeDSecure;
    threeDSecure.threeDSecurePageState = ThreeDSecurePageState{std::make_shared<ScreenPage>(), false};
    return {{"3ds", SDKScreen::ThreeDSecurePage, threeDSecure}, {"aps", SDKScreen::ApsPage, withAPaymentPage()}};
}

// Pictures of whole screens over a fake root, light and dark, with their entrance run to its end.
class ScreenPictures : public ::testing::Test {
protected:
    // The provider's translations are there but hold none of the screens' texts: the pictures show
    // the built-in English ones.
    void SetUp() override {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        serviceLocator().add<StringResourceManager>(strings);
        serviceLocator().add<TranslationsManager>(std::make_shared<TranslationsManager>());
    }
    void TearDown() override {
        installDefaultScheme(false);
        serviceLocator().add<StringResourceManager>(nullptr);
        serviceLocator().add<TranslationsManager>(nullptr);
    }

    // `prepare` runs on the screen before each picture.
    bool render(FakeRoot& root, SDKScreen screen, const QString& name, QVariantMap screenProperties = {},
                QSize size = QSize(390, 760), const std::function<void(QQuickItem& screen)>& prepare = {}) {
        // The sample runs the entrance to its end itself.
        if (screen == SDKScreen::SuccessResult || screen == SDKScreen::DeclineResult || screen == SDKScreen::Loading) {
            screenProperties.insert(QStringLiteral("startsAppearance"), false);
        }
        const QVariantMap properties{
            {QStringLiteral("parentViewModel"), QVariant::fromValue(static_cast<RootViewModelProtocol*>(&root))},
            {QStringLiteral("screenSource"), ViewFactory::screenSource(screen)},
            {QStringLiteral("screenProperties"), screenProperties},
        };
        if (!prepare) return zelvo::test::renderLightAndDark(engine, kScreenSample, properties, size, name, installDefaultScheme);
        return zelvo::test::renderLightAndDark(engine, kScreenSample, properties, size, name, installDefaultScheme,
                                               [&](QQuickItem& sample) {
                                                   if (auto* shown = sample.property("screen").value<QQuickItem*>()) prepare(*shown);
                                               });
    }

    QQmlEngine engine;
    std::shared_ptr<FakeStringResourceManager> strings = std::make_shared<FakeStringResourceManager>();
};

}  // namespace mobileSDK_UI::test
