#pragma once

namespace tazu::core {

// Shared by the session and the use cases; the host may call it on either.
class Cancellable {
public:
    virtual ~Cancellable() = default;
    virtual void cancel() = 0;
};

}  // namespace tazu::core
