#include "render/support/render_rig.h"

#include <gtest/gtest.h>

#include "game_types.h"

namespace rendertest {

std::string fixtureDir() {
  return std::string(TEST_FIXTURE_DIR) + "/fixtures/render";
}

std::unique_ptr<engine::Engine> fixtureEngine() {
  engine::EngineConfig config;
  config.contentDir = fixtureDir();
  std::string error;
  auto e = engine::Engine::create(config, error);
  EXPECT_TRUE(e) << error;
  if (!e) return e;
  setupGame(*e);
  EXPECT_TRUE(e->scenes().loadBuildList(error)) << error;
  return e;
}

bool load(engine::Engine& e, const std::string& scene, std::string& why) {
  std::vector<engine::LoadError> errors;
  const bool ok = e.scenes().loadNow(scene, -1, errors);
  for (const auto& err : errors) why += err.text() + "\n";
  return ok;
}

std::vector<engine::LoadError> refusal(engine::Engine& e, const std::string& scene) {
  std::vector<engine::LoadError> errors;
  if (e.scenes().content().scene(scene, errors)) return {};
  return errors;
}

void frames(engine::Engine& e, int n) {
  for (int i = 0; i < n; ++i) e.frame(1.0f / 60);
}

std::vector<std::string> recorded(engine::Engine& e, const std::string& kind) {
  std::vector<std::string> out;
  for (const auto& ev : e.timeline().events())
    if (ev.kind == kind) out.push_back(ev.text);
  return out;
}

}  // namespace rendertest
