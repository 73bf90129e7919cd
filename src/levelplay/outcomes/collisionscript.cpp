/*
 * Ends the level as a loss when a deadly collider enters, with a vibration at once and the full
 * sequence 0.5 s later. Whether a contact counts depends on two flags read afresh from other
 * objects: the controller's gate and the trigger point's timescale.
 */
#include "levelplay/outcomes/collisionscript.h"

#include "levelplay/outcomes/game_over_steps.h"
#include "levelplay/outcomes/triggringcollision.h"
#include "platform/physics/collider.h"
#include "shared/names.h"
#include "shared/scene_links.h"

namespace levelplay {

using namespace gameoverterms;

void collisionscript::onTriggerEnter(engine::Collider& other) {
  const gamecntroler* controller = findController();
  const auto* trigger = links::findOn<triggringcollision>(names::kTriggerPoint);
  // Without the trigger point no contact counts, not even one with the world tag.
  if (!controller || !trigger) return;
  gamveoverchkis = controller->gameoverchk;
  // A flag, not a speed: triggringcollision clears it when the level is completed, so kGameOver
  // contacts in the second before its dialog no longer lose the level.
  Tscale = trigger->timescale;
  const engine::GameObject& obj = other.gameObject();
  const bool counts =
      obj.compareTag(tags::kWorld) || (obj.compareTag(tags::kGameOver) && gamveoverchkis && Tscale);
  if (!counts) return;
  engine::Engine::current().device().vibrate();
  startStep(&collisionscript::gameovedely, 0.5f);
}

engine::Routine collisionscript::gameovedely(float seconds) {
  co_await engine::WaitSeconds{seconds};
  gamecntroler* controller = findController();
  if (!controller || controller->leavingLevel()) co_return;
  hudOff(*controller);
  audioPaused();
  playerKinematic(*controller);
  gatesCleared(*controller);
  dialogOn(*controller);
  timeScaleZero();
}

void collisionscript::describe(engine::TypeBuilder<collisionscript>& t) {
  t.name("collisionscript")
      .state("gamveoverchkis", &collisionscript::gamveoverchkis)
      .state("Tscale", &collisionscript::Tscale)
      .timedStep("gameovedely", &collisionscript::gameovedely);
}

}  // namespace levelplay
