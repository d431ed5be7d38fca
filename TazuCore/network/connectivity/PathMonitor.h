#pragma once

#include <functional>

namespace tazu::core {

enum class PathStatus { Satisfied, Unsatisfied };

// Watches whether the device has a usable network path and reports each verdict. Reports
// arrive on the monitor's executor, the first one shortly after `start`; none after `stop`.
class PathMonitor {
public:
    using UpdateHandler = std::function<void(PathStatus)>;

    virtual ~PathMonitor() = default;
    virtual void start(UpdateHandler onUpdate) = 0;
    virtual void stop() = 0;
};

}  // namespace tazu::core
