#pragma once
// Counts heap allocations made through operator new in this test binary.

#include <cstddef>

namespace tweentest {

/// Allocations made so far.
std::size_t allocationCount();

}  // namespace tweentest
