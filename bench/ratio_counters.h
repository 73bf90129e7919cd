#pragma once
// The counters of a benchmark that times a subject against a baseline in one run.

#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

namespace benchsupport {

/// Writes "<subject>_us" and "<baseline>_us" (microseconds an iteration) and their "ratio".
inline void reportRatio(benchmark::State& state, std::chrono::steady_clock::duration subject,
                        std::chrono::steady_clock::duration baseline,
                        const std::string& subjectName, const std::string& baselineName) {
  const double n = static_cast<double>(state.iterations());
  state.counters[subjectName + "_us"] =
      std::chrono::duration<double, std::micro>(subject).count() / n;
  state.counters[baselineName + "_us"] =
      std::chrono::duration<double, std::micro>(baseline).count() / n;
  state.counters["ratio"] = static_cast<double>(subject.count()) / baseline.count();
}

}  // namespace benchsupport
