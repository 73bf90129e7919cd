#include "firstperson/support/fps_rig.h"

#include <stdexcept>

#include "game_types.h"

namespace fpstest {

void ScriptedInput::describe(engine::TypeBuilder<ScriptedInput>& t) {
  t.name("ScriptedInput");
}

std::unique_ptr<engine::Engine> makeEngine() {
  engine::EngineConfig config;
  config.contentDir = std::string(TEST_FIXTURE_DIR) + "/fixtures/firstperson";
  std::string error;
  auto engine = engine::Engine::create(config, error);
  if (!engine) throw std::runtime_error(error);
  setupGame(*engine);
  return engine;
}

void runFrames(engine::Engine& engine, int n) {
  for (int i = 0; i < n; ++i) engine.frame(1.0f / 60);
}

engine::FpsWeapon& addWeapon(const std::string& name, bool owned, engine::GameObject* parent) {
  engine::GameObject& obj = engine::Engine::current().world().createObject(name, parent);
  auto& weapon = obj.addComponent<engine::FpsWeapon>();
  weapon.haveWeapon = owned;
  return weapon;
}

int countRoots(engine::Engine& engine, const std::string& name) {
  int n = 0;
  for (const engine::GameObject* obj : engine.world().roots())
    if (obj->name() == name) ++n;
  return n;
}

}  // namespace fpstest
