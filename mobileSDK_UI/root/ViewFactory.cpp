/*
 * Maps screens to their QML files and builds the root view of a flow. Screen addresses are
 * searched for once in the module's resources, then served from a table that all callers share.
 * The root view is built in order: translations and colour scheme, then the view model, then the
 * QML item, which takes the view model as an initial property. On success the item becomes the
 * view model's parent; on failure both are destroyed and null is returned.
 */
#include "mobileSDK_UI/root/ViewFactory.h"

#include <QDirIterator>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <array>

#include "mobileSDK_UI/contract/EnumTable.h"
#include "mobileSDK_UI/services/LazyServiceLocator.h"
#include "mobileSDK_UI/services/TranslationsManager.h"
#include "mobileSDK_UI/theme/DefaultDark.h"
#include "mobileSDK_UI/theme/DefaultLight.h"
#include "mobileSDK_UI/theme/UIScheme.h"

namespace mobileSDK_UI {
namespace {

constexpr EnumTable<SDKScreen, std::string_view, 9> kScreenFiles{{{
    {SDKScreen::InitialLoading, "InitialLoadingScreen.qml"},
    {SDKScreen::PaymentMethods, "PaymentMethodsScreen.qml"},
    {SDKScreen::CustomerFields, "CustomerFieldsScreen.qml"},
    {SDKScreen::ClarificationFields, "ClarificationFieldsScreen.qml"},
    {SDKScreen::ThreeDSecurePage, "ThreeDSecureScreen.qml"},
    {SDKScreen::ApsPage, "ApsScreen.qml"},
    {SDKScreen::Loading, "LoadingScreen.qml"},
    {SDKScreen::SuccessResult, "ResultSuccessScreen.qml"},
    {SDKScreen::DeclineResult, "ResultDeclineScreen.qml"},
}}};

Q_LOGGING_CATEGORY(lcViewFactory, "zelvo.ui.views")

const QString kModuleFolder = QStringLiteral(":/qt/qml/mobileSDK_UI");

QUrl findScreenFile(SDKScreen screen) {
    const auto file = kScreenFiles.rawValue(screen);
    // A screen without a row in the table ends here with an empty address.
    if (file.empty()) return {};
    const QString fileName = QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
    QDirIterator files(kModuleFolder + QStringLiteral("/screens"), {fileName}, QDir::Files, QDirIterator::Subdirectories);
    if (!files.hasNext()) return {};
    // The iterator gives a resource path such as ":/qt/qml/..."; the prefix makes it
    // "qrc:/qt/qml/...", which the QML engine can load.
    return QUrl(QStringLiteral("qrc") + files.next());
}

}  // namespace

QUrl ViewFactory::screenSource(SDKScreen screen) {
    // The module's resources are fixed when it is built, so each screen is looked up once.
    static const auto sources = [] {
        // The index is the enum's numeric value, so ten slots serve values 0 to 9. A screen with a
        // higher value needs a larger array, or the lookup at the end reads past it.
        std::array<QUrl, 10> found;
        for (std::size_t index = 0; index < found.size(); ++index) {
            found[index] = findScreenFile(static_cast<SDKScreen>(index));
        }
        return found;
    }();
    return sources[static_cast<std::size_t>(screen)];
}

std::unique_ptr<QQuickItem> ViewFactory::assembleRootView(QQmlEngine& engine,
                                                          std::shared_ptr<const PaymentOptions> paymentOptions,
                                                          InitPublisher initPublisher, OnFlowFinished onDismiss) {
    serviceLocator().add<TranslationsManager>(std::make_shared<TranslationsManager>());
    // The options are read before the view model is made, because they are moved into it.
    const auto brand = paymentOptions ? paymentOptions->brandColorOverride() : std::nullopt;
    if (paymentOptions && paymentOptions->isDarkThemeOn()) {
        UIScheme::setColorScheme(std::make_shared<DefaultDark>(brand));
    } else {
        UIScheme::setColorScheme(std::make_shared<DefaultLight>(brand));
    }
    auto viewModel =
        std::make_unique<RootViewModel>(std::move(paymentOptions), std::move(initPublisher), std::move(onDismiss));

    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/mobileSDK_UI/root/RootView.qml")));
    // Creating from a component in error crashes inside Qt 6.4 rather than giving null.
    if (component.status() != QQmlComponent::Ready) {
        qCWarning(lcViewFactory).noquote() << "The root view could not be loaded:" << component.errorString();
        return nullptr;
    }
    // Declared after the view model, so an early return destroys the item first and its bindings
    // never outlive the view model they read.
    std::unique_ptr<QObject> made(component.createWithInitialProperties(
        {{QStringLiteral("viewModel"), QVariant::fromValue(static_cast<RootViewModelProtocol*>(viewModel.get()))}}));
    auto* item = qobject_cast<QQuickItem*>(made.get());
    if (!item) {
        qCWarning(lcViewFactory).noquote() << "The root view could not be made:" << component.errorString();
        return nullptr;
    }
    made.release();
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    // As a child, the view model is deleted by the item's QObject destructor, so the caller has
    // one object to manage.
    viewModel.release()->setParent(item);
    return std::unique_ptr<QQuickItem>(item);
}

}  // namespace mobileSDK_UI
