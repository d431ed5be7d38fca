/*
 * Works out the texts and table rows of a finished payment as free functions over the root state,
 * holding no state of their own. resultContent is where they meet: makeResultRows collects keys
 * and values, resultTableLines turns them into label and value pairs, and the overview card,
 * recurring terms and recurring error flag are added beside them. Absent data travels as an empty
 * optional or an empty string, and the difference decides whether a row is shown.
 */
#include "mobileSDK_UI/screens/results/ResultScreenData.h"

#include <QString>
#include <QVariantMap>
#include <algorithm>
#include <cctype>

#include "mobileSDK_UI/components/PaymentOverviewData.h"
#include "mobileSDK_UI/fields/CardType.h"
#include "mobileSDK_UI/screens/common/ScreenOverview.h"
#include "mobileSDK_UI/services/Localization.h"
#include "mobileSDK_UI/services/ShownText.h"

namespace mobileSDK_UI {
namespace {

// The provider's brand code as customers know the brand ("visa" -> "Visa"); a code the UI does
// not know is shown as sent.
std::string brandText(const std::string& type) {
    std::string code = type;
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (const auto brand = cardTypeFromRawValue(code)) return std::string(brandName(*brand));
    // Returns the code as it came, not the lowercased copy, so an unknown "FooPay" keeps its
    // capitals.
    return type;
}

}  // namespace

L successTitleKey(ActionType action) {
    return action == ActionType::Verify ? L::TitleResultSuccesVerification : L::TitleResultSuccesPayment;
}

L declineTitleKey(ActionType action) {
    return action == ActionType::Verify ? L::TitleResultErrorVerification : L::TitleResultErrorPayment;
}

// The method type decides the source: a card is described by the payment's account, any other
// method by its own name. A type of "VISA" is lowercased to "visa" before the brand lookup, and a
// missing type or number counts as empty text.
std::string cardWalletText(const RootState& state) {
    const auto method = selectedMethod(state);
    if (!state.payment || !method) return {};
    if (method->methodType() == PaymentMethodType::Card) {
        const auto account = state.payment->paymentAccount();
        const auto type = account ? account->type() : std::nullopt;
        const auto number = account ? account->number() : std::nullopt;
        return brandText(type.value_or("")) + " " + number.value_or("");
    }
    if (const auto name = method->name()) return *name;
    // Reached only when the method has no name; the first "title" entry wins.
    for (const auto& [key, text] : method->translations()) {
        if (key == "title") return text;
    }
    return {};
}

std::optional<std::string> paymentDescriptionText(const RootState& state) {
    if (!state.paymentOptions) return std::nullopt;
    return state.paymentOptions->paymentDescription();
}

std::vector<ResultRow> makeCompleteFieldRows(const RootState& state) {
    if (!state.payment) return {};
    const auto fields = state.payment->paymentCompleteFields();
    if (!fields) return {};
    std::vector<ResultRow> rows;
    for (const auto& field : *fields) {
        // Null entries are skipped, so there can be fewer rows than fields.
        if (!field) continue;
        std::optional<std::string> label;
        if (const auto name = field->name()) label = getTranslation(*name);
        // The label may still be empty here when the field has no default either; resultTableLines
        // later drops such a row.
        if (!label) label = field->defaultLabel();
        rows.push_back({label, field->value()});
    }
    return rows;
}

std::vector<ResultRow> makeResultRows(const RootState& state) {
    std::optional<std::string> date;
    if (state.payment) {
        date = formatPaymentDate(*state.payment);
        // A date that cannot be formatted is shown as the provider sent it, rather than lost.
        if (!date) date = state.payment->date();
    }
    const auto id = state.payment ? state.payment->id() : std::nullopt;
    // An empty string keeps a row with a blank value, while an empty optional removes it from the
    // table. Without a payment and options, the first three rows stay with blank values and the
    // description row disappears.
    std::vector<ResultRow> rows{
        {std::string(rawValue(L::TitleCardWallet)), cardWalletText(state)},
        {std::string(rawValue(L::TitlePaymentId)), id.value_or("")},
        {std::string(rawValue(L::TitlePaymentDate)), date.value_or("")},
        {std::string(rawValue(L::TitlePaymentInformationDescription)), paymentDescriptionText(state)},
    };
    for (auto& row : makeCompleteFieldRows(state)) rows.push_back(std::move(row));
    return rows;
}

bool recurringFailed(const RootState& state) {
    const auto& options = state.paymentOptions;
    // Both recurring conditions must hold before a missing id counts as a failure; an ordinary
    // payment never has one to miss.
    if (!options || !options->recurringRegular() || !options->recurringRegister()) return false;
    return !state.payment || !state.payment->recurringId().has_value();
}

bool canTryAgain(const RootState& state) {
    if (!state.finalPaymentState) return false;
    // get_if yields null when the final state is another outcome, so only a decline can allow a
    // retry.
    const auto* decline = std::get_if<FinalPaymentState::Decline>(&state.finalPaymentState->value);
    return decline && decline->isTryAgain;
}

std::optional<std::string> declineMessage(const RootState& state) {
    if (!state.payment) return std::nullopt;
    auto message = state.payment->paymentMassage();
    if (!message || message->empty()) return std::nullopt;
    return shownText(*message);
}

QVariantList resultTableLines(const std::vector<ResultRow>& rows) {
    QVariantList lines;
    for (const auto& row : rows) {
        // Tests presence, not content: a row whose value is "" passes.
        if (!row.key || !row.value) continue;
        // The key is looked up here and not earlier, so fixed rows can carry text keys while
        // completion fields carry labels that are already readable.
        const auto label = getString(sdkBundle(), *row.key);
        // The provider's values and texts are shown bounded, as the host's are.
        lines.push_back(QVariantMap{{QStringLiteral("label"), shownText(QString::fromStdString(label))},
                                    {QStringLiteral("value"), shownText(QString::fromStdString(*row.value))}});
    }
    return lines;
}

QVariantMap resultContent(const RootState& state) {
    QVariantMap content;
    content.insert(QStringLiteral("overview"), resultOverview(state));
    content.insert(QStringLiteral("rows"), resultTableLines(makeResultRows(state)));
    // Without payment options the entry is an empty list, so QML finds all four keys in the map
    // either way.
    content.insert(QStringLiteral("recurringRows"),
                   state.paymentOptions ? recurringRowTexts(state.paymentOptions->recurringDetails()) : QVariantList{});
    content.insert(QStringLiteral("showRecurringError"), recurringFailed(state));
    return content;
}

}  // namespace mobileSDK_UI
