// RealReflection refreshing all six faces of a 128 x 128 cube map in the shipped stormy scene,
// against six bare renders of the same scene by the same camera into the same cube map,
// interleaved in one run (goal: ratio at most 1.5). It measures drawing, so it needs a backend
// that draws geometry: with the clear-only backend it reports that it cannot run.

#include <chrono>
#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"
#include "sceneeffects/storm/RealReflection.h"
#include "shipped_engine.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_RealReflectionSixFacesVsBareRenders(benchmark::State& state) {
  auto e = benchsupport::shippedEngine();
  if (std::string why; !engine::graphics().drawsPixels(why)) {
    state.SkipWithError(("needs OpenGL: " + why).c_str());
    return;
  }
  std::vector<engine::LoadError> errors;
  if (!e->scenes().loadNow("storm", 11, errors)) throw std::runtime_error("storm refused");
  e->frame(1.0f / 60);
  engine::GameObject* orb = e->world().findPath("/Orb");
  auto* reflection = orb ? orb->getComponent<sceneeffects::RealReflection>() : nullptr;
  if (!reflection || !reflection->cam || !reflection->rtex || reflection->rtex->width() != 128)
    throw std::runtime_error("the storm's orb has no 128 x 128 reflection");
  engine::Camera& camera = *reflection->cam;
  const engine::RenderTextureRef cube = reflection->rtex;

  Clock::duration component{}, bare{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    reflection->UpdateCubemap(engine::kAllCubeFaces);
    const auto t1 = Clock::now();
    for (int face = 0; face < 6; ++face) camera.renderToCubemap(cube, 1 << face);
    const auto t2 = Clock::now();
    component += t1 - t0;
    bare += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["component_us"] = std::chrono::duration<double, std::micro>(component).count() / n;
  state.counters["bare_us"] = std::chrono::duration<double, std::micro>(bare).count() / n;
  state.counters["ratio"] = static_cast<double>(component.count()) / bare.count();
}
BENCHMARK(BM_RealReflectionSixFacesVsBareRenders)->MinTime(1.0)->Unit(benchmark::kMicrosecond);

}  // namespace
