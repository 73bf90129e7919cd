/*
 * The launcher makes copies of its template on a timer, and a missile moves and removes itself.
 * Script_missile::start() overwrites whatever rotation its copy was made with, so the launcher's
 * position shapes the flight but its direction does not.
 */
#include "sceneeffects/demo/missiles.h"

namespace sceneeffects {

using engine::Engine;

void Script_missile::start() {
  Engine& e = Engine::current();
  transform().setEulerAngles(engine::Vec3(0, 180, 0));
  // Holds the start time, not the time of removal; update() adds the 6 s.
  timeKill = static_cast<float>(e.time().time());
  randomSpeed = e.random().range(7.0f, 9.0f);
}

void Script_missile::update() {
  Engine& e = Engine::current();
  transform().translate(engine::Vec3(randomSpeed * e.time().deltaTime(), 0, 0));
  if (e.time().time() > timeKill + 6) gameObject().world().destroy(gameObject());
}

void Script_missile::describe(engine::TypeBuilder<Script_missile>& t) {
  t.name("Script_missile")
      .state("timeKill", &Script_missile::timeKill)
      .state("randomSpeed", &Script_missile::randomSpeed);
}

void script_missile_Launcher::update() {
  Engine& e = Engine::current();
  const auto now = static_cast<float>(e.time().time());
  if (now > nextFire) {
    // Counted from now, so a late frame delays the next shot instead of causing a burst to catch
    // up.
    nextFire = now + static_cast<float>(fireRate);
    // A launcher without a template only keeps time.
    if (projectile.name.empty()) return;
    const engine::Transform& at = transform();
    e.scenes().instantiate(projectile, at.position(), at.rotation());
  }
}

void script_missile_Launcher::describe(engine::TypeBuilder<script_missile_Launcher>& t) {
  t.name("script_missile_Launcher")
      .field("projectile", &script_missile_Launcher::projectile)
      .field("fireRate", &script_missile_Launcher::fireRate)
      .state("nextFire", &script_missile_Launcher::nextFire);
}

}  // namespace sceneeffects
