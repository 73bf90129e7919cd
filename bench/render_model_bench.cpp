// The render model's hot paths against plain code doing the same work, interleaved in one run:
// a 512 x 512 texture rectangle read and written back against memcpy of the same bytes
// (goal: ratio at most 1.5), and 65,536 vertices written back with new normals against a plain
// loop over the same arrays (goal: ratio at most 2).

#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "grid_mesh.h"
#include "platform/core/engine.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "ratio_counters.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Color32;
using engine::Vec3;

void report(benchmark::State& state, Clock::duration model, Clock::duration plain) {
  benchsupport::reportRatio(state, model, plain, "model", "plain");
}

void BM_TextureRectVsMemcpy(benchmark::State& state) {
  constexpr int kSide = 512;
  constexpr std::size_t kPixels = std::size_t{kSide} * kSide;
  engine::Engine e;
  // The rectangle sits inside a larger texture, so rows are not contiguous.
  engine::Texture texture(1024, 1024, Color32{10, 20, 30, 255});
  std::vector<Color32> buffer(kPixels);
  std::vector<Color32> plainImage(kPixels, Color32{10, 20, 30, 255}), plainBuffer(kPixels);
  const engine::RectInt rect{256, 256, kSide, kSide};

  Clock::duration model{}, plain{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    texture.getPixels32(rect, buffer);
    buffer[kPixels / 2].r ^= 1;
    texture.setPixels32(rect, buffer);
    benchmark::ClobberMemory();
    const auto t1 = Clock::now();
    std::memcpy(plainBuffer.data(), plainImage.data(), kPixels * sizeof(Color32));
    plainBuffer[kPixels / 2].r ^= 1;
    std::memcpy(plainImage.data(), plainBuffer.data(), kPixels * sizeof(Color32));
    benchmark::ClobberMemory();
    const auto t2 = Clock::now();
    model += t1 - t0;
    plain += t2 - t1;
  }
  report(state, model, plain);
}
BENCHMARK(BM_TextureRectVsMemcpy)->MinTime(1.0)->Unit(benchmark::kMicrosecond);

void BM_MeshWriteBackVsPlainLoop(benchmark::State& state) {
  engine::Engine e;
  const benchsupport::Grid grid;
  engine::Mesh mesh;
  mesh.setVertices(grid.vertices);
  mesh.setTriangles(grid.triangles);
  std::vector<Vec3> vertices = grid.vertices;  // the pass's copy, changed each time
  std::vector<Vec3> plainVertices(vertices.size()), plainNormals(vertices.size());

  Clock::duration model{}, plain{};
  float rise = 0;
  for (auto _ : state) {
    rise += 0.001f;
    for (std::size_t i = 0; i < vertices.size(); i += 97) vertices[i].y = rise;
    const auto t0 = Clock::now();
    mesh.setVertices(vertices);
    mesh.recalculateNormals();
    benchmark::ClobberMemory();
    const auto t1 = Clock::now();
    std::copy(vertices.begin(), vertices.end(), plainVertices.begin());
    benchsupport::plainNormals(plainVertices, grid.triangles, plainNormals);
    benchmark::ClobberMemory();
    const auto t2 = Clock::now();
    model += t1 - t0;
    plain += t2 - t1;
  }
  benchmark::DoNotOptimize(plainNormals.data());
  report(state, model, plain);
}
BENCHMARK(BM_MeshWriteBackVsPlainLoop)->MinTime(1.0)->Unit(benchmark::kMicrosecond);

}  // namespace
