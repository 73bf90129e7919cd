// One committed preference write on a real file; the median over repetitions is the figure.

#include <unistd.h>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/services/prefs_store.h"

namespace {

void BM_PrefsCommittedWrite(benchmark::State& state) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("engine_bench_prefs_" + std::to_string(::getpid()) + ".sqlite");
  std::string error;
  {
    auto store = engine::PrefsStore::open(file.string(), {}, error);
    if (!store) {
      state.SkipWithError(error.c_str());
      return;
    }
    int i = 0;
    for (auto _ : state) store->setInt("score", ++i);
  }
  for (const char* suffix : {"", "-journal", "-wal", "-shm"})
    std::filesystem::remove(file.string() + suffix);
}
BENCHMARK(BM_PrefsCommittedWrite)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
