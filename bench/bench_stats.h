#pragma once
// Statistics over a benchmark's repetitions beyond the library's mean, median and spread.

#include <algorithm>
#include <vector>

namespace bench {

/// The smallest of the repetitions: the run least disturbed by the rest of the machine.
inline double minimum(const std::vector<double>& v) {
  return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
}

}  // namespace bench
