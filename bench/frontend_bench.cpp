// A frame of the main menu's loading phase held still by the exit dialog (time scale 0), which
// starts a timed step every frame, after 10,000 frozen frames against after 10: the ratio
// should be 1 within noise. For contrast, the same with a step that runs a routine, whose
// waiting routines pile up one a frame.

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "shipped_engine.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;

void frames(engine::Engine& e, long n) {
  for (long i = 0; i < n; ++i) e.frame(kFrame);
}

// The main menu in its loading phase, the back key held for one frame: the exit dialog holds
// the time scale at 0 from then on.
std::unique_ptr<engine::Engine> frozenMenu(long frozenFrames) {
  auto e = benchsupport::shippedEngine();
  std::vector<engine::LoadError> errors;
  if (!e->scenes().loadNow("main_scene", 4, errors)) throw std::runtime_error("main_scene refused");
  frames(*e, 30);
  engine::input().setKey("back", true);
  frames(*e, 1);
  engine::input().setKey("back", false);
  frames(*e, frozenFrames);
  if (e->time().timeScale() != 0) throw std::runtime_error("the exit dialog did not freeze time");
  return e;
}

// A step started every frame that waits in a routine, as a loading phase written with one.
class RoutineLoader : public engine::Component {
 public:
  void update() override { startStep("nextmovment", 3.5f); }
  engine::Routine nextmovment(float seconds) { co_await engine::WaitSeconds{seconds}; }
  static void describe(engine::TypeBuilder<RoutineLoader>& t) {
    t.name("RoutineLoader").timedStep("nextmovment", &RoutineLoader::nextmovment);
  }
};

std::unique_ptr<engine::Engine> frozenRoutines(long frozenFrames) {
  auto e = benchsupport::shippedEngine();
  e->world().createObject("loader").addComponent<RoutineLoader>();
  e->time().setTimeScale(0);
  frames(*e, frozenFrames);
  return e;
}

// One frame of each engine in turn, so that both run under the same machine load.
template <class Make>
void compareFrozen(benchmark::State& state, Make make) {
  auto shortFreeze = make(10);
  auto longFreeze = make(10000);
  Clock::duration shortTotal{};
  Clock::duration longTotal{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    shortFreeze->frame(kFrame);
    auto t1 = Clock::now();
    longFreeze->frame(kFrame);
    auto t2 = Clock::now();
    shortTotal += t1 - t0;
    longTotal += t2 - t1;
  }
  const auto n = static_cast<double>(state.iterations());
  const double shortUs = std::chrono::duration<double, std::micro>(shortTotal).count() / n;
  const double longUs = std::chrono::duration<double, std::micro>(longTotal).count() / n;
  state.counters["frozen10_us"] = shortUs;
  state.counters["frozen10000_us"] = longUs;
  state.counters["ratio"] = longUs / shortUs;
  state.counters["waiting"] = static_cast<double>(longFreeze->scheduler().waitingCount());
}

void BM_FrozenLoadingPhase(benchmark::State& state) {
  compareFrozen(state, frozenMenu);
}
BENCHMARK(BM_FrozenLoadingPhase)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_FrozenRoutineSteps(benchmark::State& state) {
  compareFrozen(state, frozenRoutines);
}
BENCHMARK(BM_FrozenRoutineSteps)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
