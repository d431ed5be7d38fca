#pragma once

#include <QString>
#include <QStringView>

namespace mobileSDK_UI {

// Converts between an input's model text (what the UI reads and validates) and its shown text
// (what the person sees and edits). Neither direction can fail.
class CustomFormatterTransformation {
public:
    virtual ~CustomFormatterTransformation() = default;

    virtual QString transformed(const QString& modelText) const = 0;
    virtual QString untransformed(const QString& shownText) const = 0;
    // A character that the transformation writes itself (a group blank, a mask literal). The
    // caret is kept after the same person-typed character, so these are skipped when it is
    // placed again.
    virtual bool isFormattingCharacter(QStringView character) const = 0;
};

}  // namespace mobileSDK_UI
