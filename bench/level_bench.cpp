// One frame of the shipped level scene in play: level 1 with the car driving a circle, level 2
// on foot turning among its crates, and level 2's target container grown to 10, 100 and 1,000
// crates (the cost should grow linearly). The figure is the absolute time, frame_us; goal for
// the shipped levels: under 0.5 ms a frame. There is no ratio: the engine runs one scene at a
// time, so an empty frame could only be timed apart from the level frames, not beside them.

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "bench_stats.h"
#include "levelplay/controller/gamecntroler.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/packages/touchcontrols/touch_controls.h"
#include "platform/ui/pointer_events.h"
#include "shipped_engine.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;

using benchsupport::at;
using benchsupport::frames;
using benchsupport::startLevel;

template <class Setup>
void timeFrames(benchmark::State& state, Setup setup) {
  auto e = benchsupport::shippedEngine();
  setup(*e);
  frames(*e, 120);
  Clock::duration total{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    e->frame(kFrame);
    total += Clock::now() - t0;
  }
  const double us = std::chrono::duration<double, std::micro>(total).count() /
                    static_cast<double>(state.iterations());
  state.counters["frame_us"] = us;
}

// Level 1: accelerator held and the wheel a quarter turn to the right, so the car drives a
// circle through the gate trigger for as long as the benchmark runs.
void BM_Level1Driving(benchmark::State& state) {
  timeFrames(state, [](engine::Engine& e) {
    startLevel(e, 1);
    engine::touchControls().setButton("Accelerate", true);
    engine::GameObject& wheel = at(e, "/levels/level01/controls/wheel");
    engine::dispatchPointer(wheel, engine::EventTriggerType::PointerDown, {engine::Vec2(201, 300)});
    engine::dispatchPointer(wheel, engine::EventTriggerType::Drag, {engine::Vec2(320, 180)});
  });
}
BENCHMARK(BM_Level1Driving)->MinTime(0.5)->Unit(benchmark::kMicrosecond)->Apply(bench::repeated);

// Level 2: the on-foot player turning slowly among its three crates.
void BM_Level2OnFoot(benchmark::State& state) {
  timeFrames(state, [](engine::Engine& e) {
    startLevel(e, 2);
    engine::input().setAxis("Mouse X", 0.05f);
  });
}
BENCHMARK(BM_Level2OnFoot)->MinTime(0.5)->Unit(benchmark::kMicrosecond)->Apply(bench::repeated);

// Level 2 with its container holding N more crates, on a grid on the ground below the roof.
void BM_TargetsInContainer(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  timeFrames(state, [n](engine::Engine& e) {
    startLevel(e, 2);
    engine::GameObject& container = at(e, "/levels/level02/targets");
    const engine::TemplateRef crate{"crate"};
    for (int i = 0; i < n; ++i) {
      const engine::Vec3 p(1000.0f + 3.0f * static_cast<float>(i % 40), 38.0f,
                           1040.0f + 3.0f * static_cast<float>(i / 40));
      e.scenes().instantiate(crate, p, engine::Quat(1, 0, 0, 0), &container);
    }
  });
  state.SetComplexityN(n);
}
BENCHMARK(BM_TargetsInContainer)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Complexity(benchmark::oN)
    ->MinTime(0.5)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
