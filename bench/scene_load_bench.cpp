// Loading a generated scene of 5,000 objects (goal: under 50 ms).

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace {

constexpr int kGroups = 50;
constexpr int kPerGroup = 99;  // 50 groups of 1 + 99: 5,000 objects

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

// A content folder with scenes/big.json and its build list, removed at exit.
struct BigContent {
  std::filesystem::path dir;
  BigContent() {
    dir = std::filesystem::temp_directory_path() / ("engine_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    nlohmann::json objects = nlohmann::json::array();
    for (int g = 0; g < kGroups; ++g) {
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
      objects.push_back({{"name", group}, {"children", children}});
    }
    std::ofstream(dir / "scenes/big.json") << nlohmann::json{{"objects", objects}}.dump();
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

// From the file: read, parse, check, build and wake.
void BM_LoadSceneFromFile(benchmark::State& state) {
  BigContent content;
  for (auto _ : state) {
    state.PauseTiming();
    auto e = makeEngine(content);
    if (!e) {
      state.SkipWithError("engine");
      break;
    }
    std::vector<engine::LoadError> errors;
    state.ResumeTiming();
    if (!e->scenes().loadNow("big", 0, errors)) state.SkipWithError("load refused");
    state.PauseTiming();
    if (e->world().objectCount() != kGroups * (kPerGroup + 1)) state.SkipWithError("count");
    e.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadSceneFromFile)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// Reloading the checked scene over itself: the old 5,000 go, the new 5,000 come.
void BM_ReloadScene(benchmark::State& state) {
  BigContent content;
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
