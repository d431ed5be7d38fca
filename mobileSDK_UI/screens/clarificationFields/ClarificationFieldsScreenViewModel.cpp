/*
 * Turns the provider's clarification fields into customer-field inputs and sends back what was
 * typed. The inputs are made when the parent view model arrives; they report values and validity
 * through a callback, and `pay` dispatches the last report if it was valid.
 */
#include "mobileSDK_UI/screens/clarificationFields/ClarificationFieldsScreenViewModel.h"

#include "mobileSDK_UI/screens/clarificationFields/ClarificationFieldAdapter.h"

namespace mobileSDK_UI {

ClarificationFieldsScreenViewModel::ClarificationFieldsScreenViewModel(QObject* parent) : FieldsScreenModel(parent) {
    connect(this, &ChildViewModelBase::parentViewModelChanged, this, &ClarificationFieldsScreenViewModel::makeFields);
    connect(this, &ChildViewModelBase::stateChanged, this, [this] {
        if (overviewIsStale()) Q_EMIT overviewChanged();
    });
}

void ClarificationFieldsScreenViewModel::makeFields() {
    const auto root = state();
    // The parent signal may come before there is a state or more than once; the inputs are made a
    // single time, so typed text is not lost.
    if (!root || fields_) return;
    std::vector<std::shared_ptr<const CustomerField>> adapted;
    if (const auto& asked = root->get().clarificationFields) {
        for (const auto& field : *asked) {
            if (field) adapted.push_back(std::make_shared<ClarificationFieldAdapter>(field));
        }
    }
    fields_ = new EmbeddedCustomerFields(
        std::move(adapted), {}, {},
        [this](const std::vector<FieldValue>& values, bool allValid) { onFieldsReported(values, allValid); }, this);
    Q_EMIT fieldsChanged();
}

void ClarificationFieldsScreenViewModel::onFieldsReported(const std::vector<FieldValue>& values, bool allValid) {
    // Stored on every report, since values can change while validity stays the same.
    values_ = values;
    if (isValid_ != allValid) {
        isValid_ = allValid;
        Q_EMIT isValidChanged();
    }
}

void ClarificationFieldsScreenViewModel::appeared() {
    const auto root = state();
    if (!root || emptyAnswerSent_) return;
    const auto& asked = root->get().clarificationFields;
    // A missing list is not an empty one: only a list that is present with no fields is answered
    // here.
    if (!asked || !asked->empty()) return;
    emptyAnswerSent_ = true;
    dispatch({ClarificationFieldsScreenIntent::SendFilledFields{{}}});
}

void ClarificationFieldsScreenViewModel::pay() {
    if (!isValid_) return;
    dispatch({ClarificationFieldsScreenIntent::SendFilledFields{values_}});
}

}  // namespace mobileSDK_UI
