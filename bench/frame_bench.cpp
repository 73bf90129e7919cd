// One engine frame over 10,000 objects against the same virtual calls in a plain loop.

#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/engine.h"

namespace {

constexpr int kObjects = 10000;

class Trivial : public engine::Component {
 public:
  int ticks = 0;
  void update() override { ++ticks; }
  static void describe(engine::TypeBuilder<Trivial>& t) { t.name("Trivial"); }
};

using Clock = std::chrono::steady_clock;

// Interleaves engine frames and plain loops so both see the same machine state; the
// ratio of their totals is the figure to watch (goal: at most 3).
void BM_FrameVsPlainLoop(benchmark::State& state) {
  engine::Engine e;
  e.types().add<Trivial>();
  for (int i = 0; i < kObjects; ++i) e.world().createObject("o").addComponent<Trivial>();
  // The baseline: the same component class on the heap, called through the same base, with
  // nothing else; the pointers pass through DoNotOptimize so the call stays virtual.
  std::vector<std::unique_ptr<engine::Component>> plain;
  for (int i = 0; i < kObjects; ++i) plain.push_back(std::make_unique<Trivial>());
  e.frame(1.0f / 60);  // starts everything

  Clock::duration engineTime{}, plainTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    e.frame(1.0f / 60);
    const auto t1 = Clock::now();
    for (auto& p : plain) {
      engine::Component* c = p.get();
      benchmark::DoNotOptimize(c);
      c->update();
    }
    benchmark::ClobberMemory();
    const auto t2 = Clock::now();
    engineTime += t1 - t0;
    plainTime += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["frame_us"] = std::chrono::duration<double, std::micro>(engineTime).count() / n;
  state.counters["plain_us"] = std::chrono::duration<double, std::micro>(plainTime).count() / n;
  state.counters["ratio"] = static_cast<double>(engineTime.count()) / plainTime.count();
}
BENCHMARK(BM_FrameVsPlainLoop)->MinTime(1.0)->Unit(benchmark::kMicrosecond);

}  // namespace
