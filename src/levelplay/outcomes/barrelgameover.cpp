/*
 * Starts a game over when a collider with a deadly tag enters the trigger. The HUD, audio, player
 * and gates are dealt with at once, while the dialog and the stopped clock follow 0.25 s later in
 * gameovedely().
 */
#include "levelplay/outcomes/barrelgameover.h"

#include "levelplay/outcomes/game_over_steps.h"
#include "platform/physics/collider.h"
#include "shared/names.h"

namespace levelplay {

using namespace gameoverterms;

void barrelgameover::onTriggerEnter(engine::Collider& other) {
  engine::debugLog("not enter enrer");
  gamecntroler* controller = findController();
  if (!controller) return;
  gamveoverchkis = controller->gameoverchk;
  engine::debugLog("not enter enrer1");
  const engine::GameObject& obj = other.gameObject();
  // Water is deadly only while the controller's gameoverchk is set; the other three tags count
  // whatever the gate says.
  const bool counts = obj.compareTag(tags::kGameOver) || obj.compareTag(tags::kBarrel) ||
                      obj.compareTag(tags::kEndBarrier) ||
                      (obj.compareTag(tags::kWater) && gamveoverchkis);
  if (!counts) return;
  engine::debugLog("not enter enrer2");
  hudOff(*controller);
  audioPaused();
  playerKinematic(*controller);
  gatesCleared(*controller);
  startStep(&barrelgameover::gameovedely, 0.25f);
}

engine::Routine barrelgameover::gameovedely(float seconds) {
  co_await engine::WaitSeconds{seconds};
  // Looked up again because the level may have changed or begun to leave during the wait; in that
  // case no dialog appears.
  gamecntroler* controller = findController();
  if (!controller || controller->leavingLevel()) co_return;
  hudOff(*controller);
  dialogOn(*controller);
  timeScaleZero();
}

void barrelgameover::describe(engine::TypeBuilder<barrelgameover>& t) {
  t.name("barrelgameover")
      .state("gamveoverchkis", &barrelgameover::gamveoverchkis)
      .timedStep("gameovedely", &barrelgameover::gameovedely);
}

}  // namespace levelplay
