// Find by name (present or absent) and by tag among 10,000 objects (goal: under 100 ns each).

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_stats.h"
#include "platform/core/engine.h"

namespace {

constexpr int kObjects = 10000;
constexpr int kTags = 50;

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

// Looks up keys[i] for i striding through them, so each look-up misses the previous one's
// cache lines.
template <class Find>
void lookups(benchmark::State& state, const std::vector<std::string>& keys, std::size_t stride,
             Find find) {
  std::size_t i = 0;
  for (auto _ : state) {
    i = (i + stride) % keys.size();
    benchmark::DoNotOptimize(find(keys[i]));
  }
}

void BM_FindByName(benchmark::State& state) {
  Populated p;
  lookups(state, p.names, 7919, [&](const std::string& n) { return p.e.world().find(n); });
}
BENCHMARK(BM_FindByName)->Apply(bench::repeated);

// A name that no object has: the index answers without a walk.
void BM_FindAbsentName(benchmark::State& state) {
  Populated p;
  lookups(state, p.absent, 17, [&](const std::string& n) { return p.e.world().find(n); });
}
BENCHMARK(BM_FindAbsentName)->Apply(bench::repeated);

void BM_FindByTag(benchmark::State& state) {
  Populated p;
  lookups(state, p.tags, 17, [&](const std::string& t) { return p.e.world().findWithTag(t); });
}
BENCHMARK(BM_FindByTag)->Apply(bench::repeated);

}  // namespace
