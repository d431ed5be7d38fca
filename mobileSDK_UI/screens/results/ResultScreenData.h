#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QVariantList>
#include <QVariantMap>

#include "mobileSDK_UI/root/RootState.h"
#include "mobileSDK_UI/services/L.h"

// What the success and decline screens show of a finished payment, worked out from the root
// state at every redraw.
namespace mobileSDK_UI {

// One line of the result table: a text key (or an already readable label) and its value.
struct ResultRow {
    std::optional<std::string> key;
    std::optional<std::string> value;

    friend bool operator==(const ResultRow&, const ResultRow&) = default;
};

L successTitleKey(ActionType action);
L declineTitleKey(ActionType action);

// The card or wallet that paid: "<Brand> <number>" for a card method, else the method's name or
// its "title" translation; empty without a payment or a selected method.
std::string cardWalletText(const RootState& state);
std::optional<std::string> paymentDescriptionText(const RootState& state);
// The provider's completion fields, labelled by the translation of their name when there is
// one, else by their default label.
std::vector<ResultRow> makeCompleteFieldRows(const RootState& state);
// Card, payment id, date, description, then the completion fields.
std::vector<ResultRow> makeResultRows(const RootState& state);
// A regular recurring payment was to be registered, and the payment came back without its id.
bool recurringFailed(const RootState& state);

// The decline allows another attempt.
bool canTryAgain(const RootState& state);
// The provider's message for the declined payment, as shown (bounded); nothing when absent or
// empty.
std::optional<std::string> declineMessage(const RootState& state);

// The lines the table shows, as [{label, value}]: only rows with both key and value, each key
// looked up as any text (the provider's, else the built-in one), else shown as it is.
QVariantList resultTableLines(const std::vector<ResultRow>& rows);

// What both result screens show below their title, for QML: {"overview": the info card (see
// ScreenOverview.h), "rows": resultTableLines of makeResultRows, "recurringRows": the recurring
// terms as [{label, value}], "showRecurringError": recurringFailed}.
QVariantMap resultContent(const RootState& state);

}  // namespace mobileSDK_UI
