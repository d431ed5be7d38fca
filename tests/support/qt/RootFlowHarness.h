#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

#include "mobileSDK_UI/root/RootViewModelProtocol.h"

namespace mobileSDK_UI::test {
class RootHarness;
}

namespace zelvo::test {

// One root view model over contract fakes, for Qt Quick tests: QML drives the init stream and
// reads how the flow ended. Registered as RootFlow in the module "ZelvoTest".
class RootFlowHarness : public QObject {
    Q_OBJECT
    Q_PROPERTY(mobileSDK_UI::RootViewModelProtocol* viewModel READ viewModel CONSTANT)
    Q_PROPERTY(QStringList finishes READ finishes)

public:
    explicit RootFlowHarness(QObject* parent = nullptr);
    ~RootFlowHarness() override;

    mobileSDK_UI::RootViewModelProtocol* viewModel() const;
    QStringList finishes() const;

    // The init answer: one card method.
    Q_INVOKABLE void initWithCard();
    Q_INVOKABLE void failInit(const QString& message);

private:
    std::unique_ptr<mobileSDK_UI::test::RootHarness> flow_;
};

void registerRootFlowHarness();

}  // namespace zelvo::test
