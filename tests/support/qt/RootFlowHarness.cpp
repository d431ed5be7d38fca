/*
 * Wraps a root harness so that QML can answer its init with success or failure and then read the
 * recorded finishes as strings.
 */
#include "tests/support/qt/RootFlowHarness.h"

#include <QtQml/qqml.h>

#include "tests/mobileSDK_UI/root/RootTestSupport.h"

namespace zelvo::test {

RootFlowHarness::RootFlowHarness(QObject* parent)
    : QObject(parent), flow_(std::make_unique<mobileSDK_UI::test::RootHarness>()) {}

// Defined here because unique_ptr needs the complete RootHarness to delete it, and the header only
// forward-declares it.
RootFlowHarness::~RootFlowHarness() = default;

mobileSDK_UI::RootViewModelProtocol* RootFlowHarness::viewModel() const { return &flow_->viewModel(); }

QStringList RootFlowHarness::finishes() const {
    QStringList texts;
    for (const auto& finish : flow_->finishes) texts.append(QString::fromStdString(finish));
    return texts;
}

void RootFlowHarness::initWithCard() { flow_->initWith({mobileSDK_UI::test::cardMethod()}); }

// Only the text varies: the error code is NetworkError for every message.
void RootFlowHarness::failInit(const QString& message) {
    flow_->init->fail(mobileSDK_UI::CoreError(mobileSDK_UI::CoreErrorCode::NetworkError, message.toStdString()));
}

void registerRootFlowHarness() { qmlRegisterType<RootFlowHarness>("ZelvoTest", 1, 0, "RootFlow"); }

}  // namespace zelvo::test
