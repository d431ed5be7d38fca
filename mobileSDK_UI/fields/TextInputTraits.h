#pragma once

#include <Qt>

namespace mobileSDK_UI {

// The text-input traits a field configuration can ask for, with the raw values the provider's
// host platforms use, so that a number read from a configuration means the same everywhere.
// What Qt can honour is mapped in TextInputTraits.cpp; the rest is kept and not applied.

enum class KeyboardType {
    Default = 0,
    AsciiCapable = 1,
    NumbersAndPunctuation = 2,
    Url = 3,
    NumberPad = 4,
    PhonePad = 5,
    NamePhonePad = 6,
    EmailAddress = 7,
    DecimalPad = 8,
    Twitter = 9,
    WebSearch = 10,
    AsciiCapableNumberPad = 11,
};
enum class KeyboardAppearance { Default = 0, Dark = 1, Light = 2 };
enum class ReturnKeyType {
    Default = 0,
    Go = 1,
    Google = 2,
    Join = 3,
    Next = 4,
    Route = 5,
    Search = 6,
    Send = 7,
    Yahoo = 8,
    Done = 9,
    EmergencyCall = 10,
    Continue = 11,
};
enum class AutocapitalizationType { None = 0, Words = 1, Sentences = 2, AllCharacters = 3 };
// Correction, spell checking and the smart-punctuation traits share one three-way setting.
enum class TraitSwitch { Default = 0, No = 1, Yes = 2 };
using AutocorrectionType = TraitSwitch;
using SpellCheckingType = TraitSwitch;
using SmartQuotesType = TraitSwitch;
using SmartDashesType = TraitSwitch;
using SmartInsertDeleteType = TraitSwitch;
enum class TextAlignment { Left = 0, Center = 1, Right = 2, Justified = 3, Natural = 4 };
// When the clear button shows.
enum class ClearButtonMode { Never = 0, WhileEditing = 1, UnlessEditing = 2, Always = 3 };
// Why editing ended.
enum class EndEditingReason { Committed = 0 };

// Qt's input-method hints for a keyboard, capitalisation, correction and secure entry.
Qt::InputMethodHints inputMethodHints(KeyboardType keyboard, AutocapitalizationType capitalization,
                                      AutocorrectionType autocorrection, bool secure);
// Qt's EnterKeyType value (Qt::EnterKeyType) for a return key.
Qt::EnterKeyType enterKeyType(ReturnKeyType returnKey);
// Horizontal alignment of the text; Natural and Justified become leading.
Qt::Alignment horizontalAlignment(TextAlignment alignment);

}  // namespace mobileSDK_UI
