#pragma once

// The SDK is built with every symbol hidden; what a host may call is marked with this.
#define ZELVO_EXPORT __attribute__((visibility("default")))
