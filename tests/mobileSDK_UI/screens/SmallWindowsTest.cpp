#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QFont>
#include <QQmlComponent>
#include <QTextLayout>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mobileSDK_UI/root/ViewFactory.h"
#include "mobileSDK_UI/screens/results/ResultScreenData.h"
#include "mobileSDK_UI/services/L.h"
#include "tests/mobileSDK_UI/fields/FieldFakes.h"
#include "tests/mobileSDK_UI/root/RootTestSupport.h"
#include "tests/mobileSDK_UI/screens/ScreenPictures.h"
#include "tests/support/EventBound.h"
#include "tests/support/qt/TestAnimationClock.h"

// The screens in the windows of small phones, 320 by 480 and 360 by 640, light and dark: each
// opens at its top, its main action shows or is reached by scrolling, and no text of the SDK is
// cut, squeezed off the side or drawn below 12 px. The result screens' entrance moves their
// parts by a share of the monitor's height, so they run on the usual screen and on a monitor
// 2160 high too (ui_tests_tall_screen).
namespace mobileSDK_UI::test {
namespace {

const QUrl kSheetScreenSample = QUrl::fromLocalFile(QStringLiteral(ZELVO_TEST_QML_DIR "/SheetScreenSample.qml"));
const std::vector<QSize> kSmallWindows{QSize(320, 480), QSize(360, 640)};

// Every shown item below `root`, with what it is drawn at (its opacity times its ancestors').
void forEachShown(QQuickItem* root, const std::function<void(QQuickItem&)>& visit) {
    if (root == nullptr || !root->isVisible() || qFuzzyIsNull(root->opacity())) return;
    visit(*root);
    for (QQuickItem* child : root->childItems()) forEachShown(child, visit);
}

QQuickItem* firstShown(QQuickItem* root, const std::function<bool(const QQuickItem&)>& matches) {
    QQuickItem* found = nullptr;
    forEachShown(root, [&](QQuickItem& item) {
        if (found == nullptr && matches(item)) found = &item;
    });
    return found;
}

QRectF sceneBox(const QQuickItem& item) { return item.mapRectToScene(QRectF(0, 0, item.width(), item.height())); }

// Where the lines of a wrapping text item break, laid out as the item lays out its shown text:
// the index in that text of each line's first character after the first line.
std::vector<qsizetype> lineBreaks(const QQuickItem& text) {
    const QString shown = text.property("text").toString();
    QTextLayout layout(shown, text.property("font").value<QFont>());
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrapping);
    const qreal room = text.width() - text.property("leftPadding").toReal() - text.property("rightPadding").toReal();
    std::vector<qsizetype> breaks;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        if (line.textStart() > 0) breaks.push_back(line.textStart());
    }
    layout.endLayout();
    EXPECT_EQ(text.property("lineCount").toInt(), layout.lineCount()) << "laid out otherwise than the item";
    return breaks;
}

// The texts of the window as the customer reads them. A screen's title and subtitle may be cut
// where `titlesMayBeCut` says so (the provider's own words, of any length).
void expectWholeTexts(QQuickWindow& window, const std::string& where, bool titlesMayBeCut = false) {
    const qreal width = window.width();
    int texts = 0;
    forEachShown(window.contentItem(), [&](QQuickItem& item) {
        if (!item.inherits("QQuickText") || item.property("text").toString().isEmpty()) return;
        ++texts;
        const std::string text = item.property("text").toString().toStdString();
        const bool isTitle = item.objectName() == QLatin1String("title") || item.objectName() == QLatin1String("subtitle");
        EXPECT_TRUE(!item.property("truncated").toBool() || (titlesMayBeCut && isTitle)) << where << ": '" << text << "' is cut";
        const QFont font = item.property("font").value<QFont>();
        const bool fits = item.property("fontSizeMode").toInt() != 0;
        const int smallest = fits ? item.property("minimumPixelSize").toInt() : font.pixelSize();
        EXPECT_GE(smallest, 12) << where << ": '" << text << "'";
        const QRectF box = sceneBox(item);
        const qreal drawn = std::min(item.width(), item.property("contentWidth").toReal());
        EXPECT_TRUE(box.left() >= -0.5 && box.left() + drawn <= width + 0.5)
            << where << ": '" << text << "' runs off the side (" << box.left() << " + " << drawn << ")";
        // Nor is it cut by the part that holds it (a card clips what lies beyond its edge).
        for (const QQuickItem* holder = item.parentItem(); holder != nullptr; holder = holder->parentItem()) {
            if (!holder->clip()) continue;
            const QRectF room = sceneBox(*holder);
            EXPECT_TRUE(box.left() >= room.left() - 0.5 && box.left() + drawn <= room.right() + 0.5)
                << where << ": '" << text << "' is cut by " << holder->metaObject()->className() << " '"
                << holder->objectName().toStdString() << "' (" << box.left() << " + " << drawn << " beyond "
                << room.right() << ")";
            break;
        }
    });
    EXPECT_GE(texts, 3) << where;
}

// The body scrolls from its top, and its main action lies in what it shows or scrolls to.
void expectOpenAtTopWithItsAction(QQuickWindow& window, QQuickItem& sheet, const std::string& where) {
    QQuickItem* scroll = firstShown(&sheet, [](const QQuickItem& item) { return item.inherits("QQuickFlickable"); });
    QQuickItem* action = firstShown(&sheet, [](const QQuickItem& item) {
        return item.property("isMainAction").toBool() || item.objectName() == QLatin1String("cancelLink");
    });
    ASSERT_NE(action, nullptr) << where << ": no main action";
    const QRectF shown = sceneBox(sheet).intersected(QRectF(0, 0, window.width(), window.height()));
    const QRectF actionBox = sceneBox(*action);
    EXPECT_TRUE(actionBox.left() >= shown.left() - 0.5 && actionBox.right() <= shown.right() + 0.5) << where;
    if (scroll == nullptr) {
        EXPECT_TRUE(shown.adjusted(-0.5, -0.5, 0.5, 0.5).contains(actionBox))
            << where << ": the action at y " << actionBox.top() << " to " << actionBox.bottom();
        return;
    }
    EXPECT_NEAR(scroll->property("contentY").toReal(), 0.0, 0.5) << where << ": opens scrolled";
    auto* content = scroll->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(content, nullptr);
    const QRectF inContent = action->mapRectToItem(content, QRectF(0, 0, action->width(), action->height()));
    EXPECT_LE(inContent.bottom(), scroll->property("contentHeight").toReal() + 0.5)
        << where << ": the action lies beyond what the body scrolls to";
}

void save(QQuickWindow& window, const QString& name, QSize size, bool dark) {
    const QString file = QStringLiteral("%1-%2x%3-%4.png")
                             .arg(name)
                             .arg(size.width())
                             .arg(size.height())
                             .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"));
    EXPECT_TRUE(window.grabWindow().save(QDir(zelvo::test::snapshotDirectory()).filePath(file))) << file.toStdString();
}

// The whole root over `viewModel`, shown in `window` at `size`; null (with the failure added)
// when it cannot be made.
std::unique_ptr<QObject> showRootView(QQmlEngine& engine, QQuickWindow& window, RootViewModelProtocol& viewModel, QSize size) {
    window.resize(size);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/mobileSDK_UI/root/RootView.qml")));
    std::unique_ptr<QObject> made(component.createWithInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue(&viewModel)}}));
    auto* rootView = qobject_cast<QQuickItem*>(made.get());
    if (rootView == nullptr) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    rootView->setParentItem(window.contentItem());
    rootView->setSize(size);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) ADD_FAILURE() << "the window was not shown";
    return made;
}

class SmallWindowsOnATallScreen : public ScreenPictures {
protected:
    std::vector<QSize> windows = kSmallWindows;
    bool titlesMayBeCut = false;

    // One screen in the sheet of each small window, light and dark.
    // `properties` are the screen's own, set as it is made.
    void checkScreen(RootState state, SDKScreen screen, const QString& name,
                     const std::function<void(QQuickItem& sheet)>& alsoCheck = {}, const QVariantMap& properties = {}) {
        FakeRoot root(std::move(state));
        for (const QSize size : windows) {
            for (const bool dark : {false, true}) {
                const std::string where = name.toStdString() + " " + std::to_string(size.width()) + "x" +
                                          std::to_string(size.height()) + (dark ? " dark" : " light");
                SCOPED_TRACE(where);
                installDefaultScheme(dark);
                QQuickWindow window;
                window.resize(size);
                QVariantMap screenProperties = properties;
                if (screen == SDKScreen::SuccessResult || screen == SDKScreen::DeclineResult || screen == SDKScreen::Loading) {
                    screenProperties.insert(QStringLiteral("startsAppearance"), false);
                }
                QQmlComponent component(&engine, kSheetScreenSample);
                std::unique_ptr<QObject> made(component.createWithInitialProperties(
                    {{QStringLiteral("parentViewModel"), QVariant::fromValue(static_cast<RootViewModelProtocol*>(&root))},
                     {QStringLiteral("screenSource"), ViewFactory::screenSource(screen)},
                     {QStringLiteral("screenProperties"), screenProperties},
                     // The screen places its focus as it comes in, while its parts still move.
                     {QStringLiteral("appearanceProgress"), 0.0},
                     // Sized from the start, so the sheet is in its place at once rather than
                     // moving there.
                     {QStringLiteral("width"), size.width()},
                     {QStringLiteral("height"), size.height()}}));
                auto* sample = qobject_cast<QQuickItem*>(made.get());
                ASSERT_TRUE(sample) << component.errorString().toStdString();
                sample->setParentItem(window.contentItem());
                window.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
                QMetaObject::invokeMethod(sample, "load");
                // The screen places the focus from the event loop, and may scroll to it.
                QCoreApplication::processEvents();
                QQuickTest::qWaitForPolish(&window);
                QCoreApplication::processEvents();
                sample->setProperty("appearanceProgress", 1.0);
                QQuickTest::qWaitForPolish(&window);
                auto* sheet = sample->property("card").value<QQuickItem*>()->property("sheet").value<QQuickItem*>();
                ASSERT_NE(sheet, nullptr);
                EXPECT_NEAR(sheet->y(), 0.1 * size.height(), 0.5);
                expectOpenAtTopWithItsAction(window, *sheet, where);
                expectWholeTexts(window, where, titlesMayBeCut);
                if (alsoCheck) alsoCheck(*sheet);
                save(window, name, size, dark);
            }
        }
    }
};

TEST_F(SmallWindowsOnATallScreen, CustomerFields) {
    RootState state = paidWithCard();
    state.payment.reset();
    auto phone = std::make_shared<FakeCustomerField>();
    phone->fieldName = "phone";
    phone->kind = FieldServerType::Tel;
    phone->placeholderText = "Phone";
    phone->required = true;
    phone->rule = [](const std::string& value) { return value.size() >= 6; };
    phone->message = "Enter the whole phone number, with its country code";
    auto city = std::make_shared<FakeCustomerField>();
    city->fieldName = "city";
    city->placeholderText = "City";
    state.customerFields = std::vector<std::shared_ptr<const CustomerField>>{phone, city};
    FormData typed;
    typed.customerFieldValues = {{"city", "Riga"}, {"phone", "4930"}};
    state.savedValues.insert_or_assign(*state.currentMethod, typed);
    checkScreen(state, SDKScreen::CustomerFields, QStringLiteral("small-customer-fields"));
}

TEST_F(SmallWindowsOnATallScreen, Processing) {
    RootState state;
    state.paymentOptions = std::make_shared<ScreenOptions>();
    checkScreen(state, SDKScreen::Loading, QStringLiteral("small-processing"));
}

// A provider's payment id is one token: it is shown on one line, under its label when it does
// not fit beside it, never broken inside.
TEST_F(SmallWindowsOnATallScreen, Success) {
    RootState state = paidWithCard();
    auto payment = std::make_shared<ScreenPayment>(dynamic_cast<const ScreenPayment&>(*state.payment));
    payment->paymentId = "pay_7f3c9a21b4e84d2a";
    state.payment = payment;
    state.finalPaymentState = FinalPaymentState{FinalPaymentState::Success{}};
    checkScreen(state, SDKScreen::SuccessResult, QStringLiteral("small-success"), [](QQuickItem& sheet) {
        QQuickItem* id = firstShown(&sheet, [](const QQuickItem& item) {
            return item.inherits("QQuickText") && item.property("text").toString() == QLatin1String("pay_7f3c9a21b4e84d2a");
        });
        ASSERT_NE(id, nullptr);
        EXPECT_EQ(id->property("lineCount").toInt(), 1);
    });
}

TEST_F(SmallWindowsOnATallScreen, Decline) {
    RootState state = paidWithCard();
    auto payment = std::make_shared<ScreenPayment>(dynamic_cast<const ScreenPayment&>(*state.payment));
    payment->message = "Insufficient funds on the card";
    state.payment = payment;
    state.finalPaymentState = FinalPaymentState{FinalPaymentState::Decline{std::nullopt, true}};
    checkScreen(state, SDKScreen::DeclineResult, QStringLiteral("small-decline"));
}

// The failure shown in place of a bank's or a payment page that failed or stopped is laid out as
// the decline screen is: its title and its Close keep to the decline screen's column, as far from
// the sheet's sides.
TEST_F(SmallWindowsOnATallScreen, APagesFailureKeepsToTheDeclineScreensColumn) {
    // Where a part lies across its sheet.
    const auto across = [](QQuickItem& sheet, const QQuickItem& part) {
        const QRectF box = sceneBox(part);
        const qreal left = sceneBox(sheet).left();
        return std::pair(box.left() - left, box.right() - left);
    };
    const auto named = [](QQuickItem& sheet, const char* name) {
        return firstShown(&sheet, [name](const QQuickItem& item) { return item.objectName() == QLatin1String(name); });
    };
    // The decline screen's title and main button, across the sheet, by the sheet's width.
    std::map<qreal, std::pair<std::pair<qreal, qreal>, std::pair<qreal, qreal>>> column;
    RootState declined = paidWithCard();
    declined.finalPaymentState = FinalPaymentState{FinalPaymentState::Decline{std::nullopt, true}};
    checkScreen(declined, SDKScreen::DeclineResult, QStringLiteral("small-decline"), [&](QQuickItem& sheet) {
        QQuickItem* title = named(sheet, "title");
        QQuickItem* button = named(sheet, "mainButton");
        ASSERT_TRUE(title && button);
        column[sheet.width()] = {across(sheet, *title), across(sheet, *button)};
    });
    ASSERT_EQ(column.size(), kSmallWindows.size());

    for (const auto& page : pageScreens()) {
        checkScreen(
            page.state, page.screen, QStringLiteral("small-%1-page-failed").arg(QLatin1String(page.name)),
            [&](QQuickItem& sheet) {
                QQuickItem* title = named(sheet, "pageLoadErrorTitle");
                QQuickItem* close = named(sheet, "pageLoadErrorClose");
                ASSERT_TRUE(title && close);
                ASSERT_EQ(column.count(sheet.width()), 1U);
                const auto& [declineTitle, declineButton] = column.at(sheet.width());
                const auto [titleLeft, titleRight] = across(sheet, *title);
                const auto [closeLeft, closeRight] = across(sheet, *close);
                EXPECT_NEAR(titleLeft, declineTitle.first, 0.5);
                EXPECT_NEAR(titleRight, declineTitle.second, 0.5);
                EXPECT_NEAR(closeLeft, declineButton.first, 0.5);
                EXPECT_NEAR(closeRight, declineButton.second, 0.5);
            },
            {{QStringLiteral("webViewSource"), kFakeWebView}, {QStringLiteral("loadFailed"), true}});
    }
}

// The provider's titles, of any length, take three lines at most on the processing and result
// screens and are heard whole; the screen's own controls stay in reach in a small window and a
// phone's. A payment id is one token: on one line, never broken inside.
TEST_F(SmallWindowsOnATallScreen, LongProviderTitlesLeaveEveryScreensControlsInReach) {
    std::string title;
    while (title.size() < 500) title += "Your payment is being looked at by the bank ";
    title.resize(500);
    for (const std::string& key : {std::string("title_loading_screen"), std::string("sub_title_loading_screen"),
                                  std::string(rawValue(successTitleKey(ActionType::Sale))),
                                  std::string(rawValue(declineTitleKey(ActionType::Sale)))}) {
        strings->plain[key] = title;
    }
    windows = {QSize(320, 480), QSize(390, 844)};
    titlesMayBeCut = true;
    const auto boundedAndHeardWhole = [&](QQuickItem& sheet) {
        int titles = 0;
        forEachShown(&sheet, [&](QQuickItem& item) {
            if (item.objectName() != QLatin1String("title") && item.objectName() != QLatin1String("subtitle")) return;
            ++titles;
            EXPECT_LE(item.property("lineCount").toInt(), 3) << item.objectName().toStdString();
            // Clear of the sheet's sides by the result screens' margin, as every screen's words.
            const QRectF box = sceneBox(item);
            const QRectF sides = sceneBox(sheet);
            EXPECT_GE(std::min(box.left() - sides.left(), sides.right() - box.right()), 20 - 0.5)
                << item.objectName().toStdString() << " from " << box.left() << " to " << box.right() << " of "
                << sides.left() << " to " << sides.right();
            EXPECT_TRUE(item.property("truncated").toBool()) << item.objectName().toStdString();
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&item);
            ASSERT_NE(spoken, nullptr);
            EXPECT_NE(spoken->text(QAccessible::Name).toStdString().find(title), std::string::npos)
                << "a screen reader hears the whole " << item.objectName().toStdString();
        });
        EXPECT_GE(titles, 1);
    };

    RootState processing;
    processing.paymentOptions = std::make_shared<ScreenOptions>();
    checkScreen(processing, SDKScreen::Loading, QStringLiteral("long-title-processing"), boundedAndHeardWhole);

    RootState success = paidWithCard();
    auto payment = std::make_shared<ScreenPayment>(dynamic_cast<const ScreenPayment&>(*success.payment));
    payment->paymentId = "demo_payment_1797374279";
    success.payment = payment;
    success.finalPaymentState = FinalPaymentState{FinalPaymentState::Success{}};
    checkScreen(success, SDKScreen::SuccessResult, QStringLiteral("long-title-success"), [&](QQuickItem& sheet) {
        boundedAndHeardWhole(sheet);
        QQuickItem* id = firstShown(&sheet, [](const QQuickItem& item) {
            return item.inherits("QQuickText") && item.property("text").toString() == QLatin1String("demo_payment_1797374279");
        });
        ASSERT_NE(id, nullptr);
        EXPECT_EQ(id->property("lineCount").toInt(), 1) << "the payment id is broken inside";
    });

    RootState decline = paidWithCard();
    decline.finalPaymentState = FinalPaymentState{FinalPaymentState::Decline{std::nullopt, true}};
    checkScreen(decline, SDKScreen::DeclineResult, QStringLiteral("long-title-decline"), boundedAndHeardWhole);
}

// An id wider than a small window's line, even drawn smaller, breaks only after its separators:
// no line starts inside a run between two of them.
TEST_F(SmallWindowsOnATallScreen, LongIdsBreakOnlyAfterTheirSeparators) {
    windows = {QSize(320, 480)};
    for (const QString& id : {QStringLiteral("merchant_order_2026_12_16_000012345678AB"),
                             QStringLiteral("merchant_order_2026_12_16_000012345678AB_store_0042_checkout_web")}) {
        SCOPED_TRACE(id.toStdString());
        RootState success = paidWithCard();
        auto payment = std::make_shared<ScreenPayment>(dynamic_cast<const ScreenPayment&>(*success.payment));
        payment->paymentId = id.toStdString();
        success.payment = payment;
        success.finalPaymentState = FinalPaymentState{FinalPaymentState::Success{}};
        checkScreen(success, SDKScreen::SuccessResult, QStringLiteral("long-id-%1").arg(id.size()), [&](QQuickItem& sheet) {
            QQuickItem* shownId = firstShown(&sheet, [&](const QQuickItem& item) {
                return item.inherits("QQuickText") && item.property("text").toString().remove(QChar(0x200B)) == id;
            });
            ASSERT_NE(shownId, nullptr);
            const QString shown = shownId->property("text").toString();
            const std::vector<qsizetype> breaks = lineBreaks(*shownId);
            EXPECT_FALSE(breaks.empty()) << "wider than the line, yet on one";
            for (const qsizetype at : breaks) {
                EXPECT_TRUE(shown[at - 1] == QChar(0x200B) && QStringLiteral("_-.").contains(shown[at - 2]))
                    << "the id breaks after '" << shown.left(at).remove(QChar(0x200B)).toStdString() << "'";
            }
            QAccessibleInterface* line = nullptr;
            forEachShown(&sheet, [&](QQuickItem& item) {
                if (item.objectName() == QLatin1String("resultLine") && item.isAncestorOf(shownId))
                    line = QAccessible::queryAccessibleInterface(&item);
            });
            ASSERT_NE(line, nullptr);
            EXPECT_TRUE(line->text(QAccessible::Name).endsWith(": " + id)) << "a screen reader hears the id as it is";
        });
    }
}

// A page's alert names the page's host: the host breaks only at its dots (and a label wider than
// a line at its hyphens), and the alert's buttons are drawn in one type size, side by side or
// stacked, in a small window and a phone's.
TEST_F(SmallWindowsOnATallScreen, APagesAlertKeepsItsHostWholeAndItsButtonsInOneSize) {
    const struct {
        QString host;
        QSize size;
        QString picture;
    } cases[] = {
        {QStringLiteral("api-look.test"), QSize(320, 480), QStringLiteral("small-page-message")},
        {QStringLiteral("api-look.test"), QSize(390, 844), QStringLiteral("small-page-message")},
        // Labels of 38 and 63 characters, each wider than the line.
        {QStringLiteral("acs-secure-verification-of-the-bank-01.example.test"), QSize(320, 480),
         QStringLiteral("small-page-message-long-label")},
        {QStringLiteral("acs-secure-verification-service-of-the-example-bank-region-eu-1.test"), QSize(320, 480),
         QStringLiteral("small-page-message-longer-label")},
    };
    for (const auto& one : cases) {
        const QSize size = one.size;
        for (const bool dark : {false, true}) {
            const std::string where = one.host.toStdString() + " " + std::to_string(size.width()) + "x" +
                                      std::to_string(size.height()) + (dark ? " dark" : " light");
            SCOPED_TRACE(where);
            installDefaultScheme(dark);
            auto options = std::make_shared<Options>();
            options->language = "en";
            RootHarness flow(options);
            flow.initWith({cardMethod()});
            flow.viewModel().showPageMessage(QUrl(QStringLiteral("https://%1/challenge").arg(one.host)),
                                             QStringLiteral("Your code was sent again."));
            QQuickWindow window;
            const std::unique_ptr<QObject> rootView = showRootView(engine, window, flow.viewModel(), size);
            ASSERT_TRUE(rootView);
            QObject* alert = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                // Made once the flow wants it.
                alert = rootView->property("alert").value<QObject*>();
                return alert && alert->property("opened").toBool() && alert->property("opacity").toReal() == 1.0;
            }, zelvo::test::kEventBoundMs));
            QQuickTest::qWaitForPolish(&window);

            // Every place where the title's lines break follows a space, or a dot or a hyphen
            // that the shown title lets break.
            auto* title = alert->property("header").value<QQuickItem*>();
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(QAccessible::queryAccessibleInterface(title)->text(QAccessible::Name), "Message from " + one.host);
            const QString shown = title->property("text").toString();
            for (const qsizetype at : lineBreaks(*title)) {
                const QChar before = shown[at - 1];
                EXPECT_TRUE(before == u' ' || before == QChar(0x200B))
                    << "the title breaks after '" << shown.left(at).toStdString() << "'";
            }

            QQuickItem* buttons = nullptr;
            forEachShown(window.contentItem(), [&](QQuickItem& item) {
                if (item.objectName() == QLatin1String("alertButtons")) buttons = &item;
            });
            ASSERT_NE(buttons, nullptr);
            std::vector<int> sizes;
            for (QQuickItem* button : buttons->childItems()) {
                if (!button->isVisible() || button->property("text").isNull()) continue;
                auto* words = button->property("contentItem").value<QQuickItem*>();
                ASSERT_NE(words, nullptr);
                EXPECT_FALSE(words->property("truncated").toBool());
                EXPECT_LE(words->property("contentWidth").toReal(), button->width() + 0.5);
                sizes.push_back(words->property("fontInfo").value<QVariantMap>().value(QStringLiteral("pixelSize")).toInt());
            }
            ASSERT_EQ(sizes.size(), 2U);
            EXPECT_EQ(sizes[0], sizes[1]) << "the alert's buttons are drawn in two type sizes";
            save(window, one.picture, size, dark);
        }
    }
}

// The notice of a page that does not respond keeps its size and its place as its words change
// when the page answers, whatever they say of what was typed, in a small window and a phone's:
// the buttons the customer aims at stay where they were. Before, at 320 by 480 the notice shrank
// 17 px and moved 8 px down as it said that the page responds again.
TEST_F(SmallWindowsOnATallScreen, ThePageNoticeKeepsItsSizeAndPlaceAsItsWordsChange) {
    // What was typed, as the notice first said it and once the page answered.
    const std::pair<TypedFate, TypedFate> changes[] = {
        {TypedFate::Kept, TypedFate::Kept}, {TypedFate::Lost, TypedFate::Lost},
        {TypedFate::Partly, TypedFate::Partly}, {TypedFate::Kept, TypedFate::Partly}};
    for (const QSize size : {QSize(320, 480), QSize(390, 844)}) {
        for (const auto& [told, answered] : changes) {
            for (const bool dark : {false, true}) {
                const QString name = QStringLiteral("small-page-notice-%1-%2").arg(QLatin1String(rawValue(told).data()),
                                                                                 QLatin1String(rawValue(answered).data()));
                const std::string where = name.toStdString() + " " + std::to_string(size.width()) + "x" +
                                          std::to_string(size.height()) + (dark ? " dark" : " light");
                SCOPED_TRACE(where);
                installDefaultScheme(dark);
                zelvo::test::TestAnimationClock clock;
                auto options = std::make_shared<Options>();
                options->language = "en";
                RootHarness flow(options);
                flow.initWith({cardMethod()});
                flow.viewModel().showPageNotResponding(static_cast<int>(told));
                QQuickWindow window;
                const std::unique_ptr<QObject> rootView = showRootView(engine, window, flow.viewModel(), size);
                ASSERT_TRUE(rootView);
                QObject* alert = nullptr;
                const auto settled = [&] {
                    clock.advanceBy(50);
                    alert = rootView->property("alert").value<QObject*>();
                    return alert && alert->property("opened").toBool() && alert->property("opacity").toReal() == 1.0 &&
                           alert->property("takesPresses").toBool();
                };
                ASSERT_TRUE(QTest::qWaitFor(settled, zelvo::test::kEventBoundMs));
                QQuickTest::qWaitForPolish(&window);
                const auto box = [&] {
                    return QRectF(alert->property("x").toReal(), alert->property("y").toReal(), alert->property("width").toReal(),
                                  alert->property("height").toReal());
                };
                const QRectF before = box();
                save(window, name + QStringLiteral("-before"), size, dark);

                flow.viewModel().pageRespondsAgain(static_cast<int>(answered));
                ASSERT_EQ(flow.viewModel().alertTitle(), QStringLiteral("Page responding again"));
                ASSERT_TRUE(QTest::qWaitFor(settled, zelvo::test::kEventBoundMs));
                QQuickTest::qWaitForPolish(&window);
                const QRectF after = box();
                EXPECT_EQ(after, before) << "from " << before.x() << "," << before.y() << " " << before.width() << "x"
                                         << before.height() << " to " << after.x() << "," << after.y() << " " << after.width()
                                         << "x" << after.height();
                save(window, name + QStringLiteral("-after"), size, dark);
            }
        }
    }
}

// The methods screen over the whole root, and the close warning over it, also at a phone's size.
TEST_F(SmallWindowsOnATallScreen, MethodsAndTheCloseWarning) {
    std::vector<QSize> sizes = kSmallWindows;
    sizes.emplace_back(390, 844);
    for (const bool warning : {false, true}) {
        for (const QSize size : sizes) {
            for (const bool dark : {false, true}) {
                const QString name = warning ? QStringLiteral("small-close-warning") : QStringLiteral("small-methods");
                const std::string where = name.toStdString() + " " + std::to_string(size.width()) + "x" +
                                          std::to_string(size.height()) + (dark ? " dark" : " light");
                SCOPED_TRACE(where);
                installDefaultScheme(dark);
                auto options = std::make_shared<Options>();
                options->language = "en";
                RootHarness flow(options);
                flow.initWith({cardMethod()});
                if (warning) flow.dispatch(RootIntent::NavigationIntent{NavigationComponentIntent::Close});
                QQuickWindow window;
                const std::unique_ptr<QObject> rootView = showRootView(engine, window, flow.viewModel(), size);
                ASSERT_TRUE(rootView);
                auto* navigation = rootView->property("navigation").value<QQuickItem*>();
                auto* sheet = navigation->findChild<QQuickItem*>(QStringLiteral("sheet"));
                ASSERT_TRUE(QTest::qWaitFor([&] {
                    auto* alert = rootView->property("alert").value<QObject*>();
                    return qAbs(sheet->y() - size.height() * 0.1) < 0.5 &&
                           (!warning || (alert && alert->property("opened").toBool() &&
                                         alert->property("opacity").toReal() == 1.0));
                }, zelvo::test::kEventBoundMs));
                QQuickTest::qWaitForPolish(&window);
                expectOpenAtTopWithItsAction(window, *sheet, where);
                expectWholeTexts(window, where);
                if (warning) {
                    // The warning's buttons each show their whole words, inside the alert, and
                    // clear of the button's edges.
                    auto* buttons = rootView->findChild<QQuickItem*>(QStringLiteral("alertButtons"));
                    if (buttons == nullptr) {
                        forEachShown(window.contentItem(), [&](QQuickItem& item) {
                            if (item.objectName() == QLatin1String("alertButtons")) buttons = &item;
                        });
                    }
                    ASSERT_NE(buttons, nullptr);
                    for (QQuickItem* button : buttons->childItems()) {
                        if (!button->isVisible() || button->property("text").isNull()) continue;
                        const QRectF box = sceneBox(*button);
                        EXPECT_TRUE(box.left() >= -0.5 && box.right() <= size.width() + 0.5) << where;
                        auto* words = button->property("contentItem").value<QQuickItem*>();
                        ASSERT_NE(words, nullptr);
                        const qreal room = (button->width() - words->property("contentWidth").toReal()) / 2;
                        EXPECT_GE(room, 8.0) << where << ": " << button->objectName().toStdString();
                    }
                }
                save(window, name, size, dark);
            }
        }
    }
}

}  // namespace
}  // namespace mobileSDK_UI::test
