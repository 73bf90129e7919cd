// 10,000 running move tweens advanced by one frame, against a plain loop that computes the
// same eased positions and writes them to as many objects of its own.

#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/packages/tween/install.h"
#include "platform/packages/tween/tween.h"
#include "platform/packages/tween/tween_module.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::EaseType;
using engine::Vec3;

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLongTime = 1e6f;  // no tween ends while measured

Vec3 targetOf(int i) {
  return Vec3(static_cast<float>(i % 97), static_cast<float>(i % 13), static_cast<float>(i));
}

// Interleaves the package's advance and the plain loop so both see the same machine state;
// the ratio of their totals is the figure to watch (goal: at most 2).
void BM_TweenAdvanceVsPlainLoop(benchmark::State& state) {
  const auto ease = static_cast<EaseType>(state.range(0));
  engine::Engine e;
  engine::installTween(e);
  auto& module = *e.module<engine::TweenModule>();
  for (int i = 0; i < kTweens; ++i) {
    const Vec3 to = targetOf(i);
    engine::tween::moveTo(e.world().createObject("tweened"), engine::TweenArgs()
                                                                 .set("x", to.x)
                                                                 .set("y", to.y)
                                                                 .set("z", to.z)
                                                                 .set("time", kLongTime)
                                                                 .set("easetype", ease));
  }
  // The baseline: the same curve and the same transform writes, from plain arrays.
  struct Motion {
    engine::GameObject* obj;
    Vec3 from, to;
    double elapsed;
    float duration;
  };
  std::vector<Motion> plain;
  plain.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i)
    plain.push_back({&e.world().createObject("plain"), Vec3(0, 0, 0), targetOf(i), 0, kLongTime});
  e.frame(kFrame);  // every tween starts

  Clock::duration tweenTime{}, plainTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    module.advanceTweens(kFrame);
    const auto t1 = Clock::now();
    for (Motion& m : plain) {
      m.elapsed += kFrame;
      const float k = engine::ease(ease, static_cast<float>(m.elapsed / m.duration));
      m.obj->transform().setPosition(m.from * (1 - k) + m.to * k);
    }
    benchmark::ClobberMemory();
    const auto t2 = Clock::now();
    tweenTime += t1 - t0;
    plainTime += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["tween_us"] = std::chrono::duration<double, std::micro>(tweenTime).count() / n;
  state.counters["plain_us"] = std::chrono::duration<double, std::micro>(plainTime).count() / n;
  state.counters["ratio"] = static_cast<double>(tweenTime.count()) / plainTime.count();
}
BENCHMARK(BM_TweenAdvanceVsPlainLoop)
    ->Arg(static_cast<int>(EaseType::Linear))
    ->Arg(static_cast<int>(EaseType::EaseOutExpo))
    ->MinTime(1.0)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
