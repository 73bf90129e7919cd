// The sky's frame step in the estimate mode, with 1,000 and with 10,000 clouds, against a bare
// loop that moves the same cloud objects by the same wind and writes the same light, material
// and ambient values, interleaved in one run (goal: ratio at most 2). The sampling mode's frame
// against a bare sampling program needs a backend that draws; it is not measured here.

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "sceneeffects/sky/VisSky.h"
#include "sceneeffects/sky/sky_rules.h"
#include "shipped_engine.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Color;
using engine::Vec3;

// Loads `scene` from the bench content and runs one frame, so that the cloud copies exist before a
// Bare collects them. A refused load throws with the scene name only; the entries in `problems`
// are dropped.
std::unique_ptr<engine::Engine> skyEngine(const std::string& scene) {
  auto e = benchsupport::gameEngine(SKY_BENCH_CONTENT_DIR);
  std::vector<engine::LoadError> problems;
  if (!e->scenes().loadNow(scene, -1, problems)) throw std::runtime_error("cannot load " + scene);
  e->frame(1.0f / 60);  // start: the copies are made
  return e;
}

// Reaches a component's field through its type description, by the name it was registered under.
// The cast from the untyped address is unchecked, so T must be exactly the field's declared type
// and `name` must be registered. The reference points into the component itself; a caller that
// wants its own values must copy.
template <class T>
T& registered(engine::Component& c, const char* name) {
  return *static_cast<T*>(c.type().field(name)->address(c));
}

// What the bare loop touches: the same cloud objects and the same lights and materials.
struct Bare {
  // Own copies of the field coordinates, so that the bare loop advances its clouds without
  // changing the component's arrays. The transforms below are the component's own, and both sides
  // write to them.
  std::vector<float> x, y, z;
  std::vector<engine::Transform*> clouds;
  engine::Light* sun = nullptr;
  engine::Light* moon = nullptr;
  engine::Material* flare = nullptr;
  engine::Transform* flareTransform = nullptr;
  engine::Material* dome = nullptr;
  engine::Material* cloud = nullptr;
  engine::Material* contrail = nullptr;
  engine::Material* moonPlane = nullptr;
  engine::Material* stars = nullptr;

  // Gathers all pointers up front, so no path or component lookup falls into the timed part. They
  // are not owned: the engine and the loaded scene must outlive this object. Each path must exist
  // in the scene, as no lookup is checked.
  Bare(engine::Engine& e, sceneeffects::VisSky& sky) {
    for (const engine::ObjectRef& o : registered<std::vector<engine::ObjectRef>>(sky, "clouds_obj"))
      clouds.push_back(&o->transform());
    x = registered<std::vector<float>>(sky, "clouds_xpos");
    y = registered<std::vector<float>>(sky, "clouds_ypos");
    z = registered<std::vector<float>>(sky, "clouds_zpos");
    engine::World& w = e.world();
    sun = w.findPath("/Sky/Sun/SunLight")->getComponent<engine::Light>();
    moon = w.findPath("/Sky/Moon/MoonPlane/MoonLight")->getComponent<engine::Light>();
    auto own = [&](const char* path) {
      return w.findPath(path)->getComponent<engine::Renderer>()->material().get();
    };
    // Takes sharedMaterial() where own() takes material(), so frame() makes one colour write per
    // shared material instead of one per cloud or star.
    auto shared = [&](const char* path) {
      return w.findPath(path)->getComponent<engine::Renderer>()->sharedMaterial().get();
    };
    flare = own("/Sky/Sun/SunLight/SunFlare");
    flareTransform = &w.findPath("/Sky/Sun/SunLight/SunFlare")->transform();
    dome = own("/Sky/Skydome");
    moonPlane = own("/Sky/Moon/MoonPlane");
    cloud = shared("/Sky/Clouds/cloud_01");
    contrail = shared("/Sky/Clouds/contrail");
    stars = shared("/Sky/Stars/star_01");
  }

  void frame(float dt, float windX, float windZ) {
    for (std::size_t i = 0; i < clouds.size(); ++i) {
      x[i] = sceneeffects::wrapField(x[i] + windX * dt);
      z[i] = sceneeffects::wrapField(z[i] + windZ * dt);
      // Field coordinates are moved by 7500 to centre the field on the origin: x = 7600 is placed
      // at 100. The height is used as it stands.
      clouds[i]->setPosition(Vec3(x[i] - 7500, y[i], z[i] - 7500));
    }
    const Color sky(0.83f, 0.95f, 1, 1);
    sun->intensity = 1.1f;
    sun->setEnabled(true);
    sun->shadowStrength = 0.86f;
    sun->color = Color(0.98f, 0.97f, 0.87f, 1);
    flare->setColor("_TintColor", Color(0.98f, 0.97f, 0.87f, 0.36f));
    flareTransform->setLocalScale(Vec3(1500));
    dome->setColor("_Color", sky);
    cloud->setColor("_TintColor", Color(sky.x, sky.y, sky.z, 0.25f));
    // The factor scales the whole colour, so alpha drops from 0.25 to 0.0625 together with the
    // red, green and blue.
    contrail->setColor("_TintColor", 0.25f * Color(sky.x, sky.y, sky.z, 0.25f));
    engine::graphics().settings().setAmbientLight(Color(0.16f, 0.16f, 0.2f, 1));
    // At noon the moon and stars are invisible, but their values are still written, to keep the
    // number of writes comparable.
    moon->intensity = 0;
    moon->shadowStrength = 0;
    moonPlane->setColor("_TintColor", Color(0.8f, 0.8f, 0.8f, 0));
    stars->setColor("_TintColor", Color(1, 1, 1, 0));
    moon->setEnabled(false);
  }
};

void BM_SkyFrameEstimateVsBareLoop(benchmark::State& state) {
  const auto clouds = state.range(0);
  auto e = skyEngine("sky_estimate_" + std::to_string(clouds));
  auto& sky = *e->world().findPath("/Sky")->getComponent<sceneeffects::VisSky>();
  // Stopping the clock at 12 keeps the sky at the hour that the constants in Bare::frame() stand
  // for.
  sky.time_speed = 0;
  sky.time_hour = 12;
  Bare bare(*e, sky);
  // Both sides must move the same number of clouds, or the ratio would compare different work.
  if (bare.clouds.size() != static_cast<std::size_t>(clouds)) throw std::runtime_error("clouds");
  // Read once: the loop calls update() directly and never runs an engine frame, so the step stays
  // the one left by skyEngine().
  const float dt = e->time().deltaTime();

  Clock::duration model{}, plain{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    sky.update();
    // Makes the compiler treat the writes as observed, so they are neither dropped nor moved past
    // the clock reading that follows.
    benchmark::ClobberMemory();
    const auto t1 = Clock::now();
    // The wind is read from the component after its update, so both sides use the same speeds.
    bare.frame(dt, sky.wind_xspeed, sky.wind_zspeed);
    benchmark::ClobberMemory();
    const auto t2 = Clock::now();
    model += t1 - t0;
    plain += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["sky_us"] = std::chrono::duration<double, std::micro>(model).count() / n;
  state.counters["bare_us"] = std::chrono::duration<double, std::micro>(plain).count() / n;
  // A ratio of the two totals, not a mean of ratios per iteration: totals of 30 ms and 20 ms give
  // 1.5.
  state.counters["ratio"] = static_cast<double>(model.count()) / plain.count();
}
// Each argument needs a scene named after it, such as sky_estimate_1000, holding exactly that many
// clouds.
BENCHMARK(BM_SkyFrameEstimateVsBareLoop)
    ->Arg(1000)
    ->Arg(10000)
    ->MinTime(1.0)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
