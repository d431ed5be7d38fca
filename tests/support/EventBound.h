#pragma once

namespace zelvo::test {

// How long a test waits for something it expects: far beyond what any machine takes, however
// slow or busy (a page's first load in the sanitizer build on two shared cores takes seconds), so
// that only a fault runs into it.
constexpr int kEventBoundMs = 180'000;

}  // namespace zelvo::test
