// Counting allocations: each benchmark program replaces the global operator new with one that
// counts every allocation made in the process (the host libraries and the plug-ins included).
#pragma once

#include <cstdint>

// The number of allocations made so far.
uint64_t allocations();
