/*
 * Reads a fixture file into a string from the directory that ZELVO_BENCH_DATA_DIR names at build
 * time.
 */
#include "bench/BenchData.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

namespace tazu::core::bench {

std::string loadBenchData(std::string_view fileName) {
    const std::string path = std::string(ZELVO_BENCH_DATA_DIR) + "/" + std::string(fileName);
    // Binary mode keeps line endings as stored, so sizes match across platforms.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read benchmark data " << path << "\n";
        std::abort();
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace tazu::core::bench
