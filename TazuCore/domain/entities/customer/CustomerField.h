#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/domain/entities/customer/CustomerFieldOption.h"
#include "TazuCore/domain/entities/customer/FieldServerType.h"
#include "TazuCore/validators/Validator.h"

namespace tazu::core {

// One fact about the customer that a payment method needs before a payment can be made.
class CustomerField {
public:
    using Options = std::vector<std::shared_ptr<const CustomerFieldOption>>;

    CustomerField(std::string name, bool isRequired, bool isHidden, bool isTokenize, FieldServerType serverType,
                  std::optional<std::string> hint, std::string label, std::optional<std::string> placeholder,
                  std::optional<std::string> validatorName, std::shared_ptr<const Validator> validator,
                  std::optional<std::string> errorMessage, std::string errorMessageKey,
                  std::optional<Options> options);

    const std::string name;
    const bool isRequired;
    const bool isHidden;
    const bool isTokenize;
    const FieldServerType serverType;
    const std::optional<std::string> hint;
    const std::string label;
    const std::optional<std::string> placeholder;
    const std::optional<std::string> validatorName;
    // Null when the validator name is absent or unknown.
    const std::shared_ptr<const Validator> validator;
    const std::optional<std::string> errorMessage;
    const std::string errorMessageKey;
    const std::optional<Options> options;

    // Whether the customer must still be asked for this field, given the value known for it
    // (absent when none): a required field without a value or with an empty one, or a
    // non-empty value that the field's validator rejects. `isHidden` plays no part.
    bool isMissingOrRejected(const std::optional<std::string>& value) const;
};

// The arguments of `copyWith`: a value given replaces the field's own, one left out
// (absent, or a null validator) keeps it.
struct CustomerFieldChanges {
    std::optional<std::string> name{};
    std::optional<bool> isRequired{};
    std::optional<bool> isHidden{};
    std::optional<bool> isTokenize{};
    std::optional<FieldServerType> serverType{};
    std::optional<std::string> hint{};
    std::optional<std::string> label{};
    std::optional<std::string> placeholder{};
    std::optional<std::string> validatorName{};
    std::shared_ptr<const Validator> validator{};
    std::optional<std::string> errorMessage{};
    std::optional<std::string> errorMessageKey{};
};

// A new field with `changes` applied; the receiver is not changed and the same validator object
// is kept unless replaced. The copy carries no options: copies are made only to show a field
// to the customer, and the inputs show no choices.
std::shared_ptr<const CustomerField> copyWith(const CustomerField& field, const CustomerFieldChanges& changes = {});

}  // namespace tazu::core
