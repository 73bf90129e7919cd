/*
 * Builds an engine on the fixture content, runs it in fixed steps and looks up objects and
 * timeline events for tests. Construction goes from engine to game setup, build list, level pref
 * and scene, and throws when creating or loading fails, so a finished rig has its scene loaded.
 */
#include "outcomes/support/outcomes_rig.h"

#include <stdexcept>

#include "game_types.h"

namespace outcomestest {

LevelRig::LevelRig(const std::string& scene, int level) {
  engine::EngineConfig config;
  config.contentDir = std::string(TEST_FIXTURE_DIR) + "/fixtures/outcomes";
  std::string error;
  engine_ = engine::Engine::create(config, error);
  if (!engine_) throw std::runtime_error(error);
  setupGame(*engine_);
  if (!engine_->scenes().loadBuildList(error)) throw std::runtime_error(error);
  engine_->prefs().setInt("levelConditions", level);
  std::vector<engine::LoadError> errors;
  if (!engine_->scenes().loadNow(scene, -1, errors))
    throw std::runtime_error("scene " + scene + " refused");
}

void LevelRig::frames(int n) {
  for (int i = 0; i < n; ++i) engine_->frame(1.0f / 60);
}

void LevelRig::seconds(float s) {
  // Adding a half rounds to the nearest frame; without it, a product just under 12 would run 11
  // frames.
  frames(static_cast<int>(s * 60 + 0.5f));
}

engine::GameObject& LevelRig::object(std::string_view path) {
  engine::GameObject* o = engine_->world().findPath(path);
  if (!o) throw std::runtime_error("no object at " + std::string(path));
  return *o;
}

bool LevelRig::exists(std::string_view path) const {
  return engine_->world().findPath(path) != nullptr;
}

int LevelRig::events(std::string_view kind, std::string_view needle) const {
  int n = 0;
  for (const engine::TimelineEvent& e : engine_->timeline().events())
    if (e.kind == kind && e.text.find(needle) != std::string::npos) ++n;
  return n;
}

}  // namespace outcomestest
