#pragma once
// A scripted input source standing in for the game's input bridge, and builders for weapons.

#include <string>

#include "common/test_engine.h"
#include "platform/packages/firstperson/first_person_input.h"
#include "platform/packages/firstperson/fps_weapon.h"

namespace fpstest {

/// Input whose state a test writes directly.
class ScriptedInput : public engine::Component, public engine::FirstPersonInput {
 public:
  engine::FirstPersonInputState state;
  engine::FirstPersonInputState readInput() const override { return state; }
  static void describe(engine::TypeBuilder<ScriptedInput>& t);
};

/// A weapon object named `name` carrying an FpsWeapon with the given owned flag.
engine::FpsWeapon& addWeapon(const std::string& name, bool owned, engine::GameObject* parent);

/// Root objects named `name`, in scene order.
int countRoots(engine::Engine& engine, const std::string& name);

}  // namespace fpstest
