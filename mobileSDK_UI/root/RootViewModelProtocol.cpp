/*
 * Turns the alert held in the root state into Qt values that QML can read, and turns what QML
 * reports back into root intents. Nothing is cached: each alert getter builds the content afresh
 * from state(), so its answer is as current as the last state write. Button presses and page
 * events go the other way, through dispatch(), and two of the page intents carry a closure that
 * emits a signal back to the page's side.
 */
#include "mobileSDK_UI/root/RootViewModelProtocol.h"

#include <optional>
#include <string>
#include <variant>

#include <QPointer>
#include <QVariantMap>

#include "mobileSDK_UI/root/AlertContent.h"

namespace mobileSDK_UI {
namespace {

std::optional<std::string> languageCodeOf(const RootState& state) {
    return state.paymentOptions ? state.paymentOptions->languageCode() : std::optional<std::string>{};
}

// Callers check alertShown() first, so an alert model is present here.
AlertContent contentOf(const RootState& state) { return alertContent(state.alertModel, languageCodeOf(state)); }

}  // namespace

bool RootViewModelProtocol::alertShown() const { return state().alertModel.has_value(); }

QString RootViewModelProtocol::alertTitle() const {
    if (!alertShown()) return {};
    return QString::fromStdString(contentOf(state()).title);
}

QVariant RootViewModelProtocol::alertMessage() const {
    if (!alertShown()) return {};
    const auto message = contentOf(state()).message;
    // An invalid QVariant keeps "no message" apart from a message with empty text.
    return message ? QVariant(QString::fromStdString(*message)) : QVariant();
}

QVariantList RootViewModelProtocol::alertButtons() const {
    QVariantList buttons;
    if (!alertShown()) return buttons;
    for (const auto& button : contentOf(state()).buttons) {
        buttons.append(QVariantMap{{QStringLiteral("text"), QString::fromStdString(button.label)},
                                   {QStringLiteral("isCancel"), button.isCancel},
                                   {QStringLiteral("isDestructive"), button.isDestructive}});
    }
    return buttons;
}

bool RootViewModelProtocol::alertArrivesUnasked() const { return alertShown() && contentOf(state()).arrivesUnasked; }

QStringList RootViewModelProtocol::alertMessageRoom() const {
    QStringList room;
    if (!alertShown()) return room;
    for (const auto& message : contentOf(state()).messageRoom) room.append(QString::fromStdString(message));
    return room;
}

void RootViewModelProtocol::pressAlertButton(int index) {
    if (!alertShown()) return;
    const auto content = contentOf(state());
    // With two buttons, 0 and 1 pass while -1 and 2 return before the alert is touched.
    if (index < 0 || static_cast<std::size_t>(index) >= content.buttons.size()) return;
    // Copied before the alert leaves the state: the action may end the flow.
    const auto action = content.buttons[static_cast<std::size_t>(index)].action;
    // Closing comes before the action, so a new alert that the action puts up is not removed by
    // this intent.
    dispatch(RootIntent{RootIntent::AlertClosed{}});
    if (action) action();
}

void RootViewModelProtocol::showPageMessage(const QUrl& origin, const QString& text) {
    // The QPointer turns null when this object is destroyed, so a late answer emits nothing.
    auto answer = [self = QPointer<RootViewModelProtocol>(this)] {
        if (self) Q_EMIT self->pageMessageAnswered();
    };
    dispatch(RootIntent{RootIntent::PageMessage{pageMessageHost(origin).toStdString(),
                                                pageMessageText(text).toStdString(), std::move(answer)}});
}

void RootViewModelProtocol::pageEnded() { dispatch(RootIntent{RootIntent::PageEnded{}}); }

void RootViewModelProtocol::showPageNotResponding(int typed) {
    auto wait = [self = QPointer<RootViewModelProtocol>(this)] {
        if (self) Q_EMIT self->pageWaitChosen();
    };
    // QML passes the enum as an int and the cast checks no range, so `typed` must already be a
    // TypedFate value.
    dispatch(RootIntent{RootIntent::PageNotResponding{std::move(wait), static_cast<TypedFate>(typed)}});
}

void RootViewModelProtocol::pageRespondsAgain(int typed) {
    dispatch(RootIntent{RootIntent::PageRespondsAgain{static_cast<TypedFate>(typed)}});
}

}  // namespace mobileSDK_UI
