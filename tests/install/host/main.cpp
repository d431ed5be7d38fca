// A host application that knows the SDK only through its installed package. It plays one of a
// few hosts, each with plain C++ windows (so the SDK builds the screens with a QML engine of its
// own) and Qt's default of quitting when the last window closes; each must end by itself, with 0
// when the SDK behaved as a host expects:
//   payment_host             a second flow asked for while one is shown is refused through its
//                            own completion; the customer closes the window, which ends the first
//                            flow (its completion comes before the application quits on that
//                            close); a flow in a new window then starts as usual and shows the
//                            merchant's logo, and once the logo is on screen the customer closes
//                            that window too
//   payment_host delete      the completion of the customer's close deletes the window
//   payment_host hidden      a flow asked for in a window that is never shown is refused, and a
//                            flow in a shown window starts all the same
// Hosts that end as the README's example does, with `return app.exec();`: the flow's completion
// must have run once, with 200, by the time exec() returns (and not again later), and exec()
// must have returned the code its loop ended with:
//   payment_host quit-on-methods       the application quits while the methods screen shows
//   payment_host close-then-quit       the window closes and the application quits in one turn
//   payment_host quit-in-closing       the application quits from the window's closing signal
//   payment_host exit-on-methods       QCoreApplication::exit(0) while the methods screen shows,
//                                      which, unlike a quit, leaves the window shown
//   payment_host exit-3-on-methods     the same with exit(3): exec() returns 3, and the host
//                                      still ends with 0 once it has checked that
// Hosts of a provider reached by its production names (API_HOST), whose session restores a card
// payment under way:
//   payment_host quit-processing API_HOST   the application quits 50 ms into its processing
//   payment_host exit-processing API_HOST   QCoreApplication::exit(3) 50 ms into its processing
//   payment_host page-as-root API_HOST      run as root without QTWEBENGINE_DISABLE_SANDBOX: where
//                            the bank's page would show, the customer sees an error and answers it,
//                            and the flow ends with 500 and an error that names the cause; the
//                            web engine never starts, and the application goes on
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <unistd.h>

#include <zelvoSDK/ZelvoSDK.h>

namespace {

using zelvoSDK::PaymentResult;
using zelvoSDK::PaymentStatus;

std::unique_ptr<QQuickWindow> shownWindow() {
    auto window = std::make_unique<QQuickWindow>();
    window->resize(390, 844);
    window->show();
    return window;
}

// Runs the application until it quits, or gives 1 after two minutes, which no flow of these
// hosts comes near however busy the machine.
int runWithATimeLimit(QGuiApplication& app) {
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &app, [&] { app.exit(1); });
    limit.start(120'000);
    return app.exec();
}

std::shared_ptr<zelvoSDK::PaymentOptions> sampleOptions(const char* paymentId) {
    auto options = std::make_shared<zelvoSDK::PaymentOptions>(627, paymentId, 1000, "USD");
    options->setMockModeType(zelvoSDK::MockModeType::FullSuccessFlow);
    options->setSignature("signature of " + options->paramsForSignature());
    return options;
}

// A merchant's logo as a host reads it from a file: a 64 by 64 PNG.
std::shared_ptr<zelvoSDK::Image> sampleLogo() {
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(QColor(0x1f, 0x6f, 0xeb));
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    picture.save(&file, "PNG");
    const QByteArray& bytes = file.data();
    auto logo = std::make_shared<zelvoSDK::Image>();
    logo->encoded.assign(bytes.begin(), bytes.end());
    logo->accessibilityLabel = "Shop";
    return logo;
}

// Whether a picture given as data (the logo) has been read and is shown below `item`.
bool showsALoadedDataPicture(QQuickItem* item) {
    if (!item->isVisible()) return false;
    const QVariant source = item->property("source");
    if (source.canConvert<QUrl>() && source.toUrl().scheme() == QLatin1String("data") &&
        item->property("status").toInt() == 1 /* Image.Ready */) {
        return true;
    }
    for (auto* child : item->childItems()) {
        if (showsALoadedDataPicture(child)) return true;
    }
    return false;
}

std::string describe(const PaymentResult& result) {
    std::string text = std::to_string(static_cast<int>(result.status()));
    if (result.error()) text += " (" + result.error()->message() + ")";
    return text;
}

int refusesASecondFlowAndQuitsOnTheClose(QGuiApplication& app, zelvoSDK::ZelvoSDK& sdk) {
    auto window = shownWindow();
    auto options = sampleOptions("host_payment_1");
    options->setRecurrentInfo(std::make_shared<zelvoSDK::RecurrentInfo>(zelvoSDK::RecurrentType::R));
    options->setAdditionalFields(zelvoSDK::PaymentOptions::AdditionalFields{
        std::make_shared<zelvoSDK::AdditionalField>(zelvoSDK::AdditionalField::custom("loyalty", "42"))});
    if (auto refusal = options->checkBeforeFlow()) {
        std::cerr << "options refused: " << refusal->message() << "\n";
        return 1;
    }

    std::vector<PaymentStatus> first;
    bool refused = false;
    sdk.presentPayment(window.get(), options, [&](const PaymentResult& result) {
        std::cout << "first flow ended with " << describe(result) << "\n";
        first.push_back(result.status());
    });
    sdk.presentPayment(window.get(), options, [&](const PaymentResult& result) {
        refused = result.status() == PaymentStatus::Error && result.error() &&
                  result.error()->code() == zelvoSDK::PaymentErrorCode::IllegalState;
        std::cout << "second flow: " << describe(result) << "\n";
        window->close();
    });
    const bool quitOnTheClose = runWithATimeLimit(app) == 0;
    std::cout << "the application " << (quitOnTheClose ? "quit on the window's close" : "did not quit") << "\n";
    const bool firstClosedByUser = first == std::vector{PaymentStatus::ClosedByUser};

    auto next = shownWindow();
    options->setLogoImage(sampleLogo());
    std::vector<PaymentStatus> later;
    sdk.presentPayment(next.get(), options, [&](const PaymentResult& result) {
        std::cout << "flow in a new window ended with " << describe(result) << "\n";
        later.push_back(result.status());
    });
    QTimer customer;
    QObject::connect(&customer, &QTimer::timeout, [&] {
        if (!showsALoadedDataPicture(next->contentItem())) return;
        customer.stop();
        std::cout << "the logo is shown; the customer closes the window\n";
        next->close();
    });
    customer.start(20);
    const bool quitAgain = runWithATimeLimit(app) == 0;
    const bool laterClosedByUser = later == std::vector{PaymentStatus::ClosedByUser};
    return refused && quitOnTheClose && firstClosedByUser && quitAgain && laterClosedByUser ? 0 : 1;
}

int deletesTheWindowInTheCompletion(QGuiApplication& app, zelvoSDK::ZelvoSDK& sdk) {
    auto* window = shownWindow().release();
    std::vector<PaymentStatus> ended;
    sdk.presentPayment(window, sampleOptions("host_payment_delete"), [&](const PaymentResult& result) {
        std::cout << "the flow ended with " << describe(result) << "; the host deletes the window\n";
        ended.push_back(result.status());
        delete window;
    });
    QTimer::singleShot(300, window, [window] { window->close(); });
    const bool quit = runWithATimeLimit(app) == 0;
    return quit && ended == std::vector{PaymentStatus::ClosedByUser} ? 0 : 1;
}

int refusesAHiddenWindow(QGuiApplication& app, zelvoSDK::ZelvoSDK& sdk) {
    QQuickWindow hidden;
    std::optional<PaymentResult> inHidden;
    sdk.presentPayment(&hidden, sampleOptions("host_payment_hidden"), [&](const PaymentResult& result) {
        std::cout << "the flow in the hidden window ended with " << describe(result) << "\n";
        inHidden = result;
    });
    auto window = shownWindow();
    std::vector<PaymentStatus> inShown;
    sdk.presentPayment(window.get(), sampleOptions("host_payment_shown"), [&](const PaymentResult& result) {
        std::cout << "the flow in the shown window ended with " << describe(result) << "\n";
        inShown.push_back(result.status());
    });
    QTimer::singleShot(300, window.get(), [&] { window->close(); });
    const bool quit = runWithATimeLimit(app) == 0;
    const bool hiddenRefused = inHidden && inHidden->status() == PaymentStatus::Error && inHidden->error() &&
                               inHidden->error()->code() == zelvoSDK::PaymentErrorCode::IllegalState;
    return quit && hiddenRefused && inShown == std::vector{PaymentStatus::ClosedByUser} ? 0 : 1;
}

// The first shown item named `name` below `item`, popups included; web pages are not looked into.
QQuickItem* shownItem(QQuickItem* item, const QString& name) {
    if (!item || !item->isVisible() || item->inherits("QQuickWebEngineView")) return nullptr;
    if (item->objectName() == name) return item;
    for (auto* child : item->childItems()) {
        if (auto* found = shownItem(child, name)) return found;
    }
    return nullptr;
}

// The screen the flow over `window` shows ("paymentMethods", "loading", ...), as the SDK's screen
// holder names it; empty when none.
QString shownScreen(QQuickWindow& window) {
    auto* holder = shownItem(window.contentItem(), QStringLiteral("screen"));
    return holder ? holder->property("shownScreen").toString() : QString();
}

// A click of the customer's in the middle of `item`.
void click(QQuickWindow& window, QQuickItem& item) {
    const QPointF at = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, window.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }
}

// Child processes of this one (the web engine's, once it has started).
int childProcesses() {
    int children = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile list(tasks.filePath(task + QStringLiteral("/children")));
        if (list.open(QIODevice::ReadOnly)) children += static_cast<int>(list.readAll().split(' ').count() - 1);
    }
    return children;
}

std::shared_ptr<zelvoSDK::PaymentOptions> providerOptions() {
    auto options = std::make_shared<zelvoSDK::PaymentOptions>(627, "host_payment_restored", 1000, "USD");
    options->setSignature("signature of " + options->paramsForSignature());
    return options;
}

// Shows a flow, calls `act` each 20 ms once `screen` shows until it says it is done, and runs the
// application as the README's example ends: true when exec() returned `code` and, as it
// returned, the flow's completion had run once with `expected`, and no second one came after.
bool completesOnceBeforeExecReturns(QGuiApplication& app, zelvoSDK::ZelvoSDK& sdk,
                                    std::shared_ptr<zelvoSDK::PaymentOptions> options, const QString& screen,
                                    const std::function<bool(QQuickWindow&)>& act,
                                    const std::function<bool(const PaymentResult&)>& expected, int code = 0) {
    auto window = shownWindow();
    std::vector<PaymentResult> ended;
    sdk.presentPayment(window.get(), std::move(options), [&](const PaymentResult& result) {
        std::cout << "the flow ended with " << describe(result) << "\n";
        ended.push_back(result);
    });
    QTimer customer;
    QObject::connect(&customer, &QTimer::timeout, [&] {
        if (shownScreen(*window) == screen && act(*window)) customer.stop();
    });
    customer.start(20);
    const int returned = runWithATimeLimit(app);
    const auto atReturn = ended.size();
    std::cout << "exec() returned " << returned << " with " << atReturn << " completion(s)\n";
    // What a host that goes on after exec() would run.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    if (ended.size() != atReturn) std::cout << "and " << ended.size() - atReturn << " more after it\n";
    return returned == code && atReturn == 1 && ended.size() == 1 && expected(ended[0]);
}

bool closedByUser(const PaymentResult& result) { return result.status() == PaymentStatus::ClosedByUser; }

int endsTheLoopWhileAFlowShows(QGuiApplication& app, zelvoSDK::ZelvoSDK& sdk, const std::string& how) {
    const auto options = sampleOptions("host_payment_quit");
    const auto methods = QStringLiteral("paymentMethods");
    bool ok = false;
    if (how == "quit-on-methods") {
        ok = completesOnceBeforeExecReturns(app, sdk, options, methods, [&](QQuickWindow&) {
            app.quit();
            return true;
        }, closedByUser);
    } else if (how == "close-then-quit") {
        ok = completesOnceBeforeExecReturns(app, sdk, options, methods, [&](QQuickWindow& window) {
            window.close();
            app.quit();
            return true;
        }, closedByUser);
    } else if (how == "exit-on-methods" || how == "exit-3-on-methods") {
        const int code = how == "exit-on-methods" ? 0 : 3;
        ok = completesOnceBeforeExecReturns(app, sdk, options, methods, [code](QQuickWindow&) {
            QCoreApplication::exit(code);
            return true;
        }, closedByUser, code);
    } else {
        ok = completesOnceBeforeExecReturns(app, sdk, options, methods, [&](QQuickWindow& window) {
            // The closing signal's type is Qt Quick's own; the connection needs only its name.
            QObject::connect(&window, SIGNAL(closing(QQuickCloseEvent*)), &app, SLOT(quit()));
            window.close();
            return true;
        }, closedByUser);
    }
    return ok ? 0 : 1;
}

// `code` null: the application quits; else its loop ends with exit(code).
int endsInProcessing(QGuiApplication& app, const std::string& apiHost, std::optional<int> code) {
    zelvoSDK::ZelvoSDK sdk(apiHost, apiHost);
    const bool ok = completesOnceBeforeExecReturns(app, sdk, providerOptions(), QStringLiteral("loading"), [&](QQuickWindow&) {
        QTimer::singleShot(50, &app, [&] {
            if (code) {
                QCoreApplication::exit(*code);
            } else {
                app.quit();
            }
        });
        return true;
    }, closedByUser, code.value_or(0));
    return ok ? 0 : 1;
}

int meetsThePageAsRoot(QGuiApplication& app, const std::string& apiHost) {
    if (geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        std::cerr << "this host runs as root, without QTWEBENGINE_DISABLE_SANDBOX\n";
        return 1;
    }
    zelvoSDK::ZelvoSDK sdk(apiHost, apiHost);
    QString alert;
    auto window = shownWindow();
    std::vector<PaymentResult> ended;
    sdk.presentPayment(window.get(), providerOptions(), [&](const PaymentResult& result) {
        std::cout << "the flow ended with " << describe(result) << "\n";
        ended.push_back(result);
        app.quit();
    });
    // The customer answers the alert that shows where the page would have.
    QTimer customer;
    QObject::connect(&customer, &QTimer::timeout, [&] {
        auto* title = shownItem(window->contentItem(), QStringLiteral("alertTitle"));
        auto* answer = shownItem(window->contentItem(), QStringLiteral("alertButton0"));
        if (!title || !answer) return;
        customer.stop();
        alert = title->property("text").toString();
        std::cout << "the customer sees \"" << alert.toStdString() << "\" on the " << shownScreen(*window).toStdString()
                  << " screen, and answers it\n";
        click(*window, *answer);
    });
    customer.start(20);
    const int code = runWithATimeLimit(app);
    const int engineProcesses = childProcesses();
    std::cout << "exec() returned " << code << "; the process has " << engineProcesses << " child process(es)\n";
    const bool namesTheCause = ended.size() == 1 && ended[0].status() == PaymentStatus::Error && ended[0].error() &&
                               ended[0].error()->code() == zelvoSDK::PaymentErrorCode::IllegalState &&
                               ended[0].error()->message().find("root") != std::string::npos &&
                               ended[0].error()->message().find("QTWEBENGINE_DISABLE_SANDBOX=1") != std::string::npos;
    return code == 0 && !alert.isEmpty() && namesTheCause && engineProcesses == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // As the README's hosts do: the SDK's bank pages are web pages.
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    // What it wrote is kept when a host that does not end is killed.
    std::cout << std::unitbuf;
    const std::string host = argc > 1 ? argv[1] : "";
    const std::string apiHost = argc > 2 ? argv[2] : "";
    zelvoSDK::ZelvoSDK sdk;
    int status = 2;
    if (host.empty()) {
        status = refusesASecondFlowAndQuitsOnTheClose(app, sdk);
    } else if (host == "delete") {
        status = deletesTheWindowInTheCompletion(app, sdk);
    } else if (host == "hidden") {
        status = refusesAHiddenWindow(app, sdk);
    } else if (host == "quit-on-methods" || host == "close-then-quit" || host == "quit-in-closing" ||
               host == "exit-on-methods" || host == "exit-3-on-methods") {
        status = endsTheLoopWhileAFlowShows(app, sdk, host);
    } else if (host == "quit-processing" && !apiHost.empty()) {
        status = endsInProcessing(app, apiHost, std::nullopt);
    } else if (host == "exit-processing" && !apiHost.empty()) {
        status = endsInProcessing(app, apiHost, 3);
    } else if (host == "page-as-root" && !apiHost.empty()) {
        status = meetsThePageAsRoot(app, apiHost);
    } else {
        std::cerr << "unknown host: " << host << "\n";
    }
    std::cout << "SDK " << zelvoSDK::ZelvoSDK::sdkVersion() << " (" << zelvoSDK::ZelvoSDK::buildNumber()
              << "), core " << zelvoSDK::ZelvoSDK::coreVerion() << "; returns " << status << " from main\n";
    return status;
}
