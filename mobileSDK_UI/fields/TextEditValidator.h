#pragma once

#include <QValidator>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace mobileSDK_UI {

// The hook through which a Qt Quick text input asks before every change of its text (typing,
// paste, cut, input-method commits, programmatic text): the decider may accept, rewrite the
// text and caret, or refuse, in which case the input keeps its previous text.
class TextEditValidator final : public QValidator {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // Given the proposed text and caret; rewrites them and answers whether to take them.
    using Decider = std::function<bool(QString& text, int& caret)>;

    explicit TextEditValidator(Decider decider, QObject* parent = nullptr)
        : QValidator(parent), decider_(std::move(decider)) {}

    State validate(QString& text, int& caret) const override { return decider_(text, caret) ? Acceptable : Invalid; }

private:
    Decider decider_;
};

}  // namespace mobileSDK_UI
