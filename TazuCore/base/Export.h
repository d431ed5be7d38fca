#pragma once

// The SDK's shared library hides every symbol; core types that the public API hands to hosts
// are marked with this.
#define TAZU_EXPORT __attribute__((visibility("default")))
