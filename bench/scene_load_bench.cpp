// Loading generated scenes of groups of 100 objects, each unit referring to its group by an
// absolute path: 5,000 objects (goal: under 50 ms), and 50,000 against 5,000 timed in turn in
// one run, whose ratio shows whether a load grows linearly (goal: at most 10.5).

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "bench_stats.h"
#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace {

constexpr int kPerGroup = 99;  // a group is 1 + 99 objects
constexpr int kSmallGroups = 50;
constexpr int kLargeGroups = 500;

class Drifter : public engine::Component {
 public:
  float speed = 1;
  engine::Vec3 heading{0, 0, 1};
  engine::ObjectRef leader;
  void update() override {}
  static void describe(engine::TypeBuilder<Drifter>& t) {
    t.name("Drifter")
        .field("speed", &Drifter::speed)
        .field("heading", &Drifter::heading)
        .field("leader", &Drifter::leader);
  }
};

// A content folder with scenes/big.json of `groups` groups and its build list, removed at exit.
struct BigContent {
  std::filesystem::path dir;
  int objects;
  explicit BigContent(int groups) : objects(groups * (kPerGroup + 1)) {
    dir = std::filesystem::temp_directory_path() /
          ("engine_bench_" + std::to_string(::getpid()) + "_" + std::to_string(groups));
    std::filesystem::create_directories(dir / "scenes");
    nlohmann::json roots = nlohmann::json::array();
    for (int g = 0; g < groups; ++g) {
      const std::string group = "group_" + std::to_string(g);
      nlohmann::json children = nlohmann::json::array();
      for (int i = 0; i < kPerGroup; ++i)
        children.push_back({{"name", "unit_" + std::to_string(i)},
                            {"tag", i % 2 ? "Odd" : "Even"},
                            {"position", {i, 0, g}},
                            {"rotation", {0, i * 3.6, 0}},
                            {"components",
                             {{{"type", "Drifter"},
                               {"speed", 0.5 + i},
                               {"heading", {1, 0, 0}},
                               {"leader", "/" + group}}}}});
      roots.push_back({{"name", group}, {"children", children}});
    }
    std::ofstream(dir / "scenes/big.json") << nlohmann::json{{"objects", roots}}.dump();
    std::ofstream(dir / "scenes/build.json") << R"({"scenes": ["big"]})";
  }
  ~BigContent() { std::filesystem::remove_all(dir); }
};

std::unique_ptr<engine::Engine> makeEngine(const BigContent& content) {
  engine::EngineConfig config;
  config.contentDir = content.dir.string();
  std::string error;
  auto e = engine::Engine::create(config, error);
  if (!e || !e->scenes().loadBuildList(error)) return nullptr;
  e->types().add<Drifter>();
  return e;
}

using Clock = std::chrono::steady_clock;

// One load from the file into a fresh engine (read, parse, check, build and wake); the
// engine's set-up and tear-down are not timed. Negative on failure.
double loadSeconds(const BigContent& content) {
  auto e = makeEngine(content);
  if (!e) return -1;
  std::vector<engine::LoadError> errors;
  const auto t0 = Clock::now();
  const bool loaded = e->scenes().loadNow("big", 0, errors);
  const auto t1 = Clock::now();
  if (!loaded || e->world().objectCount() != static_cast<std::size_t>(content.objects)) return -1;
  return std::chrono::duration<double>(t1 - t0).count();
}

void BM_LoadSceneFromFile(benchmark::State& state) {
  BigContent content(kSmallGroups);
  for (auto _ : state) {
    const double s = loadSeconds(content);
    if (s < 0) {
      state.SkipWithError("load refused");
      break;
    }
    state.SetIterationTime(s);
  }
}
BENCHMARK(BM_LoadSceneFromFile)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

// The large scene and the small one loaded in turn, so both see the same machine state.
void BM_LoadTenTimesLarger(benchmark::State& state) {
  BigContent small(kSmallGroups), large(kLargeGroups);
  double smallTotal = 0, largeTotal = 0;
  for (auto _ : state) {
    const double s = loadSeconds(small);
    const double l = loadSeconds(large);
    if (s < 0 || l < 0) {
      state.SkipWithError("load refused");
      break;
    }
    smallTotal += s;
    largeTotal += l;
    state.SetIterationTime(s + l);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["small_ms"] = 1e3 * smallTotal / n;
  state.counters["large_ms"] = 1e3 * largeTotal / n;
  state.counters["ratio"] = largeTotal / smallTotal;
}
BENCHMARK(BM_LoadTenTimesLarger)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->Apply(bench::repeated);

// Reloading the checked scene over itself: the old 5,000 go, the new 5,000 come.
void BM_ReloadScene(benchmark::State& state) {
  BigContent content(kSmallGroups);
  auto e = makeEngine(content);
  std::vector<engine::LoadError> errors;
  if (!e || !e->scenes().loadNow("big", 0, errors)) {
    state.SkipWithError("load refused");
    return;
  }
  for (auto _ : state) {
    e->scenes().load("big");
    e->frame(1.0f / 60);
  }
}
BENCHMARK(BM_ReloadScene)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace
