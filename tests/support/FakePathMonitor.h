#pragma once

#include "TazuCore/network/connectivity/PathMonitor.h"

namespace tazu::test {

// A path monitor the test drives: `report` delivers a verdict at once.
class FakePathMonitor final : public core::PathMonitor {
public:
    struct Probe {
        UpdateHandler handler;
        bool started = false;
        bool stopped = false;
    };

    explicit FakePathMonitor(Probe& probe) : probe_(probe) {}

    void start(UpdateHandler onUpdate) override {
        probe_.handler = std::move(onUpdate);
        probe_.started = true;
    }
    void stop() override {
        probe_.handler = nullptr;
        probe_.stopped = true;
    }

private:
    Probe& probe_;
};

// Delivers one report to whatever monitor the probe belongs to (nothing after it stopped).
inline void report(FakePathMonitor::Probe& probe, core::PathStatus status) {
    if (probe.handler) probe.handler(status);
}

}  // namespace tazu::test
