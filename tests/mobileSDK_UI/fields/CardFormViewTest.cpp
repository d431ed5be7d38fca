#include <gtest/gtest.h>

#include <QAccessible>
#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DefaultScheme.h"
#include "FieldFakes.h"
#include "mobileSDK_UI/fields/EmbeddedCustomerFields.h"
#include "mobileSDK_UI/fields/FieldInput.h"
#include "mobileSDK_UI/services/LazyServiceLocator.h"
#include "tests/mobileSDK_UI/fields/FindItem.h"
#include "tests/support/qt/Snapshot.h"
#include "tests/support/qt/TestAnimationClock.h"
#include "tests/support/EventBound.h"

namespace mobileSDK_UI {
namespace {

const QUrl kForm = QUrl::fromLocalFile(QStringLiteral(ZELVO_TEST_QML_DIR "/CardFormSample.qml"));
const QUrl kCustomerForm = QUrl::fromLocalFile(QStringLiteral(ZELVO_TEST_QML_DIR "/CustomerFieldsSample.qml"));

using test::findItem;

void collectTexts(QAccessibleInterface* node, std::vector<QString>& texts) {
    if (node == nullptr) return;
    texts.push_back(node->text(QAccessible::Name));
    texts.push_back(node->text(QAccessible::Description));
    texts.push_back(node->text(QAccessible::Value));
    for (int index = 0; index < node->childCount(); ++index) collectTexts(node->child(index), texts);
}

bool reaches(QAccessibleInterface* node, QObject* target) {
    if (node == nullptr) return false;
    if (node->object() == target) return true;
    for (int index = 0; index < node->childCount(); ++index) {
        if (reaches(node->child(index), target)) return true;
    }
    return false;
}

std::shared_ptr<const PaymentMethod> cardMethod() {
    return std::make_shared<test::FakeCardMethod>(std::vector{CardType::Visa, CardType::Amex, CardType::Mastercard},
                                                  std::make_shared<test::PrefixRecognizer>());
}

using zelvo::test::TestAnimationClock;

class CardFormView : public ::testing::Test {
protected:
    void SetUp() override {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        serviceLocator().add<ValidationService>(std::make_shared<test::FakeValidationService>());
        serviceLocator().add<CardExpiryFabric>(std::make_shared<test::FakeExpiryFabric>());
    }
    void TearDown() override {
        serviceLocator().add<ValidationService>(nullptr);
        serviceLocator().add<CardExpiryFabric>(nullptr);
        test::installDefaultScheme(false);
    }

    // The form in a shown window, with the card method set on its number input.
    void show() {
        QQmlComponent component(&engine, kForm);
        form.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(form, nullptr) << component.errorString().toStdString();
        cardNumber = qvariant_cast<FieldInput*>(form->property("cardNumberInput"));
        ASSERT_NE(cardNumber, nullptr);
        cardNumber->setPaymentMethod(cardMethod());
        window.resize(360, 330);
        form->setParentItem(window.contentItem());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QQuickItem* textInput(const char* field) {
        auto* holder = form->findChild<QQuickItem*>(QString::fromLatin1(field));
        return holder ? holder->findChild<QQuickItem*>(QStringLiteral("textInput")) : nullptr;
    }
    FieldInput* input(const char* name) { return form->findChild<FieldInput*>(QString::fromLatin1(name)); }

    // QTest types strings only into widgets; a window takes one key at a time.
    void type(const char* keys) {
        for (const char* key = keys; *key != '\0'; ++key) QTest::keyClick(&window, *key);
    }

    QQuickItem* focus(const char* field) {
        QQuickItem* item = textInput(field);
        item->forceActiveFocus();
        QCoreApplication::processEvents();
        return item;
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> form;
    FieldInput* cardNumber = nullptr;
};

TEST_F(CardFormView, CardNumberIsGroupedPerBrandAsItIsTyped) {
    show();
    QQuickItem* number = focus("cardNumber");
    type("42424242424242421234");
    EXPECT_EQ(number->property("text").toString(), "4242 4242 4242 4242 123");
    EXPECT_EQ(cardNumber->text(), "4242424242424242123");
    EXPECT_EQ(cardNumber->recognizedCardType(), "visa");

    number->setProperty("text", QString());
    EXPECT_EQ(cardNumber->text(), "");
    type("3782a82246310005");
    EXPECT_EQ(number->property("text").toString(), "3782 822463 10005");
    EXPECT_TRUE(cardNumber->valueValid());
    EXPECT_EQ(number->property("cursorPosition").toInt(), 17);

    // One check per keystroke, also when the regrouping rewrites the text; none for a refused key.
    QSignalSpy checks(cardNumber, &FieldInput::checked);
    QTest::keyClick(&window, Qt::Key_Backspace);
    EXPECT_EQ(checks.count(), 1);
    QTest::keyClick(&window, 'x');
    EXPECT_EQ(checks.count(), 1);
}

TEST_F(CardFormView, CaretStaysAfterTheTypedDigitAndBackspaceCrossesTheBlank) {
    show();
    QQuickItem* number = focus("cardNumber");
    type("42424242");
    for (int i = 0; i < 5; ++i) QTest::keyClick(&window, Qt::Key_Left);
    QTest::keyClick(&window, Qt::Key_9);
    EXPECT_EQ(number->property("text").toString(), "4242 9424 2");
    EXPECT_EQ(number->property("cursorPosition").toInt(), 6);

    number->setProperty("text", QString());
    type("42424242");
    for (int i = 0; i < 4; ++i) QTest::keyClick(&window, Qt::Key_Left);
    // The caret is after the blank: the first backspace takes the blank and leaves the digits,
    // the second the digit before it.
    QTest::keyClick(&window, Qt::Key_Backspace);
    EXPECT_EQ(number->property("text").toString(), "4242 4242");
    EXPECT_EQ(number->property("cursorPosition").toInt(), 4);
    QTest::keyClick(&window, Qt::Key_Backspace);
    EXPECT_EQ(number->property("text").toString(), "4244 242");
    EXPECT_EQ(number->property("cursorPosition").toInt(), 3);
    QTest::keyClick(&window, Qt::Key_9);
    EXPECT_EQ(number->property("text").toString(), "4249 4242");
    EXPECT_EQ(number->property("cursorPosition").toInt(), 4);
}

TEST_F(CardFormView, CvvLengthFollowsTheRecognisedBrandAndStaysHidden) {
    show();
    focus("cardNumber");
    type("4242");
    QQuickItem* cvv = focus("cvv");
    type("1234");
    EXPECT_EQ(cvv->property("text").toString(), "123");
    EXPECT_NE(cvv->property("displayText").toString(), "123");
    EXPECT_TRUE(input("cvvInput")->valueValid());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(cvv);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Value).contains("123"));
    EXPECT_FALSE(accessible->text(QAccessible::Name).contains("123"));
    EXPECT_TRUE(accessible->state().passwordEdit);
    EXPECT_NE(form->findChild<QQuickItem*>(QStringLiteral("cvv"))->findChild<QQuickItem*>(QStringLiteral("infoButton")), nullptr);

    cvv->setProperty("text", QString());
    focus("cardNumber");
    textInput("cardNumber")->setProperty("text", QString());
    type("37");
    focus("cvv");
    type("12345");
    EXPECT_EQ(cvv->property("text").toString(), "1234");
    EXPECT_TRUE(input("cvvInput")->valueValid());
}

TEST_F(CardFormView, AHiddenTextReadsAsItsMaskUnderItsLabelAndNeverAsTyped) {
    auto secret = std::make_shared<test::FakeCustomerField>();
    secret->fieldName = "secret";
    secret->kind = FieldServerType::Password;
    secret->placeholderText = "Password";
    EmbeddedCustomerFields customer({secret}, {}, {}, [](const std::vector<FieldValue>&, bool) {});

    struct Row {
        const char* what;
        QUrl form;
        QVariantMap properties;
        const char* field;
        std::string keys;
        QString label;
        bool hidden;
        QString read;
    };
    const std::vector<Row> rows{
        {"the card's code", kForm, {}, "cvv", "737", "CVV", true, QString(3, QChar(0x25CF))},
        {"a secure customer field", kCustomerForm, {{"fields", QVariant::fromValue(&customer)}}, "secret", "hunter2",
         "Password", true, QString(7, QChar(0x25CF))},
        // The same path for an open text reads it, so the checks above are not empty.
        {"the holder's name, not hidden", kForm, {}, "holder", "ANNA", "Cardholder name", false, "ANNA"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QQmlComponent component(&engine, row.form);
        std::unique_ptr<QQuickItem> form(qobject_cast<QQuickItem*>(component.createWithInitialProperties(row.properties)));
        ASSERT_NE(form, nullptr) << component.errorString().toStdString();
        QQuickWindow window;
        window.resize(360, 330);
        form->setParentItem(window.contentItem());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QQuickItem* input = findItem(findItem(form.get(), QString::fromLatin1(row.field)), QStringLiteral("textInput"));
        ASSERT_NE(input, nullptr);
        input->forceActiveFocus();
        QCoreApplication::processEvents();
        for (const char key : row.keys) QTest::keyClick(&window, key);
        ASSERT_EQ(input->property("text").toString(), QString::fromStdString(row.keys));

        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(input);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->role(), QAccessible::EditableText);
        EXPECT_EQ(node->state().passwordEdit, row.hidden);
        EXPECT_TRUE(node->state().focused);
        EXPECT_EQ(node->text(QAccessible::Name), row.label);
        EXPECT_EQ(node->text(QAccessible::Value), row.read);
        QAccessibleTextInterface* text = node->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->characterCount(), row.read.size());
        EXPECT_EQ(text->text(0, text->characterCount()), row.read);
        int start = 0;
        int end = 0;
        EXPECT_EQ(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), row.read);
        EXPECT_TRUE(reaches(QAccessible::queryAccessibleInterface(&window), input)) << "the input is in the window's tree";

        // Nothing in the window's tree reads the typed text, or the part typed so far.
        std::vector<QString> texts;
        collectTexts(QAccessible::queryAccessibleInterface(&window), texts);
        const QString typed = QString::fromStdString(row.keys);
        const bool readsTyped = std::any_of(texts.begin(), texts.end(), [&](const QString& seen) {
            return !seen.isEmpty() && (seen.contains(typed) || typed.startsWith(seen));
        });
        EXPECT_EQ(readsTyped, !row.hidden);
    }
}

TEST_F(CardFormView, ExpiryIsMaskedAndHoldsAtMostFourDigits) {
    show();
    QQuickItem* expiry = focus("expiry");
    type("1");
    EXPECT_EQ(expiry->property("text").toString(), "1");
    type("2");
    EXPECT_EQ(expiry->property("text").toString(), "12");
    type("2");
    EXPECT_EQ(expiry->property("text").toString(), "12/2");
    EXPECT_FALSE(input("expiryInput")->valueValid());
    type("5/9x");
    EXPECT_EQ(expiry->property("text").toString(), "12/25");
    EXPECT_EQ(input("expiryInput")->text(), "1225");
    EXPECT_TRUE(input("expiryInput")->valueValid());

    // A paste of more than four digits is refused whole rather than cut down to another date.
    const auto paste = [&](const QString& text) {
        QMetaObject::invokeMethod(expiry, "insert", Q_ARG(int, 0), Q_ARG(QString, text));
    };
    expiry->setProperty("text", QString());
    paste(QStringLiteral("1225999"));
    EXPECT_EQ(expiry->property("text").toString(), "");
    paste(QStringLiteral("1225"));
    EXPECT_EQ(expiry->property("text").toString(), "12/25");
    EXPECT_EQ(input("expiryInput")->text(), "1225");
}

TEST_F(CardFormView, BrandIconCyclesThroughAcceptedBrandsUntilOneIsRecognised) {
    show();
    auto* field = form->findChild<QQuickItem*>(QStringLiteral("cardNumber"));
    auto* icon = field->findChild<QQuickItem*>(QStringLiteral("brandIcon"));
    auto* rotation = field->findChild<QObject*>(QStringLiteral("brandRotation"));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(rotation, nullptr);
    EXPECT_EQ(cardNumber->cardIconTypes(), (QStringList{"visa", "amex", "mastercard"}));
    const auto shownIcon = [&] { return icon->property("source").toUrl().fileName(); };
    EXPECT_EQ(shownIcon(), "card_visa.svg");
    // The ticks are driven here: no test waits for the timer.
    for (const char* expected : {"card_amex.svg", "card_mastercard.svg", "card_visa.svg"}) {
        QMetaObject::invokeMethod(rotation, "triggered");
        EXPECT_EQ(shownIcon(), expected);
    }
    focus("cardNumber");
    type("37");
    EXPECT_EQ(shownIcon(), "card_amex.svg");
    QMetaObject::invokeMethod(rotation, "triggered");
    EXPECT_EQ(shownIcon(), "card_amex.svg");
    textInput("cardNumber")->setProperty("text", QString());
    type("9");
    EXPECT_EQ(shownIcon(), "bankCard.svg");
}

// A new brand replaces the icon over half a second at an even pace: the new icon falls in from
// the top edge while it appears, the old one drops towards the bottom edge while it fades.
TEST_F(CardFormView, BrandIconSwitchesWithItsTransition) {
    TestAnimationClock clock;
    show();
    auto* field = form->findChild<QQuickItem*>(QStringLiteral("cardNumber"));
    auto* icon = field->findChild<QQuickItem*>(QStringLiteral("brandIcon"));
    ASSERT_NE(icon, nullptr);
    auto* entering = icon->findChild<QQuickItem*>(QStringLiteral("enteringBrandIcon"));
    auto* leaving = icon->findChild<QQuickItem*>(QStringLiteral("leavingBrandIcon"));
    auto* rotation = field->findChild<QObject*>(QStringLiteral("brandRotation"));
    ASSERT_TRUE(entering && leaving && rotation);
    // The rotation's ticks are driven here; a real one on a slow machine would switch mid-way.
    rotation->setProperty("running", false);
    const auto file = [](QQuickItem* image) { return image->property("source").toUrl().fileName(); };
    // The method's brands arrive after the field: the generic card gives way to the first brand.
    clock.advanceBy(600);
    EXPECT_FALSE(icon->property("switching").toBool());
    EXPECT_EQ(file(entering), "card_visa.svg");
    EXPECT_EQ(entering->opacity(), 1.0);
    EXPECT_EQ(entering->y(), 0.0);
    EXPECT_EQ(leaving->opacity(), 0.0);

    // Both icons move together at an even pace: at a share p of the way the new one is p * 16
    // above its place and p opaque, the old one p * 16 below and 1 - p opaque. Qt may start the
    // clock of an animation a little early on a busy machine, so a frame may be further on than
    // its time says, never behind.
    const auto followsTheTransition = [&](const char* what) {
        EXPECT_TRUE(icon->property("switching").toBool()) << what;
        EXPECT_NEAR(entering->y(), -16, 0.5) << what << " starts above";
        EXPECT_NEAR(entering->opacity(), 0, 0.05) << what;
        EXPECT_NEAR(leaving->y(), 0, 0.5) << what << " the old one starts in place";
        EXPECT_NEAR(leaving->opacity(), 1, 0.05) << what;
        qint64 now = 0;
        for (const qint64 at : {125, 250}) {
            clock.advanceBy(at - now);
            now = at;
            const qreal share = entering->opacity();
            EXPECT_GE(share, at / 500.0 - 0.05) << what << " at " << at;
            EXPECT_NEAR(entering->y(), -16 + 16 * share, 0.5) << what << " at " << at;
            EXPECT_NEAR(leaving->y(), 16 * share, 0.5) << what << " at " << at;
            EXPECT_NEAR(leaving->opacity(), 1 - share, 0.05) << what << " at " << at;
        }
        clock.advanceBy(500 + 16 - now);
        EXPECT_FALSE(icon->property("switching").toBool()) << what << ": over in half a second";
        EXPECT_EQ(entering->y(), 0.0) << what;
        EXPECT_EQ(entering->opacity(), 1.0) << what;
        EXPECT_EQ(leaving->y(), 16.0) << what;
        EXPECT_EQ(leaving->opacity(), 0.0) << what;
    };

    // A tick of the rotation, then a recognised brand, then the generic card.
    QMetaObject::invokeMethod(rotation, "triggered");
    EXPECT_EQ(file(leaving), "card_visa.svg");
    EXPECT_EQ(file(entering), "card_amex.svg");
    followsTheTransition("rotation");

    focus("cardNumber");
    type("4");
    EXPECT_EQ(file(leaving), "card_amex.svg");
    EXPECT_EQ(file(entering), "card_visa.svg");
    followsTheTransition("recognised brand");

    // While the brand stays, neither typing nor the rotation switches the icon.
    type("1");
    QMetaObject::invokeMethod(rotation, "triggered");
    EXPECT_FALSE(icon->property("switching").toBool());
    EXPECT_EQ(file(entering), "card_visa.svg");

    textInput("cardNumber")->setProperty("text", QString());
    type("9");
    EXPECT_EQ(file(entering), "bankCard.svg");
    followsTheTransition("no brand");
}

TEST_F(CardFormView, InfoButtonOpensTheAboutCvvAlertAndItsButtonClosesIt) {
    show();
    auto* cvvField = form->findChild<QQuickItem*>(QStringLiteral("cvv"));
    EXPECT_EQ(cvvField->findChild<QObject*>(QStringLiteral("aboutCvv")), nullptr) << "made when first asked for";
    auto* info = cvvField->findChild<QQuickItem*>(QStringLiteral("infoButton"));
    QTest::mouseClick(&window, Qt::LeftButton, {}, info->mapToScene(QPointF(10, 10)).toPoint());
    auto* about = cvvField->findChild<QObject*>(QStringLiteral("aboutCvv"));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->property("visible").toBool());
    auto* title = cvvField->findChild<QQuickItem*>(QStringLiteral("aboutCvvTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString().toStdString(), localizedText(L::TitleAboutCvv));
    // The alert's buttons are made by a repeater: they are found among the footer's items.
    auto* footer = about->property("footer").value<QQuickItem*>();
    ASSERT_NE(footer, nullptr);
    QQuickItem* ok = nullptr;
    for (auto* child : footer->childItems()) {
        if (child->objectName() == QStringLiteral("aboutCvvButton0")) ok = child;
    }
    ASSERT_NE(ok, nullptr);
    QMetaObject::invokeMethod(ok, "clicked");
    EXPECT_FALSE(cvvField->property("showAbout").toBool());
}

// The label of an empty input rises while the input has the focus and settles back as it leaves;
// however quickly the focus passes through, it ends in one of those two states, never between.
TEST_F(CardFormView, AFloatingLabelEndsRaisedOrRestingWhateverTheTimingOfTheFocus) {
    TestAnimationClock clock;
    show();
    auto* holder = form->findChild<QQuickItem*>(QStringLiteral("holder"));
    auto* label = holder->findChild<QQuickItem*>(QStringLiteral("label"));
    ASSERT_NE(label, nullptr);
    auto* box = holder->findChild<QQuickItem*>(QStringLiteral("box"));
    const auto expectSettled = [&](bool raised, const std::string& what) {
        const qreal fontSize = label->property("font").value<QFont>().pixelSize();
        const qreal y = label->parentItem()->y();
        if (raised) {
            EXPECT_EQ(fontSize, 12) << what << ": the raised label is small";
            EXPECT_NEAR(y, 9, 0.01) << what << ": the raised label sits at the top";
        } else {
            EXPECT_EQ(fontSize, 16) << what << ": the resting label is full size";
            EXPECT_NEAR(y, (box->height() - label->parentItem()->height()) / 2, 0.01)
                << what << ": the resting label is centred";
        }
    };
    for (const qint64 gap : {0, 5, 12, 40, 60, 100, 250}) {
        const std::string what = "focus through the empty input in " + std::to_string(gap) + " ms";
        focus("cardNumber");
        clock.advanceBy(300);
        focus("holder");
        clock.advanceBy(gap);
        focus("cardNumber");
        clock.advanceBy(300);
        expectSettled(false, what);
        focus("holder");
        clock.advanceBy(gap);
        focus("cardNumber");
        clock.advanceBy(gap);
        focus("holder");
        clock.advanceBy(300);
        expectSettled(true, what + ", and back");
    }
}

TEST_F(CardFormView, ErrorShowsOnlyOnceEditingEnds) {
    show();
    focus("holder");
    type("Ann1");
    EXPECT_EQ(textInput("holder")->property("text").toString(), "Ann");
    FieldInput* holder = input("holderInput");
    EXPECT_FALSE(holder->fieldValid());
    EXPECT_TRUE(holder->editing());
    auto* message = form->findChild<QQuickItem*>(QStringLiteral("holder"))->findChild<QQuickItem*>(QStringLiteral("message"));
    EXPECT_FALSE(message->isVisible());
    focus("cardNumber");
    EXPECT_FALSE(holder->editing());
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->property("text").toString().toStdString(), localizedText(L::MessageCardHolder));
}

// A message that appears as the customer leaves a field is told once, by a notification that
// shows after the next input has taken the focus; it stays in the field's description while the
// customer corrects the text, and goes once the text is right.
TEST_F(CardFormView, AnErrorIsToldOnceAndStaysWhileItIsCorrected) {
    show();
    QSignalSpy told(cardNumber, &FieldInput::errorAppeared);
    auto* notice = form->findChild<QQuickItem*>(QStringLiteral("cardNumber"))->findChild<QQuickItem*>(QStringLiteral("errorNotice"));
    ASSERT_NE(notice, nullptr);
    const QString wrongNumber = QString::fromStdString(localizedText(L::MessageAboutCardNumber));
    auto description = [](QQuickItem* item) {
        return QAccessible::queryAccessibleInterface(item)->text(QAccessible::Description);
    };
    QQuickItem* number = focus("cardNumber");
    type("4242424242424241");
    EXPECT_EQ(description(number), "Visa, Required") << "no message while it is first typed";

    QSignalSpy shown(notice, &QQuickItem::visibleChanged);
    textInput("holder")->forceActiveFocus();
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.at(0).at(0).toString(), wrongNumber);
    EXPECT_EQ(shown.count(), 0) << "not before the next input has been spoken";
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.count(), 2) << "shown, then hidden at once";
    EXPECT_FALSE(notice->isVisible());
    QAccessibleInterface* noticeNode = QAccessible::queryAccessibleInterface(notice);
    ASSERT_NE(noticeNode, nullptr);
    EXPECT_EQ(noticeNode->role(), QAccessible::Notification);
    EXPECT_EQ(noticeNode->text(QAccessible::Name), wrongNumber);
    EXPECT_EQ(description(number), wrongNumber);

    // Back in the field the message stays in its description, and leaving it unchanged tells
    // nothing new.
    focus("cardNumber");
    EXPECT_EQ(description(number), wrongNumber);
    focus("holder");
    QCoreApplication::processEvents();
    EXPECT_EQ(told.count(), 1);
    EXPECT_EQ(shown.count(), 2);

    // Changed and still wrong: told again; corrected: the message leaves the description.
    focus("cardNumber");
    QTest::keyClick(&window, Qt::Key_Backspace);
    type("3");
    EXPECT_EQ(description(number), wrongNumber);
    focus("holder");
    EXPECT_EQ(told.count(), 2);
    focus("cardNumber");
    QTest::keyClick(&window, Qt::Key_Backspace);
    type("2");
    EXPECT_TRUE(cardNumber->fieldValid());
    EXPECT_EQ(description(number), "Visa, Required");
    focus("holder");
    EXPECT_EQ(told.count(), 2);
}

// An empty field the customer passes shows its message, which is heard with the field when they
// come back to it; it is not announced then, as a typed text that is wrong is. Opening an alert
// from a field is not leaving it: no message shows behind the alert, nor once it gave the focus back.
TEST_F(CardFormView, AnEmptyFieldIsMarkedSilentlyAndAnAlertIsNotLeavingTheField) {
    show();
    FieldInput* holder = input("holderInput");
    auto* holderField = form->findChild<QQuickItem*>(QStringLiteral("holder"));
    auto* notice = findItem(holderField, QStringLiteral("errorNotice"));
    ASSERT_NE(notice, nullptr);
    QSignalSpy told(holder, &FieldInput::errorAppeared);
    QSignalSpy toggled(notice, &QQuickItem::visibleChanged);
    QQuickItem* holderInput = focus("holder");

    auto* cvvField = form->findChild<QQuickItem*>(QStringLiteral("cvv"));
    cvvField->setProperty("showAbout", true);
    auto* about = cvvField->findChild<QObject*>(QStringLiteral("aboutCvv"));
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return about->property("opened").toBool(); }, zelvo::test::kEventBoundMs));
    EXPECT_NE(window.activeFocusItem(), holderInput) << "the alert has the focus";
    EXPECT_TRUE(holder->fieldValid()) << "no message behind the alert";
    cvvField->setProperty("showAbout", false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !about->property("visible").toBool(); }, zelvo::test::kEventBoundMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.activeFocusItem(), holderInput);
    EXPECT_TRUE(holder->fieldValid()) << "none once the focus came back";
    EXPECT_TRUE(holder->editing());

    focus("cardNumber");
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(holder->fieldValid()) << "passed empty, it shows its message";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(holderInput)->text(QAccessible::Description),
              QString::fromStdString(localizedText(L::MessageRequiredField)));
    EXPECT_EQ(told.count(), 0);
    EXPECT_EQ(toggled.count(), 0) << "nothing announced";
}

// The form asks for its verdicts: an untouched empty field shows its message too.
TEST_F(CardFormView, ARevealedErrorShowsTheMessageOfAnUntouchedField) {
    show();
    FieldInput* holder = input("holderInput");
    EXPECT_TRUE(holder->fieldValid()) << "an untouched empty field shows nothing";
    EXPECT_TRUE(holder->revealError());
    EXPECT_FALSE(holder->fieldValid());
    EXPECT_EQ(holder->hint().toStdString(), localizedText(L::MessageRequiredField));
    EXPECT_EQ(holder->accessibleDescription().toStdString(), localizedText(L::MessageRequiredField));
    focus("holder");
    type("ANN SMITH");
    EXPECT_FALSE(holder->revealError()) << "a valid field has nothing to reveal";
}

TEST_F(CardFormView, RendersEmptyFilledAndWithErrors) {
    auto number = std::make_unique<FieldInput>();
    number->setKind(FieldInput::Kind::CardNumber);
    number->setPaymentMethod(cardMethod());
    const auto render = [&](const QString& name, const QString& digits, QVariantMap properties) {
        number->setText(digits);
        properties.insert(QStringLiteral("cardNumberInput"), QVariant::fromValue(number.get()));
        return zelvo::test::renderLightAndDark(engine, kForm, properties, QSize(360, 330), name, test::installDefaultScheme);
    };
    EXPECT_TRUE(render(QStringLiteral("card-form-empty"), {}, {}));
    EXPECT_TRUE(render(QStringLiteral("card-form-filled"), "4242424242424242",
                       {{"expiry", "1229"}, {"cvv", "123"}, {"holder", "ANN SMITH"}}));
    EXPECT_TRUE(render(QStringLiteral("card-form-errors"), "4242424242424241",
                       {{"expiry", "1329"}, {"cvv", "12"}, {"holder", "ANN"}}));
}

}  // namespace
}  // namespace mobileSDK_UI
