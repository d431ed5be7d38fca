#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "mobileSDK_UI/screens/paymentMethods/CheckoutFormModel.h"
#include "mobileSDK_UI/screens/paymentMethods/PaymentMethodsScreenViewModel.h"
#include "mobileSDK_UI/services/LazyServiceLocator.h"
#include "mobileSDK_UI/services/TranslationsManager.h"
#include "tests/mobileSDK_UI/fakes/FakeStringResourceManager.h"
#include "tests/mobileSDK_UI/fields/FieldFakes.h"
#include "tests/mobileSDK_UI/root/RootTestSupport.h"

namespace mobileSDK_UI::test {

// A card method that accepts Visa, Mastercard and Amex, told apart by their leading digits.
inline std::shared_ptr<Method> acceptingCardMethod(std::string code = "card") {
    auto method = cardMethod(std::move(code));
    method->cardTypes = {CardType::Visa, CardType::Mastercard, CardType::Amex};
    method->recognizer = std::make_shared<PrefixRecognizer>();
    return method;
}

inline std::shared_ptr<Options> optionsFor(ActionType action, std::optional<std::string> token = std::nullopt) {
    auto options = std::make_shared<Options>();
    options->actionType = action;
    options->cardToken = std::move(token);
    options->summaryData = PaymentSummaryData{std::nullopt, "EUR", Decimal{1050, 2}};
    return options;
}

// The provider's translations for the life of a test, with a translations manager that reads them.
class ProviderTexts {
public:
    explicit ProviderTexts(std::shared_ptr<FakeStringResourceManager> texts = std::make_shared<FakeStringResourceManager>())
        : strings(std::move(texts)) {
        serviceLocator().add<StringResourceManager>(strings);
        serviceLocator().add<TranslationsManager>(std::make_shared<TranslationsManager>());
    }
    ~ProviderTexts() {
        serviceLocator().add<TranslationsManager>(nullptr);
        serviceLocator().add<StringResourceManager>(nullptr);
    }

    std::shared_ptr<FakeStringResourceManager> strings;
};

// One flow over the root's fakes with the payment-methods screen's view model on it, and the
// card-field services the forms' inputs check with.
class MethodsScreen {
public:
    explicit MethodsScreen(std::shared_ptr<Options> options = optionsFor(ActionType::Sale))
        : flow(std::move(options)) {
        serviceLocator().add<ValidationService>(std::make_shared<FakeValidationService>());
        serviceLocator().add<CardExpiryFabric>(std::make_shared<FakeExpiryFabric>());
        viewModel.setParentViewModel(&flow.viewModel());
    }
    ~MethodsScreen() {
        serviceLocator().add<ValidationService>(nullptr);
        serviceLocator().add<CardExpiryFabric>(nullptr);
    }

    // Lets queued state changes reach the view model.
    void settle() { QCoreApplication::processEvents(); }
    std::vector<std::string> rowIds() {
        settle();
        std::vector<std::string> ids;
        for (const auto& id : viewModel.rowIds()) ids.push_back(id.toStdString());
        return ids;
    }
    QVariantMap row(const std::string& id) {
        settle();
        return viewModel.rows()->row(QString::fromStdString(id));
    }
    // The form of an open row, as the row's view makes it.
    std::unique_ptr<CheckoutFormModel> form(const std::string& id) {
        auto made = std::make_unique<CheckoutFormModel>();
        made->setScreen(&viewModel);
        made->setRowId(QString::fromStdString(id));
        return made;
    }

    RootHarness flow;
    PaymentMethodsScreenViewModel viewModel;
};

}  // namespace mobileSDK_UI::test
