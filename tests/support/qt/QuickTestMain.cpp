// Qt Quick Test main: runs every tst_*.qml of the folder given with -input, with the SDK's QML
// module linked in.
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

#include "tests/support/qt/MethodsFlowHarness.h"
#include "tests/support/qt/RootFlowHarness.h"
#include "tests/support/qt/ScreenFlowHarness.h"
#include "tests/support/qt/Snapshot.h"

namespace {

class Setup : public QObject {
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        // Makes sure the module that Snapshot.cpp imports is linked in.
        (void)&zelvo::test::snapshotDirectory;
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        zelvo::test::registerRootFlowHarness();
        zelvo::test::registerMethodsFlowHarness();
        zelvo::test::registerScreenFlowHarness();
    }
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(mobileSDK_UI, Setup)

#include "QuickTestMain.moc"
