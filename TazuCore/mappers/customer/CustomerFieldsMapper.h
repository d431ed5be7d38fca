#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "TazuCore/data/source/network/entities/init/ApiInitCustomerField.h"
#include "TazuCore/domain/entities/customer/CustomerField.h"
#include "TazuCore/domain/entities/init/translation/TranslationValue.h"
#include "TazuCore/mappers/validator/ValidatorMapper.h"

namespace tazu::core {

// Turns one customer field of a payment method into a CustomerField, with its validator and the
// server text shown when a value is rejected.
class CustomerFieldsMapper {
public:
    // Validator name to the localisation key of the field's error text; any other name (and
    // none) gives kGeneralErrorMessageKey.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kErrorMessageKeys{{
        {"Email", "message_invalid_email"},
        {"MobilePhone", "message_invalid_phone"},
        {"Birthday", "message_invalid_date_of_birth"},
    }};
    static constexpr std::string_view kGeneralErrorMessageKey = "message_general_invalid";

    // `translations` may be null (the answer had none).
    explicit CustomerFieldsMapper(std::shared_ptr<const TranslationMap> translations,
                                  ValidatorMapper validatorMapper = {});

    // Never fails. The error text is the server text under the field's key; when the server put
    // a text with links there, its words are used.
    std::shared_ptr<const CustomerField> transform(const ApiInitCustomerField& field) const;

    static std::string_view errorMessageKey(const std::optional<std::string>& validatorName);

private:
    std::shared_ptr<const TranslationMap> translations_;
    ValidatorMapper validatorMapper_;
};

}  // namespace tazu::core
