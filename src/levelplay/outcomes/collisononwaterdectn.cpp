/*
 * Ends the level as a loss on contact with water or the player. The HUD, audio and player stop at
 * once, and the dialog and frozen clock follow 0.25 s later. Unlike the other hazards it does not
 * consult gameoverchk.
 */
#include "levelplay/outcomes/collisononwaterdectn.h"

#include "levelplay/outcomes/game_over_steps.h"
#include "platform/physics/physics_types.h"
#include "shared/names.h"

namespace levelplay {

using namespace gameoverterms;

void collisononwaterdectn::onCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject) return;
  gamecntroler* controller = findController();
  if (!controller) return;
  const engine::GameObject& other = *collision.gameObject;
  if (!other.compareTag(tags::kWater) && !other.compareTag(tags::kPlayer)) return;
  hudOff(*controller);
  audioPaused();
  playerKinematic(*controller);
  startStep(&collisononwaterdectn::gameovedely, 0.25f);
}

engine::Routine collisononwaterdectn::gameovedely(float seconds) {
  co_await engine::WaitSeconds{seconds};
  gamecntroler* controller = findController();
  // The wait may outlast the level, so a missing or leaving controller ends the sequence before
  // the dialog.
  if (!controller || controller->leavingLevel()) co_return;
  hudOff(*controller);
  dialogOn(*controller);
  timeScaleZero();
}

void collisononwaterdectn::describe(engine::TypeBuilder<collisononwaterdectn>& t) {
  t.name("collisononwaterdectn").timedStep("gameovedely", &collisononwaterdectn::gameovedely);
}

}  // namespace levelplay
