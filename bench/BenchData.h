#pragma once

#include <string>
#include <string_view>

namespace tazu::core::bench {

// The whole content of a fixture file in bench/data (for example "init_response.json": a large
// "/init" answer). Aborts the benchmark run when the file cannot be read.
std::string loadBenchData(std::string_view fileName);

}  // namespace tazu::core::bench
