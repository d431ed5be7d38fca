/*
 * Chooses how a customer field behaves in two steps: the server's field type is reduced to an
 * input kind, and the kind then selects keyboard, character filter, transformation, length limit
 * and secrecy. Both functions are stateless and fall back to plain text.
 */
#include "mobileSDK_UI/fields/CustomerInputKind.h"

#include "mobileSDK_UI/fields/EmptyTransformation.h"
#include "mobileSDK_UI/fields/InputMaskTransformation.h"

namespace mobileSDK_UI {

CustomerInputKind customerInputKind(FieldServerType type) {
    switch (type) {
        case FieldServerType::Tel:
            return CustomerInputKind::Tel;
        case FieldServerType::Password:
            return CustomerInputKind::Password;
        case FieldServerType::Number:
            return CustomerInputKind::Number;
        case FieldServerType::Email:
            return CustomerInputKind::Email;
        case FieldServerType::Date:
            return CustomerInputKind::Date;
        // Listed one by one without a default, so a compiler can warn when a new server type is
        // not handled.
        case FieldServerType::File:
        case FieldServerType::Textarea:
        case FieldServerType::Search:
        case FieldServerType::Url:
        case FieldServerType::Text:
            break;
    }
    return CustomerInputKind::Text;
}

CustomerInputSettings customerInputSettings(CustomerInputKind kind) {
    // Shared by the kinds that show their text without a mask; Date replaces it with its own.
    const auto plain = std::make_shared<EmptyTransformation>();
    switch (kind) {
        // The filter takes digits only, so a leading plus sign in a phone number is refused.
        case CustomerInputKind::Tel:
            return {KeyboardType::NumberPad, isAsciiDigit, plain, std::nullopt, false};
        // The one kind that sets isSecure, the last value in these lists.
        case CustomerInputKind::Password:
            return {KeyboardType::Default, acceptsEveryCharacter, plain, std::nullopt, true};
        case CustomerInputKind::Number:
            // The e-mail keyboard, as the provider's forms expect; the filter keeps it to digits.
            return {KeyboardType::EmailAddress, isAsciiDigit, plain, std::nullopt, false};
        // Nothing is filtered here, so the address format has to be checked elsewhere.
        case CustomerInputKind::Email:
            return {KeyboardType::EmailAddress, acceptsEveryCharacter, plain, std::nullopt, false};
        // People type digits only and the mask supplies the dashes: 01022030 is shown as
        // 01-02-2030, which is 10 characters. A limit of 8 would cut the year short.
        case CustomerInputKind::Date:
            // The model text keeps the dashes, so the limit is the whole mask: 8 digits, 2 dashes.
            return {KeyboardType::NumberPad, isAsciiDigit,
                    std::make_shared<InputMaskTransformation>(u'#', false, QStringLiteral("##-##-####")), 10, false};
        // Leaves the switch for the shared return below, which sets no limit and accepts every
        // character.
        case CustomerInputKind::Text:
            break;
    }
    return {KeyboardType::Default, acceptsEveryCharacter, plain, std::nullopt, false};
}

}  // namespace mobileSDK_UI
