// GoogleTest main for the tests that show real web pages. The web engine must be set up before
// the application object exists, as a host application does it.
//
// The engine reaches the local test servers as it would the real hosts: the test hosts resolve to
// 127.0.0.1, and the test authority is trusted through a certificate store of the run's own (in a
// home folder made for it), never the machine's. Verification stays on.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <cstdio>

#include <gmock/gmock.h>

#include "tests/support/TestCertificates.h"

namespace {

bool runCertutil(const QStringList& arguments) {
    QProcess certutil;
    certutil.start(QStringLiteral("certutil"), arguments);
    if (!certutil.waitForFinished(30'000) || certutil.exitStatus() != QProcess::NormalExit || certutil.exitCode() != 0) {
        std::fprintf(stderr, "certutil %s failed: %s\n", qPrintable(arguments.join(' ')),
                     qPrintable(certutil.errorString() + QString::fromLocal8Bit(certutil.readAllStandardError())));
        return false;
    }
    return true;
}

// A home folder whose certificate store trusts the test authority, for the engine to read.
bool trustTestAuthority(const QTemporaryDir& home) {
    const QString store = home.filePath(QStringLiteral(".pki/nssdb"));
    const QString authority = home.filePath(QStringLiteral("test-authority.pem"));
    QFile pem(authority);
    if (!QDir().mkpath(store) || !pem.open(QIODevice::WriteOnly)) return false;
    pem.write(QByteArray::fromStdString(tazu::test::TestCertificates::shared().caPem));
    pem.close();
    const QString database = QStringLiteral("sql:") + store;
    return runCertutil({QStringLiteral("-N"), QStringLiteral("-d"), database, QStringLiteral("--empty-password")}) &&
           runCertutil({QStringLiteral("-A"), QStringLiteral("-n"), QStringLiteral("test authority"), QStringLiteral("-t"),
                        QStringLiteral("C,,"), QStringLiteral("-i"), authority, QStringLiteral("-d"), database});
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid() || !trustTestAuthority(home)) return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    // The engine reads its switches from this variable (and then not from the arguments); a
    // quoted value may hold spaces.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    flags += " --host-resolver-rules=\"MAP *.example.test 127.0.0.1, MAP *.elsewhere.test 127.0.0.1\"";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    QtWebEngineQuick::initialize();
    testing::InitGoogleMock(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
