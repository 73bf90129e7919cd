/*
 * Runs a level clock that counts up while unpaused, rates the elapsed time in stars and prints it
 * as minutes and seconds. The ending has two parts: timeoverfun clears the controller's gates and
 * pauses audio, then timeoverdely shows the dialog and freezes time after a short wait. The rating
 * and both parts look the controller up by name and tolerate its absence.
 */
#include "levelplay/controller/timeManager.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "levelplay/controller/gamecntroler.h"
#include "platform/audio/audio.h"
#include "shared/names.h"
#include "shared/scene_links.h"

namespace levelplay {

using engine::Engine;

namespace {

// A whole number with at least two digits, the sign in front: -1 is "-01".
std::string twoDigits(double whole) {
  return (whole < 0 ? "-" : "") + fmt::format("{:02.0f}", std::fabs(whole));
}

}  // namespace

// The clock stands still from here until other code clears pause.
void timeManager::start() {
  pause = true;
}

void timeManager::update() {
  if (pause) return;
  // The rating is rebuilt from 3 each frame, so it only stays lowered while the controller's
  // timeoverchk is set; with no controller it remains 3.
  star = 3;
  const float T = LevelTime;
  const gamecntroler* controller = links::findOn<gamecntroler>(names::kGameController);
  auto gateOpen = [&] { return controller && controller->timeoverchk; };
  if (firstStarTime < T && T < SecondStarTime && gateOpen()) star = 2;
  if (SecondStarTime < T && T < ThirdStarTime && gateOpen()) star = 1;
  if (T > ThirdStarTime && gateOpen()) star = 0;
  LevelTime += Engine::current().time().deltaTime();
  if (engine::Text* t = timer.get()) {
    // For 125.7 seconds this gives 2 and 5, shown as "02:05". Flooring first keeps 59.9 from being
    // rounded up to 60 by the formatter.
    const double minutes = std::floor(LevelTime / 60.0);
    const double seconds = std::floor(std::fmod(static_cast<double>(LevelTime), 60.0));
    t->text = twoDigits(minutes) + ":" + twoDigits(seconds);
  }
}

void timeManager::timeoverfun() {
  gamecntroler* controller = links::findOn<gamecntroler>(names::kGameController);
  if (!controller) return;
  controller->ScaleChangetoZero();
  engine::audio().setPaused(true);
  controller->levelcompltchk = false;
  controller->timeoverchk = false;
  controller->gameoverchk = false;
  controller->pausechk = false;
  startStep(&timeManager::timeoverdely, 0.1f);
}

engine::Routine timeManager::timeoverdely(float seconds) {
  co_await engine::WaitSeconds{seconds};
  gamecntroler* controller = links::findOn<gamecntroler>(names::kGameController);
  // A button that leaves the level may have been pressed during the wait, so the check comes after
  // it; otherwise the dialog and the freeze would land on a level being left.
  if (!controller || controller->leavingLevel()) co_return;
  controller->ScaleChangetoZero();
  if (!links::setActive(controller->timeoverdialog, true))
    engine::debugLog(
        fmt::format("{}: the controller's timeoverdialog is not set; not shown", describeSelf()));
  Engine::current().time().setTimeScale(0);
}

void timeManager::describe(engine::TypeBuilder<timeManager>& t) {
  t.name("timeManager")
      .field("timer", &timeManager::timer)
      .required()
      .field("star", &timeManager::star)
      .field("LevelTime", &timeManager::LevelTime)
      .field("firstStarTime", &timeManager::firstStarTime)
      .field("SecondStarTime", &timeManager::SecondStarTime)
      .field("ThirdStarTime", &timeManager::ThirdStarTime)
      .field("pause", &timeManager::pause)
      .method("timeoverfun", &timeManager::timeoverfun)
      .timedStep("timeoverdely", &timeManager::timeoverdely);
}

}  // namespace levelplay
