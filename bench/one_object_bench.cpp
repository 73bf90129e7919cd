// Many colliders on one object: the cost per collider of taking them into the physics world,
// giving the body its compound shape and dropping them again, at 250 and at 1,000 colliders in
// one run. A ratio near 1 says the work is linear in their number.

#include <chrono>

#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/physics/install.h"
#include "platform/physics/physics.h"

namespace {

using Clock = std::chrono::steady_clock;

// Seconds to add `n` box colliders and a body to one object, step once, and destroy them.
double addStepDrop(int n) {
  engine::Engine e;
  engine::installPhysics(e);
  auto* physics = e.module<engine::PhysicsModule>();
  engine::GameObject& o = e.world().createObject("crate");
  const auto t0 = Clock::now();
  for (int i = 0; i < n; ++i) o.addComponent<engine::BoxCollider>();
  o.addComponent<engine::Rigidbody>();
  physics->physicsStep(0.02f);
  std::vector<engine::Component*> all(o.components());
  for (engine::Component* c : all) e.world().destroy(*c);
  e.frame(0.0f);
  physics->physicsStep(0.02f);
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

void collidersOnOneObject(benchmark::State& state) {
  double small = 0;
  double large = 0;
  for (auto _ : state) {
    small += addStepDrop(250);
    large += addStepDrop(1000);
    state.SetIterationTime(addStepDrop(1000));
  }
  state.counters["us_per_collider_250"] = small / state.iterations() / 250 * 1e6;
  state.counters["us_per_collider_1000"] = large / state.iterations() / 1000 * 1e6;
  state.counters["ratio"] = small > 0 ? (large / 1000) / (small / 250) : 0;
}
BENCHMARK(collidersOnOneObject)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
