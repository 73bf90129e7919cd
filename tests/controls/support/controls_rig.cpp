/*
 * Builds an engine through setupGame, then lets a test add objects, step frames and count log
 * lines above Info level, all on the one public engine.
 */
#include "controls/support/controls_rig.h"

#include "game_types.h"

namespace controlstest {

Rig::Rig() {
  setupGame(e);
}

engine::GameObject& Rig::object(const std::string& name, engine::GameObject* parent) {
  return e.world().createObject(name, parent);
}

void Rig::frames(int n, float dt) {
  for (int i = 0; i < n; ++i) e.frame(dt);
}

int Rig::problems() {
  int n = 0;
  for (const engine::LogLine& l : e.log().lines())
    if (l.level != engine::LogLevel::Info) ++n;
  return n;
}

}  // namespace controlstest
