/*
 * Switches the snowfall of a linked SnowGlobalControl off when an object with the player tag
 * enters the trigger, and on when it leaves.
 */
#include "sceneeffects/snow/ParticleTrigger.h"

#include <fmt/format.h>

#include "platform/physics/collider.h"
#include "sceneeffects/snow/SnowGlobalControl.h"
#include "shared/names.h"

namespace sceneeffects {

void ParticleTrigger::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(tags::kPlayer)) return;
  if (SnowGlobalControl* c = control()) c->snowFall = false;
}

void ParticleTrigger::onTriggerExit(engine::Collider& other) {
  if (!other.gameObject().compareTag(tags::kPlayer)) return;
  // Turns the switch on whatever its state was before the player entered.
  if (SnowGlobalControl* c = control()) c->snowFall = true;
}

// Looks the component up anew on every contact and may return null, so callers test the result.
// The warning flag is not reset here, so each trigger warns at most once.
SnowGlobalControl* ParticleTrigger::control() {
  engine::GameObject* o = snowControl.get();
  auto* c = o ? o->getComponent<SnowGlobalControl>() : nullptr;
  if (!c && !warnedNoControl_) {
    // A broken link is scene data: the shelter does nothing rather than fail every contact.
    warnedNoControl_ = true;
    const std::string what = o ? fmt::format("snowControl {} has no SnowGlobalControl", o->path())
                               : std::string("snowControl is not set");
    engine::Engine::current().log().warning(
        fmt::format("{}: {}; the shelter does nothing", describeSelf(), what));
  }
  return c;
}

void ParticleTrigger::describe(engine::TypeBuilder<ParticleTrigger>& t) {
  t.name("ParticleTrigger").field("snowControl", &ParticleTrigger::snowControl);
}

}  // namespace sceneeffects
