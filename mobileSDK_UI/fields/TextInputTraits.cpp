/*
 * Translates the SDK's keyboard, return key and alignment settings into Qt's input hints and
 * flags. The functions keep no state, and inputMethodHints starts from the keyboard's own hint and
 * adds the others to it. Settings without a Qt counterpart fall to the nearest value or to Qt's
 * default.
 */
#include "mobileSDK_UI/fields/TextInputTraits.h"

namespace mobileSDK_UI {
namespace {

// The switch has no default branch, so a compiler that checks enum switches can report a newly
// added keyboard; until it is given a case it gets no hint.
Qt::InputMethodHints keyboardHints(KeyboardType keyboard) {
    switch (keyboard) {
        case KeyboardType::NumberPad:
        case KeyboardType::AsciiCapableNumberPad:
            return Qt::ImhDigitsOnly;
        case KeyboardType::DecimalPad:
            return Qt::ImhFormattedNumbersOnly;
        case KeyboardType::PhonePad:
            return Qt::ImhDialableCharactersOnly;
        case KeyboardType::NumbersAndPunctuation:
            // A preference only, so letters stay reachable, unlike with the digit pads above.
            return Qt::ImhPreferNumbers;
        case KeyboardType::EmailAddress:
            return Qt::ImhEmailCharactersOnly;
        case KeyboardType::Url:
        case KeyboardType::WebSearch:
            return Qt::ImhUrlCharactersOnly;
        case KeyboardType::AsciiCapable:
            return Qt::ImhLatinOnly;
        // Qt has no name-and-phone or social-network keyboard: the plain one.
        case KeyboardType::NamePhonePad:
        case KeyboardType::Twitter:
        case KeyboardType::Default:
            break;
    }
    return Qt::ImhNone;
}

}  // namespace

Qt::InputMethodHints inputMethodHints(KeyboardType keyboard, AutocapitalizationType capitalization,
                                      AutocorrectionType autocorrection, bool secure) {
    // Hints are bits and add up: a number pad with no capitalisation and autocorrection off gives
    // digits only, no automatic uppercase and no predictive text.
    Qt::InputMethodHints hints = keyboardHints(keyboard);
    switch (capitalization) {
        case AutocapitalizationType::None:
            hints |= Qt::ImhNoAutoUppercase;
            break;
        // Prefer, not force: the filter, not the keyboard, decides what the text may hold.
        case AutocapitalizationType::AllCharacters:
            hints |= Qt::ImhPreferUppercase;
            break;
        // Qt capitalises sentences on its own and has no per-word setting.
        case AutocapitalizationType::Words:
        case AutocapitalizationType::Sentences:
            break;
    }
    if (autocorrection == AutocorrectionType::No) hints |= Qt::ImhNoPredictiveText;
    // A secure field turns prediction off whatever the autocorrection setting says; setting that
    // bit twice changes nothing.
    if (secure) hints |= Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhHiddenText;
    return hints;
}

// Several return keys share one Qt key, so the result cannot be mapped back: Join and Route both
// become Go.
Qt::EnterKeyType enterKeyType(ReturnKeyType returnKey) {
    switch (returnKey) {
        case ReturnKeyType::Go:
        case ReturnKeyType::Join:
        case ReturnKeyType::Route:
        case ReturnKeyType::Continue:
        case ReturnKeyType::EmergencyCall:
            return Qt::EnterKeyGo;
        case ReturnKeyType::Next:
            return Qt::EnterKeyNext;
        case ReturnKeyType::Search:
        case ReturnKeyType::Google:
        case ReturnKeyType::Yahoo:
            return Qt::EnterKeySearch;
        case ReturnKeyType::Send:
            return Qt::EnterKeySend;
        case ReturnKeyType::Done:
            return Qt::EnterKeyDone;
        case ReturnKeyType::Default:
            break;
    }
    return Qt::EnterKeyDefault;
}

Qt::Alignment horizontalAlignment(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Center:
            return Qt::AlignHCenter;
        case TextAlignment::Right:
            return Qt::AlignRight;
        case TextAlignment::Left:
        // Justified and natural text align left, whatever the direction of the script.
        case TextAlignment::Justified:
        case TextAlignment::Natural:
            break;
    }
    return Qt::AlignLeft;
}

}  // namespace mobileSDK_UI
