#pragma once

#include <cstddef>
#include <string>

namespace tazu::core {

// Why a JSON text could not be read. `message` is complete on its own (what went wrong, the
// record key it happened in, the byte offset and the path); it never quotes input values,
// because bodies carry card data and session ids.
struct JsonError {
    std::string message;
    std::size_t offset = 0;  // byte offset in the text where reading stopped
    std::string path;        // "$.payment.account.id", "$[3]"; "$" for the whole text
};

}  // namespace tazu::core
