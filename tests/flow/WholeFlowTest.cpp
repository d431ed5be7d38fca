// Whole payment flows as a customer goes through them: taps and keystrokes on the real screens,
// offscreen, from the Pay tap to the host's completion.
#include <algorithm>
#include <functional>
#include <vector>

#include <QCoreApplication>
#include <QJSValue>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include "TazuCore/TAZUCoreSessionConfig.h"
#include "demo/SampleCustomer.h"
#include "tests/flow/FlowTestSupport.h"
#include "tests/support/FakeHttpTransport.h"

namespace zelvoSDK::test {
namespace {

namespace core = tazu::core;
using mobileSDK_UI::SDKScreen;

class WholeFlow : public PresentedFlow {
protected:
    void SetUp() override {
        PresentedFlow::SetUp();
        // Tall enough that every form fits on the sheet without scrolling.
        window.resize(390, 1400);
    }

    static std::shared_ptr<SDKInteractor> interactor(FlowSettings settings = fastFlowSettings()) {
        return std::make_shared<SDKInteractor>(core::TAZUCoreSessionConfig::release("api.test", "ws.test"),
                                               std::move(settings));
    }

    // The item of the screen shown now, once it is loaded.
    QQuickItem* shownScreen() const {
        auto* shown = container();
        auto* loader = shown ? shown->findChild<QQuickItem*>(QStringLiteral("screen")) : nullptr;
        return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    }

    // A visible item of that name on the shown screen, waited for.
    QQuickItem* waitForItem(const QString& name, QQuickItem* within = nullptr) {
        QQuickItem* found = nullptr;
        waitFor([&] {
            found = zelvo::test::findShownItem(within ? within : shownScreen(), name);
            return found != nullptr && found->width() > 0;
        });
        return found;
    }

    // A tap in the middle of `item`, once it is on the window and its sheet has come to rest.
    void tap(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        QPointF centre;
        ASSERT_TRUE(waitFor([&] {
            const QPointF now = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            const bool resting = now == centre;
            centre = now;
            return resting && QRectF(QPointF(0, 0), window.size()).contains(centre);
        })) << item->objectName().toStdString();
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    // Types `text` into the text field inside `field`, key by key.
    void type(QQuickItem* field, const QString& text) {
        ASSERT_NE(field, nullptr);
        auto* input = zelvo::test::findShownItem(field, QStringLiteral("textInput"));
        ASSERT_NE(input, nullptr) << field->objectName().toStdString();
        input->forceActiveFocus();
        for (const QChar character : text) QTest::keyClick(&window, character.toLatin1());
    }

    // On the payment-methods screen: types the CVV of the first saved card, whose row is open, and
    // taps Pay.
    void payWithTheSavedCard() {
        QQuickItem* row = nullptr;
        waitFor([&] {
            row = zelvo::test::findShownItem(shownScreen(), QStringLiteral("row_100501"));
            return row != nullptr;
        });
        ASSERT_NE(row, nullptr) << describeShown();
        auto* cvv = waitForItem(QStringLiteral("cvv"), row);
        ASSERT_NE(cvv, nullptr) << "the first saved card is open";
        type(cvv, QStringLiteral("123"));
        if (auto* customer = zelvo::test::findShownItem(row, QStringLiteral("customerFields"))) fillFieldsBelow(customer);
        auto* pay = waitForItem(QStringLiteral("payButton"), row);
        ASSERT_NE(pay, nullptr);
        ASSERT_TRUE(waitFor([&] { return !pay->property("disabled").toBool(); })) << "the CVV is complete";
        tap(pay);
    }

    // On the payment-methods screen: opens the card row, types a test card of `number` and the
    // customer fields the form shows, and taps Pay.
    void payWithANewCard(const QString& number) {
        QQuickItem* row = nullptr;
        waitFor([&] {
            row = zelvo::test::findShownItemWhere(shownScreen(), [](const QQuickItem& item) {
                QVariant entry = item.property("model");
                if (entry.canConvert<QJSValue>()) entry = entry.value<QJSValue>().toVariant();
                const QObject* values = entry.value<QObject*>();
                return item.objectName().startsWith(QLatin1String("row_")) && values &&
                       values->property("content") == QLatin1String("newCard");
            });
            return row != nullptr;
        });
        ASSERT_NE(row, nullptr) << describeShown();
        if (!row->property("isExpanded").toBool()) tap(waitForItem(QStringLiteral("cellHeader"), row));
        type(waitForItem(QStringLiteral("cardNumber"), row), number);
        type(waitForItem(QStringLiteral("cardHolder"), row), QStringLiteral("ALEX MORGAN"));
        type(waitForItem(QStringLiteral("expiry"), row), QStringLiteral("1230"));
        type(waitForItem(QStringLiteral("cvv"), row), QStringLiteral("123"));
        if (auto* customer = zelvo::test::findShownItem(row, QStringLiteral("customerFields"))) fillFieldsBelow(customer);
        auto* pay = waitForItem(QStringLiteral("payButton"), row);
        ASSERT_NE(pay, nullptr);
        ASSERT_TRUE(waitFor([&] { return !pay->property("disabled").toBool(); }))
            << "the card form takes " << number.toStdString();
        tap(pay);
    }

    // Types the sample customer's value into every customer field shown below `root`; each input
    // row carries its field and is named after it.
    void fillFieldsBelow(QQuickItem* root) {
        for (auto* child : root->childItems()) {
            if (!child->isVisible()) continue;
            if (!child->objectName().isEmpty() && child->property("field").isValid()) {
                type(child, QString::fromStdString(zelvo::demo::sampleValueFor(child->objectName().toStdString())));
            } else {
                fillFieldsBelow(child);
            }
        }
    }

    // On a customer or clarification fields screen: fills every field shown and taps its button.
    void fillTheFieldsAndSend() {
        auto* inputs = waitForItem(QStringLiteral("inputs"));
        ASSERT_NE(inputs, nullptr) << describeShown();
        fillFieldsBelow(inputs);
        auto* send = waitForItem(QStringLiteral("payButton"));
        ASSERT_TRUE(waitFor([&] { return !send->property("disabled").toBool(); })) << describeShown();
        tap(send);
    }

    // Taps a button of the flow's alert once the alert has opened.
    void tapAlertButton(int index) {
        ASSERT_TRUE(waitFor([&] {
            // The dialog is made when the flow first wants an alert.
            auto* alert = container()->findChild<QObject*>(QStringLiteral("alert"));
            return alert && alert->property("opened").toBool();
        })) << describeShown();
        tap(zelvo::test::findShownItem(window.contentItem(), QStringLiteral("alertButton%1").arg(index)));
    }

    // Goes through every screen until the result screen, as a customer would, paying with `pay`;
    // gives the screens it passed, in order.
    std::vector<SDKScreen> goThroughToTheResult(SDKScreen result, const std::function<void()>& pay) {
        bool paid = false;
        SDKScreen answered = SDKScreen::None;
        std::vector<SDKScreen> passed;
        EXPECT_TRUE(waitFor([&] {
            const auto now = screen();
            if (passed.empty() || passed.back() != now) passed.push_back(now);
            if (now == result || now == SDKScreen::None) return true;
            if (now == SDKScreen::PaymentMethods && !paid && !rootViewModel()->state().isLoading) {
                paid = true;
                pay();
            } else if ((now == SDKScreen::CustomerFields || now == SDKScreen::ClarificationFields) &&
                       answered != now && !rootViewModel()->state().isLoading) {
                answered = now;
                fillTheFieldsAndSend();
            }
            return false;
        })) << describeShown();
        EXPECT_EQ(screen(), result) << describeShown();
        return passed;
    }
};

TEST_F(WholeFlow, ASavedCardSaleThroughTheScreensEndsWithItsPayment) {
    struct Case {
        MockModeType mode;
        SDKScreen result;
        const char* button;
        PaymentStatus status;
    };
    const Case cases[] = {
        {MockModeType::FullSuccessFlow, SDKScreen::SuccessResult, "doneButton", PaymentStatus::Success},
        {MockModeType::FullDeclineFlow, SDKScreen::DeclineResult, "mainButton", PaymentStatus::Decline},
    };
    for (const auto& flow : cases) {
        SCOPED_TRACE(rawValue(flow.mode));
        ZelvoSDK sdk(interactor());
        Results results;
        sdk.presentPayment(&window, sampleOptions(flow.mode), results.completion());
        goThroughToTheResult(flow.result, [this] { payWithTheSavedCard(); });
        ASSERT_EQ(screen(), flow.result);
        EXPECT_TRUE(results.got.empty());
        tap(waitForItem(QString::fromLatin1(flow.button)));
        expectEndedOnceWithPayment(results, flow.status);
    }
}

// The mock's card method takes the usual test numbers, so a new card reaches every step the
// mock scripts: the customer's and the clarification fields, then its result.
TEST_F(WholeFlow, ANewCardSaleThroughTheScreensPassesTheClarificationAndEndsWithItsPayment) {
    struct Case {
        MockModeType mode;
        const char* number;
        SDKScreen result;
        const char* button;
        PaymentStatus status;
    };
    const Case cases[] = {
        {MockModeType::FullSuccessFlow, "4111111111111111", SDKScreen::SuccessResult, "doneButton", PaymentStatus::Success},
        {MockModeType::FullDeclineFlow, "5555555555554444", SDKScreen::DeclineResult, "mainButton", PaymentStatus::Decline},
    };
    for (const auto& flow : cases) {
        SCOPED_TRACE(rawValue(flow.mode));
        ZelvoSDK sdk(interactor());
        Results results;
        sdk.presentPayment(&window, sampleOptions(flow.mode), results.completion());
        const auto passed = goThroughToTheResult(flow.result, [&] { payWithANewCard(QString::fromLatin1(flow.number)); });
        ASSERT_EQ(screen(), flow.result);
        EXPECT_NE(std::find(passed.begin(), passed.end(), SDKScreen::ClarificationFields), passed.end());
        EXPECT_TRUE(results.got.empty());
        tap(waitForItem(QString::fromLatin1(flow.button)));
        expectEndedOnceWithPayment(results, flow.status);
    }
}

TEST_F(WholeFlow, ClosingTheMethodsScreenAndConfirmingEndsAsClosedByUser) {
    ZelvoSDK sdk(interactor());
    Results results;
    sdk.presentPayment(&window, sampleOptions(MockModeType::FullSuccessFlow), results.completion());
    ASSERT_NE(waitForItem(QStringLiteral("rows")), nullptr) << describeShown();
    tap(waitForItem(QStringLiteral("closeButton")));
    // The second button leaves; the first stays.
    tapAlertButton(1);
    ASSERT_TRUE(waitFor([&] { return !results.got.empty() && !container(); })) << describeShown();
    EXPECT_EQ(results.got[0].status(), PaymentStatus::ClosedByUser);
    EXPECT_FALSE(results.got[0].payment());
}

TEST_F(WholeFlow, AnInitFailureIsShownAndEndsWithItsError) {
    auto settings = fastFlowSettings();
    settings.transport = std::make_shared<const tazu::test::FakeHttpTransport>(
        std::vector<core::HttpResult>{tazu::test::connectFailure()});
    ZelvoSDK sdk(interactor(settings));
    Results results;
    sdk.presentPayment(&window, sampleOptions(MockModeType::Off), results.completion());
    ASSERT_TRUE(waitFor([&] { return rootViewModel() && rootViewModel()->alertShown(); })) << describeShown();
    tapAlertButton(0);
    ASSERT_TRUE(waitFor([&] { return !results.got.empty(); }));
    EXPECT_EQ(results.got[0].status(), PaymentStatus::Error);
    ASSERT_TRUE(results.got[0].error());
    EXPECT_EQ(results.got[0].error()->code(), PaymentErrorCode::NetworkError);
}

}  // namespace
}  // namespace zelvoSDK::test
