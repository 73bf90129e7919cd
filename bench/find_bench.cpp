// Find by name (present or absent) and by tag among 10,000 objects (goal: under 100 ns each).

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_stats.h"
#include "platform/core/engine.h"

namespace {

constexpr int kObjects = 10000;
constexpr int kTags = 50;

void repeated(benchmark::internal::Benchmark* b) {
  b->Repetitions(5)->ComputeStatistics("min", bench::minimum)->ReportAggregatesOnly(true);
}

struct Populated {
  engine::Engine e;
  std::vector<std::string> names, tags, absent;
  Populated() {
    for (int i = 0; i < kTags; ++i) {
      tags.push_back("tag_" + std::to_string(i));
      absent.push_back("missing_" + std::to_string(i));
    }
    for (int i = 0; i < kObjects; ++i) {
      names.push_back("object_" + std::to_string(i));
      engine::GameObject& o = e.world().createObject(names.back());
      o.setTag(tags[i % kTags]);
      // Every tenth object of each tag is inactive, the first of each tag among them, so a
      // find by tag skips one before it finds an active one.
      if ((i / kTags) % 10 == 0) o.setActive(false);
    }
  }
};

void BM_FindByName(benchmark::State& state) {
  Populated p;
  std::size_t i = 0;
  for (auto _ : state) {
    // A stride through the names so each look-up misses the previous one's cache lines.
    i = (i + 7919) % p.names.size();
    benchmark::DoNotOptimize(p.e.world().find(p.names[i]));
  }
}
BENCHMARK(BM_FindByName)->Apply(repeated);

// A name that no object has: the index answers without a walk.
void BM_FindAbsentName(benchmark::State& state) {
  Populated p;
  std::size_t i = 0;
  for (auto _ : state) {
    i = (i + 17) % p.absent.size();
    benchmark::DoNotOptimize(p.e.world().find(p.absent[i]));
  }
}
BENCHMARK(BM_FindAbsentName)->Apply(repeated);

void BM_FindByTag(benchmark::State& state) {
  Populated p;
  std::size_t i = 0;
  for (auto _ : state) {
    i = (i + 17) % p.tags.size();
    benchmark::DoNotOptimize(p.e.world().findWithTag(p.tags[i]));
  }
}
BENCHMARK(BM_FindByTag)->Apply(repeated);

}  // namespace
