#include "levelplay/support/level_rig.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "game_types.h"

namespace leveltest {

namespace {

std::unique_ptr<engine::Engine> makeEngine() {
  engine::EngineConfig config;
  config.contentDir = std::string(TEST_FIXTURE_DIR) + "/fixtures/level";
  std::string error;
  auto e = engine::Engine::create(config, error);
  if (!e) throw std::runtime_error(error);
  setupGame(*e);
  if (!e->scenes().loadBuildList(error)) throw std::runtime_error(error);
  return e;
}

}  // namespace

LevelRig::LevelRig(std::optional<int> level, const std::string& scene) : engine_(makeEngine()) {
  if (level) engine_->prefs().setInt("levelConditions", *level);
  std::vector<engine::LoadError> errors;
  if (!engine_->scenes().loadNow(scene, 2, errors))
    fail("cannot load " + scene + (errors.empty() ? "" : ": " + errors.front().text()));
}

void LevelRig::frames(int n) {
  for (int i = 0; i < n; ++i) engine_->frame(1.0f / 60);
}

void LevelRig::wait(float seconds) {
  const double until = engine_->time().realtimeSinceStartup() + seconds - 1e-6;
  while (engine_->time().realtimeSinceStartup() < until) frames(1);
}

engine::GameObject& LevelRig::obj(const std::string& path) {
  engine::GameObject* o = engine_->world().findPath(path);
  if (!o) fail("no object at " + path);
  return *o;
}

std::vector<std::string> LevelRig::logLines() const {
  std::vector<std::string> out;
  for (const auto& l : engine_->log().lines()) out.push_back(l.text);
  return out;
}

bool LevelRig::logged(const std::string& needle) const {
  return engine_->log().contains(needle);
}

void LevelRig::fail(const std::string& what) {
  ADD_FAILURE() << what;
  throw std::runtime_error(what);
}

std::vector<std::string> loadErrors(const std::string& scene) {
  auto e = makeEngine();
  std::vector<engine::LoadError> errors;
  std::vector<std::string> out;
  if (e->scenes().loadNow(scene, -1, errors)) return out;
  for (const auto& err : errors)
    out.push_back(err.objectPath + " " + err.field + ": " + err.message);
  return out;
}

}  // namespace leveltest
