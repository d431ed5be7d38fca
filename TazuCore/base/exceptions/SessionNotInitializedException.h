#pragma once

#include "TazuCore/base/exceptions/Throwable.h"

namespace tazu::core {

// No session id is known: "/init" has not stored one, or its answer carried none.
class SessionNotInitializedException : public Throwable {
public:
    SessionNotInitializedException();
    std::string_view simpleName() const override { return "SessionNotInitializedException"; }
};

}  // namespace tazu::core
