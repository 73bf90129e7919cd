/*
 * Runs the win sequence once no targets are left. fixedUpdate() watches the controller's
 * childcount and starts levelcomplete(), which shows and stores the star rating and then picks one
 * of three endings by level number. Each ending waits a second before its dialog. The rate-us
 * ending then waits for a button, and both buttons lead on to the ordinary completion dialog.
 */
#include "levelplay/outcomes/triggringcollision.h"

#include "levelplay/controller/gamecntroler.h"
#include "levelplay/controller/timeManager.h"
#include "levelplay/outcomes/game_over_steps.h"
#include "platform/audio/audio.h"
#include "shared/pref_keys.h"
#include "shared/scene_links.h"

namespace levelplay {

using engine::Engine;

namespace {
// The order matters, because levelcomplete() hides images by index. The names must match children
// of the dialog; one that is not found is skipped.
constexpr const char* kStarImages[] = {"star (1)", "star (2)", "star (3)"};
}  // namespace

// Maps levels 1 to 10 to their own fields, so level 3 gives the address of star3. Other levels
// give null, and callers must stay in range or test for it.
int* triggringcollision::storedStar(int level) {
  int* stars[] = {&star1, &star2, &star3, &star4, &star5, &star6, &star7, &star8, &star9, &star10};
  return level >= 1 && level <= 10 ? stars[level - 1] : nullptr;
}

void triggringcollision::start() {
  auto& prefs = Engine::current().prefs();
  // These copies are what levelcomplete() later compares with, so they must be loaded before the
  // level ends.
  for (int level = 1; level <= 10; ++level) *storedStar(level) = prefs.getInt(keys::star(level));
  levelindexs = prefs.getInt(keys::kLevelConditions);
  Engine::current().time().setTimeScale(1);
}

void triggringcollision::fixedUpdate() {
  const gamecntroler* controller = gamecontroller.get();
  if (!controller) return;
  // childcount stays 0 on later steps, so without clearing check the sequence would start again on
  // each of them.
  if (controller->childcount == 0 && check) {
    check = false;
    startStep(&triggringcollision::levelcomplete, 0);
  }
}

engine::Routine triggringcollision::levelcomplete(float seconds) {
  co_await engine::WaitSeconds{seconds};
  gamecntroler* controller = findController();
  // A missing controller does not stop this step, unlike most of the later ones: the rating is
  // still shown and stored.
  if (controller && controller->leavingLevel()) co_return;
  timeManager* clock = timemanage.get();
  // Without a clock the level earns the full three stars.
  const int rating = clock ? clock->star : 3;
  // A rating outside 0 to 3 leaves the images and the clock alone. A rating of 1 hides indexes 1
  // and 2, that is "star (2)" and "star (3)".
  if (rating >= 0 && rating <= 3) {
    engine::GameObject* dialog = levelcompletdialog.get();
    // Rating r keeps the first r star images.
    for (int i = rating; i < 3 && dialog; ++i)
      if (engine::GameObject* img = dialog->transform().find(kStarImages[i])) img->setActive(false);
    if (clock) clock->pause = true;
  }
  // The range test on levelindexs keeps storedStar() from returning null below. A rating of 0 is
  // not stored.
  if (rating >= 1 && rating <= 3 && levelindexs >= 1 && levelindexs <= 10) {
    // A level that already had three stars at the start keeps them.
    if (*storedStar(levelindexs) <= 2)
      Engine::current().prefs().setInt(keys::star(levelindexs), rating);
  }
  const int level = Engine::current().prefs().getInt(keys::kLevelConditions);
  // Levels 3 and 15 ask for a rating first, level 10 shows the dialog for the whole game, and the
  // rest go straight to level completion.
  if (level == 3 || level == 15) {
    // collisionscript reads this flag, and clearing it makes kGameOver contacts harmless there
    // during the next second. The engine's own time scale keeps running, which the scaled wait of
    // the next step needs.
    timescale = false;
    if (controller) controller->ScaleChangetoZero();
    startStep(&triggringcollision::levelcompletdelly3, 1.0f);
  } else if (level == 10) {
    timescale = false;
    if (controller) controller->ScaleChangetoZero();
    startStep(&triggringcollision::levelcompletdelly1, 1.0f);
  } else {
    if (controller) {
      controller->ScaleChangetoZero();
      timescale = false;
      // Closes the remaining hazards' gameoverchk test too, so water or traffic cannot end a level
      // that has just been won.
      gameoverterms::gatesCleared(*controller);
    } else {
      timescale = false;
    }
    startStep(&triggringcollision::levelcompletdelly, 1.0f);
  }
}

// Shared ending of the ordinary route and the rate button. It closes the rate-us dialog first,
// which changes nothing on the ordinary route if that dialog was not open.
void triggringcollision::showLevelComplete() {
  gamecntroler* controller = findController();
  if (!controller || controller->leavingLevel()) return;
  links::setActive(rateusdilogis, false);
  Engine::current().time().setTimeScale(0);
  links::setActive(controller->levlecompletedialog, true);
  controller->levelscompletlist = true;
  engine::audio().setPaused(true);
  controller->Endfuntion();
}

engine::Routine triggringcollision::levelcompletdelly(float seconds) {
  co_await engine::WaitSeconds{seconds};
  showLevelComplete();
}

engine::Routine triggringcollision::levelcompletdelly1(float seconds) {
  co_await engine::WaitSeconds{seconds};
  gamecntroler* controller = findController();
  if (!controller || controller->leavingLevel()) co_return;
  // A missing dialog is logged, and the level is still marked complete and ended.
  if (!links::setActive(controller->levleallgamecomplet, true))
    engine::debugLog(describeSelf() +
                     ": the controller's levleallgamecomplet is not set; not shown");
  controller->levelscompletlist = true;
  Engine::current().time().setTimeScale(0);
  engine::audio().setPaused(true);
  controller->Endfuntion();
}

engine::Routine triggringcollision::levelcompletdelly3(float seconds) {
  co_await engine::WaitSeconds{seconds};
  const gamecntroler* controller = findController();
  if (controller && controller->leavingLevel()) co_return;
  // Nothing further is scheduled here. The level stays frozen until ratbtnNO() or rateusbtn()
  // carries on.
  Engine::current().time().setTimeScale(0);
  if (!links::setActive(rateusdilogis, true))
    engine::debugLog(describeSelf() + ": rateusdilogis is not set; not shown");
}

// Does not set the time scale, because levelcompletdelly3() has already stopped it. The rate-us
// dialog closes even when there is no controller to continue with.
void triggringcollision::ratbtnNO() {
  gamecntroler* controller = findController();
  links::setActive(rateusdilogis, false);
  if (!controller) return;
  links::setActive(controller->levlecompletedialog, true);
  controller->levelscompletlist = true;
  engine::audio().setPaused(true);
  controller->Endfuntion();
}

void triggringcollision::rateusbtn() {
  engine::openUrl(Engine::current().settings().getString("links.rate"));
  // Real time: the time scale is 0 under the rate-us dialog.
  startStep(&triggringcollision::rateusdelly, 0.25f);
}

engine::Routine triggringcollision::rateusdelly(float seconds) {
  co_await engine::WaitRealtime{seconds};
  showLevelComplete();
}

// Each star field is registered under its own name, while the code above reaches them by level
// number through storedStar().
void triggringcollision::describe(engine::TypeBuilder<triggringcollision>& t) {
  t.name("triggringcollision")
      .field("gamecontroller", &triggringcollision::gamecontroller)
      .required()
      .field("timemanage", &triggringcollision::timemanage)
      .required()
      .field("levelcompletdialog", &triggringcollision::levelcompletdialog)
      .field("rateusdilogis", &triggringcollision::rateusdilogis)
      .field("check", &triggringcollision::check)
      .field("timescale", &triggringcollision::timescale)
      .field("star1", &triggringcollision::star1)
      .field("star2", &triggringcollision::star2)
      .field("star3", &triggringcollision::star3)
      .field("star4", &triggringcollision::star4)
      .field("star5", &triggringcollision::star5)
      .field("star6", &triggringcollision::star6)
      .field("star7", &triggringcollision::star7)
      .field("star8", &triggringcollision::star8)
      .field("star9", &triggringcollision::star9)
      .field("star10", &triggringcollision::star10)
      .field("levelindexs", &triggringcollision::levelindexs)
      .timedStep("levelcomplete", &triggringcollision::levelcomplete)
      .timedStep("levelcompletdelly", &triggringcollision::levelcompletdelly)
      .timedStep("levelcompletdelly1", &triggringcollision::levelcompletdelly1)
      .timedStep("levelcompletdelly3", &triggringcollision::levelcompletdelly3)
      .timedStep("rateusdelly", &triggringcollision::rateusdelly)
      .method("rateusbtn", &triggringcollision::rateusbtn)
      .method("ratbtnNO", &triggringcollision::ratbtnNO);
}

}  // namespace levelplay
