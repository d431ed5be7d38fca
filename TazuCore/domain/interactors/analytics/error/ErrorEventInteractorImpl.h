#pragma once

#include <memory>

#include "TazuCore/base/runtime/Runtime.h"
#include "TazuCore/domain/interactors/analytics/error/ErrorEventInteractor.h"

namespace tazu::core {

class AnalyticsRepository;

// Sends each event as a task of its own on the worker executor, outside any session's scope,
// and reports its outcome there: the delegate is called on a worker thread, not on main.
class ErrorEventInteractorImpl final : public ErrorEventInteractor {
public:
    // `analyticsRepository` must not be null. `bgDispatcher` is where events are sent and
    // reported: the process-wide worker pool unless a runtime says otherwise.
    explicit ErrorEventInteractorImpl(std::shared_ptr<AnalyticsRepository> analyticsRepository,
                                      Executor bgDispatcher = backgroundExecutor());

    void execute(std::shared_ptr<const ErrorEventRequest> request,
                 std::shared_ptr<ErrorEventDelegate> callback) override;

private:
    std::shared_ptr<AnalyticsRepository> analyticsRepository_;
    Executor bgDispatcher_;
};

}  // namespace tazu::core
