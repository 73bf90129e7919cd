#include "frontend/support/frontend_rig.h"

#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

#include "game_types.h"

namespace frontendtest {

namespace {

std::unique_ptr<engine::Engine> makeEngine(const std::string& contentDir) {
  engine::EngineConfig config;
  config.contentDir = contentDir;
  std::string error;
  auto e = engine::Engine::create(config, error);
  if (!e) throw std::runtime_error(error);
  setupGame(*e);
  if (!e->scenes().loadBuildList(error)) throw std::runtime_error(error);
  return e;
}

int buildIndex(engine::Engine& e, const std::string& scene) {
  const auto& build = e.scenes().buildList();
  const auto it = std::find(build.begin(), build.end(), scene);
  return it == build.end() ? -1 : static_cast<int>(it - build.begin());
}

}  // namespace

std::string shippedContent() {
  return std::string(TEST_FIXTURE_DIR) + "/../content";
}

std::string fixtureContent() {
  return std::string(TEST_FIXTURE_DIR) + "/fixtures/frontend";
}

FrontendRig::FrontendRig(const std::string& scene, const std::string& contentDir)
    : engine_(makeEngine(contentDir)) {
  std::vector<engine::LoadError> errors;
  if (!engine_->scenes().loadNow(scene, buildIndex(*engine_, scene), errors))
    fail("cannot load " + scene + (errors.empty() ? "" : ": " + errors.front().text()));
}

void FrontendRig::frames(int n) {
  for (int i = 0; i < n; ++i) engine_->frame(1.0f / 60);
}

engine::GameObject& FrontendRig::obj(const std::string& path) {
  engine::GameObject* o = engine_->world().findPath(path);
  if (!o) fail("no object at " + path);
  return *o;
}

void FrontendRig::fail(const std::string& what) {
  ADD_FAILURE() << what;
  throw std::runtime_error(what);
}

std::vector<engine::LoadError> loadErrors(const std::string& scene, const std::string& contentDir) {
  auto e = makeEngine(contentDir);
  std::vector<engine::LoadError> errors;
  e->scenes().loadNow(scene, buildIndex(*e, scene), errors);
  return errors;
}

}  // namespace frontendtest
