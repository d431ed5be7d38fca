/*
 * Builds the inputs once from the root state, then passes each report of theirs back as a Store
 * intent. Whether a row is open (currentMethod) decides where pay() finds the values: in the root
 * state with one, in unsavedValues_ without.
 */
#include "mobileSDK_UI/screens/customerFields/CustomerFieldsScreenViewModel.h"


namespace mobileSDK_UI {

std::vector<FieldValue> savedCustomerFieldValues(const RootState& state) {
    if (!state.currentMethod) return {};
    const auto found = state.savedValues.find(*state.currentMethod);
    if (found == state.savedValues.end()) return {};
    return found->second.customerFieldValues;
}

CustomerFieldsScreenViewModel::CustomerFieldsScreenViewModel(QObject* parent) : FieldsScreenModel(parent) {
    connect(this, &ChildViewModelBase::parentViewModelChanged, this, &CustomerFieldsScreenViewModel::makeFields);
    connect(this, &ChildViewModelBase::stateChanged, this, [this] {
        if (overviewIsStale()) Q_EMIT overviewChanged();
    });
}

void CustomerFieldsScreenViewModel::makeFields() {
    const auto root = state();
    // A parent without a state leaves the inputs unmade until the next parent change; once made
    // they are never replaced, so typed text is not lost.
    if (!root || fields_) return;
    const RootState& current = *root;
    const auto additional = current.paymentOptions ? current.paymentOptions->uiAdditionalFields()
                                                   : std::vector<std::shared_ptr<const AdditionalField>>{};
    fields_ = new EmbeddedCustomerFields(
        visibleCustomerFields(current), additional, savedCustomerFieldValues(current),
        [this](const std::vector<FieldValue>& values, bool allValid) { onFieldsReported(values, allValid); }, this);
    Q_EMIT fieldsChanged();
}

bool CustomerFieldsScreenViewModel::showsDisclaimer() const {
    const auto root = state();
    return !root || actionOf(*root) != ActionType::Tokenize;
}

void CustomerFieldsScreenViewModel::onFieldsReported(const std::vector<FieldValue>& values, bool allValid) {
    const auto root = state();
    // Must test the same condition as pay(), which reads this copy only while no row is open.
    if (root && !root->get().currentMethod) unsavedValues_ = values;
    dispatch({CustomerFieldsScreenIntent::Store{values}});
    if (isValid_ != allValid) {
        isValid_ = allValid;
        Q_EMIT isValidChanged();
    }
}

void CustomerFieldsScreenViewModel::pay() {
    const auto root = state();
    if (!root || !isValid_) return;
    // Copied rather than moved out, so a second attempt to pay still has the values.
    auto values = root->get().currentMethod ? savedCustomerFieldValues(*root) : unsavedValues_;
    dispatch({CustomerFieldsScreenIntent::SendCustomerFields{std::move(values)}});
}

}  // namespace mobileSDK_UI
