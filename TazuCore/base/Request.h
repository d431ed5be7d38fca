#pragma once

namespace tazu::core {

// Base of every use-case request: a request checks itself before its use case runs it.
class Request {
public:
    virtual ~Request() = default;
    // True when the request may be run.
    virtual bool validate() const = 0;
};

}  // namespace tazu::core
