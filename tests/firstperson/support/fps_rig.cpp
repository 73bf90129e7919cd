/*
 * Creates weapon objects in the current engine's world and counts root objects by name.
 */
#include "firstperson/support/fps_rig.h"

namespace fpstest {

void ScriptedInput::describe(engine::TypeBuilder<ScriptedInput>& t) {
  t.name("ScriptedInput");
}

// An engine must already be current when this is called.
engine::FpsWeapon& addWeapon(const std::string& name, bool owned, engine::GameObject* parent) {
  engine::GameObject& obj = engine::Engine::current().world().createObject(name, parent);
  auto& weapon = obj.addComponent<engine::FpsWeapon>();
  weapon.haveWeapon = owned;
  return weapon;
}

int countRoots(engine::Engine& engine, const std::string& name) {
  int n = 0;
  // Objects that have a parent are not counted.
  for (const engine::GameObject* obj : engine.world().roots())
    if (obj->name() == name) ++n;
  return n;
}

}  // namespace fpstest
