#include "ui/support/ui_rig.h"

#include <gtest/gtest.h>

#include "toys/game_with_toys.h"

namespace uitest {

std::string fixtureDir() {
  return std::string(TEST_FIXTURE_DIR) + "/fixtures/ui";
}

std::unique_ptr<engine::Engine> panelEngine() {
  engine::EngineConfig config;
  config.contentDir = fixtureDir();
  std::string error;
  auto e = engine::Engine::create(config, error);
  EXPECT_TRUE(e) << error;
  if (!e) return e;
  toys::setupGameWithToys(*e);
  EXPECT_TRUE(e->scenes().loadBuildList(error)) << error;
  std::vector<engine::LoadError> errors;
  EXPECT_TRUE(e->scenes().loadNow("ui_panel", 0, errors))
      << (errors.empty() ? "" : errors.front().text());
  frames(*e, 1);
  return e;
}

void frames(engine::Engine& e, int n) {
  for (int i = 0; i < n; ++i) e.frame(1.0f / 60);
}

bool warned(engine::Engine& e, const std::string& needle) {
  for (const auto& l : e.log().lines())
    if (l.level != engine::LogLevel::Info && l.text.find(needle) != std::string::npos) return true;
  return false;
}

}  // namespace uitest
