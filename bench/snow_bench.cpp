// The snow drift's vertex pass: one physics step of SnowDeform over a 65,536-vertex mesh (the
// pass, its write-back and the normal recompute, in a frame of one physics step) against a bare
// loop over the same vertex array doing the same arithmetic and the same normal recompute
// (goal: ratio at most 2). And 10,000 steps of ploughing with hundreds of vertices pressed each
// step: the plough-particle cap keeps the object count and the memory flat.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include "grid_mesh.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "sceneeffects/common/capped_copies.h"
#include "sceneeffects/snow/SnowDeform.h"
#include "sceneeffects/snow/SnowFootprints.h"
#include "sceneeffects/snow/SnowGlobalControl.h"
#include "shipped_engine.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Vec3;
constexpr float kStep = engine::Time::kFixedDelta;

/// A snow mesh object with its deformation, and the player; the cover is held at `cover`.
sceneeffects::SnowDeform& snowScene(engine::Engine& e, engine::MeshRef mesh, Vec3 at, Vec3 player,
                                    float cover) {
  e.world().clearScene();
  engine::GameObject& snow = e.world().createObject("Snow");
  snow.transform().setPosition(at);
  snow.addComponent<engine::MeshFilter>().setSharedMesh(mesh);
  auto& deform = snow.addComponent<sceneeffects::SnowDeform>();
  e.world().createObject("Player").setTag("Player");
  e.world().find("Player")->transform().setPosition(player);
  // No SnowGlobalControl: the cover and its direction stay as set here.
  auto& s = sceneeffects::SnowGlobalControl::shared();
  s.varAcum = cover;
  s.snowDir = 1;
  s.extTransitionSpeed = 100;
  return deform;
}

void BM_SnowPassVsBareLoop(benchmark::State& state) {
  auto e = benchsupport::shippedEngine();
  const benchsupport::Grid grid;
  auto m = std::make_unique<engine::Mesh>();
  m->setVertices(grid.vertices);
  m->setTriangles(grid.triangles);
  const engine::MeshRef shared = engine::graphics().assets().add(std::move(m));
  const Vec3 at(-12.8f, 0, -12.8f), player(0, 1, 0);
  sceneeffects::SnowDeform& deform = snowScene(*e, shared, at, player, 0.6f);
  deform.riseScale = 1;
  deform.maximumHeight = 0.8f;
  deform.plowDistance = 1.5f;
  deform.plowPower = 10;
  // The walker stands still: every vertex is measured, none is pressed, no particle is made.
  sceneeffects::SnowFootprints::shared().playerVelocity = 0;
  e->frame(kStep);  // starts the component

  const engine::Mesh& own = *deform.gameObject().getComponent<engine::MeshFilter>()->ownMesh();
  // The bare loop's own copy of the same vertices (as the first pass left them) and transform.
  std::vector<Vec3> vertices = own.vertices(), copy(vertices.size()), normals(vertices.size());
  const glm::mat4 world = glm::translate(glm::mat4(1), at);
  const float rise = 1.0f * 1 * kStep * 100 * 0.0005f;
  const float press = 10 * 0.6f * kStep * 0.02f;
  const float walker = sceneeffects::SnowFootprints::shared().playerVelocity;

  Clock::duration model{}, plain{};
  std::size_t inReach = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    e->frame(kStep);
    benchmark::ClobberMemory();
    const auto t1 = Clock::now();
    std::copy(vertices.begin(), vertices.end(), copy.begin());
    const bool plough = walker > 0.1f;
    for (Vec3& v : copy) {
      const Vec3 w(world * glm::vec4(v, 1));
      const float dist = glm::distance(player, w);
      v.y += rise;
      // Counted, so that the compiler cannot drop the distance while nothing is ploughed.
      inReach += dist < 1.5f;
      if (dist < 1.5f && plough) v.y -= press;
    }
    std::copy(copy.begin(), copy.end(), vertices.begin());
    benchsupport::plainNormals(vertices, grid.triangles, normals);
    benchmark::ClobberMemory();
    const auto t2 = Clock::now();
    model += t1 - t0;
    plain += t2 - t1;
  }
  benchmark::DoNotOptimize(normals.data());
  benchmark::DoNotOptimize(inReach);
  // Both rose by the same amount, so both did the same work.
  if (std::fabs(own.vertices()[0].y - vertices[0].y) > 1e-3f)
    state.SkipWithError("the pass and the bare loop disagree");
  const double n = static_cast<double>(state.iterations());
  state.counters["step_us"] = std::chrono::duration<double, std::micro>(model).count() / n;
  state.counters["bare_us"] = std::chrono::duration<double, std::micro>(plain).count() / n;
  state.counters["ratio"] = static_cast<double>(model.count()) / plain.count();
}
BENCHMARK(BM_SnowPassVsBareLoop)->MinTime(1.0)->Unit(benchmark::kMicrosecond);

double residentKb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// The shipped drift and plough puff, the player standing in the middle with the walker at
// 1 m/s, and a plough reach of 3 m: about 440 vertices are pressed every step.
void BM_PloughMemoryOver10000Steps(benchmark::State& state) {
  for (auto _ : state) {
    auto e = benchsupport::shippedEngine();
    std::string err;
    const engine::MeshRef drift = engine::graphics().assets().mesh("snowfield", err);
    if (!drift) throw std::runtime_error(err);
    sceneeffects::SnowDeform& deform = snowScene(*e, drift, Vec3(0), Vec3(0, 1, 0), 0.6f);
    deform.plowDistance = 3;
    deform.plowPower = 0;  // pressed without sinking, so the same vertices stay in reach
    deform.plowParticles = {"snow_plow_puff"};
    sceneeffects::SnowFootprints::shared().playerVelocity = 1;
    double rss1k = 0, objects1k = 0;
    std::size_t objectsMax = 0, waitingMax = 0;
    for (int step = 1; step <= 10000; ++step) {
      e->frame(kStep);
      objectsMax = std::max(objectsMax, e->world().objectCount());
      waitingMax = std::max(waitingMax, e->scheduler().waitingCount());
      if (step == 1000) {
        rss1k = residentKb();
        objects1k = static_cast<double>(e->world().objectCount());
      }
    }
    state.counters["rss_kb_1k"] = rss1k;
    state.counters["rss_kb_10k"] = residentKb();
    state.counters["rss_growth_kb"] = residentKb() - rss1k;
    state.counters["objects_1k"] = objects1k;
    state.counters["objects_10k"] = static_cast<double>(e->world().objectCount());
    state.counters["objects_max"] = static_cast<double>(objectsMax);
    state.counters["routines_max"] = static_cast<double>(waitingMax);
    state.counters["held"] = sceneeffects::cappedCopiesHeld(deform.plowParticles);
    int pressed = 0;
    for (const Vec3& v : drift->vertices()) pressed += glm::distance(v, Vec3(0, 1, 0)) < 3;
    state.counters["pressed_per_step"] = pressed;
    int warnings = 0;
    for (const engine::LogLine& l : e->log().lines())
      if (l.level >= engine::LogLevel::Warning) ++warnings;
    state.counters["warnings"] = warnings;
  }
}
BENCHMARK(BM_PloughMemoryOver10000Steps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
