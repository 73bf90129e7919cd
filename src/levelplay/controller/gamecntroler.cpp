/*
 * Directs a level from set-up to the scene load that leaves it. `start` reads the level number
 * into `valueis`, which then selects the level's objects and its row of player position and
 * weapons. The level stays hidden with its clock paused until `startGame` calls
 * `ScaleChangetoOne`; pausing and resuming use the same pair of hide and show methods. Each fixed
 * step tests the health bar, counts the children left under the level's `destructible` entry and
 * checks the rounds of the active weapon. Absent level entries and optional links are skipped,
 * with a line in the log, instead of stopping the level.
 */
#include "levelplay/controller/gamecntroler.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "levelplay/controller/timeManager.h"
#include "levelplay/controls/InputControl.h"
#include "levelplay/outcomes/collisiondetectionscript.h"
#include "platform/audio/audio.h"
#include "platform/packages/ads/video_ads.h"
#include "platform/packages/firstperson/fps_weapon.h"
#include "platform/packages/firstperson/fps_weapon_switcher.h"
#include "shared/pref_keys.h"
#include "shared/scene_ids.h"
#include "shared/scene_links.h"
#include "shared/stored_values.h"

namespace levelplay {

using engine::Engine;
using engine::Vec3;

namespace {

// Null covers both an index outside the list and an object without an FpsWeapon, so callers need a
// single test.
engine::FpsWeapon* weaponOn(const std::vector<engine::ObjectRef>& weapons, int i) {
  return i >= 0 && i < static_cast<int>(weapons.size()) ? links::on<engine::FpsWeapon>(weapons[i])
                                                        : nullptr;
}

// One bit per optional link, so each is reported once per scene.
enum SkippedLink : std::uint32_t {
  kSkipWalkStick = 1u << 0,
  kSkipPlayerWeapon = 1u << 1,
  kSkipFpsPlayer = 1u << 2,
  kSkipWatchVideo = 1u << 3,
  kSkipNoVideo = 1u << 4,
};

}  // namespace

// Levels count from 1 and the list from 0: with 15 entries, level 1 gives element 0, level 15
// gives element 14, and levels 0 and 16 give null. An entry whose link is empty gives null as
// well.
engine::GameObject* gamecntroler::levelEntry(const std::vector<engine::ObjectRef>& list) const {
  // Any stored number may arrive here, the lowest int included: no arithmetic before the test.
  if (valueis < 1 || valueis > static_cast<int>(list.size())) return nullptr;
  return list[valueis - 1].get();
}

// Collects both lists into one log line, such as "levelsdata (3 entries), destructible (3
// entries)" for level 4. An entry that exists but links to nothing is reported too.
void gamecntroler::reportMissingEntries() const {
  std::string missing;
  for (auto [list, field] : {std::pair{&levelsdata, "levelsdata"}, {&destructible, "destructible"}})
    if (!levelEntry(*list))
      missing += fmt::format("{}{} ({} entries)", missing.empty() ? "" : ", ", field, list->size());
  if (missing.empty()) return;
  engine::debugLog(fmt::format("{}: level {} has no entry in {}; its level steps are skipped",
                               describeSelf(), valueis, missing));
}

// The bit is tested before the text is built, which matters for `weaponWatch`: it may come here on
// every fixed step.
void gamecntroler::noteSkipped(std::uint32_t bit, std::string_view field, std::string_view step) {
  if (skipped_ & bit) return;
  skipped_ |= bit;
  engine::debugLog(fmt::format("{}: {} is not set; {} skipped", describeSelf(), field, step));
}

// `btnpause` closes the four gates and `resume_game` opens them again. A closed `pausechk` makes a
// second pause press do nothing.
void gamecntroler::setAllGates(bool value) {
  timeoverchk = value;
  levelcompltchk = value;
  gameoverchk = value;
  pausechk = value;
}

// Hides the level and its controls and pauses the level clock. Time scale and sound are left
// alone, so callers that want silence pause the audio themselves.
void gamecntroler::ScaleChangetoZero() {
  // Only these two levels hide their `destructible` object along with the level; elsewhere it
  // keeps its active state.
  if (valueis == 22 || valueis == 23)
    if (engine::GameObject* d = levelEntry(destructible)) d->setActive(false);
  links::setActive(buttons, false);
  if (timeManager* clock = timemangerobj.get()) clock->pause = true;
  if (engine::GameObject* l = levelEntry(levelsdata)) l->setActive(false);
  links::setActive(timerdialog, false);
  links::setActive(AllBtn, false);
  links::setActive(pausebtn, false);
  if (engine::GameObject* p = pausebtn.get()) p->transform().setLocalScale(Vec3(0, 0, 0));
  links::setActive(pausebtn, false);
}

void gamecntroler::ScaleChangetoOne() {
  if (engine::GameObject* l = levelEntry(levelsdata)) l->setActive(true);
  if (valueis == 22 || valueis == 23)
    if (engine::GameObject* d = levelEntry(destructible)) d->setActive(true);
  links::setActive(buttons, true);
  links::setActive(timerdialog, true);
  links::setActive(AllBtn, true);
  links::setActive(pausebtn, true);
  // Showing the level also resumes the sound, so a caller that wants silence has to pause it after
  // this method, not before.
  engine::audio().setPaused(false);
  if (timeManager* clock = timemangerobj.get()) clock->pause = false;
  if (engine::GameObject* p = pausebtn.get()) p->transform().setLocalScale(Vec3(1, 1, 1));
  links::setActive(pausebtn, true);
}

void gamecntroler::start() {
  auto& prefs = Engine::current().prefs();
  levelscompletlist = false;
  // Read once per scene. `next_level` and `skip_level` raise the stored number, but `valueis`
  // keeps the old level until another scene's `start` reads it.
  valueis = prefs.getInt(keys::kLevelConditions);
  reportMissingEntries();
  setAllGates(true);
  ScaleChangetoZero();
  // Switches the level object on between two hiding passes, so it has been active once before play
  // begins; the second pass hides it again.
  if (engine::GameObject* l = levelEntry(levelsdata)) l->setActive(true);
  ScaleChangetoZero();
  startStep(&gamecntroler::waitforthreescnd, 0);
  // Levels outside 1 to 15 have no set-up row and keep the text and star times the scene gave
  // them.
  if (valueis >= 1 && valueis <= 15) {
    applySetUpRow();
    if (engine::Text* t = leveltext.get()) t->text = std::to_string(valueis);
    if (timeManager* clock = timemangerobj.get()) {
      clock->firstStarTime = 60;
      clock->SecondStarTime = 70;
      clock->ThirdStarTime = 90;
    }
  }
  links::setActive(trigringobj, true);
  // The first completion test must not see a stale count of 0 before the first watch.
  if (engine::GameObject* d = levelEntry(destructible))
    childcount = static_cast<int>(d->transform().childCount());
}

// Reports a missing weapon and returns null, so the rest of the set-up row still applies.
engine::FpsWeapon* gamecntroler::setUpWeapon(int i) {
  engine::FpsWeapon* w = weaponOn(weapons, i);
  if (!w)
    engine::debugLog(
        fmt::format("{}: level {} set-up: weapons[{}] has no FpsWeapon ({} weapons "
                    "in the scene); skipped",
                    describeSelf(), valueis, i, weapons.size()));
  return w;
}

// Applies only what the row names; positions, ownership and ammo it does not mention keep their
// scene values.
void gamecntroler::applySetUpRow() {
  engine::GameObject* player = Main_player.get();
  auto place = [&](Vec3 position, float yaw, bool hasYaw) {
    if (!player) return;
    player->transform().setPosition(position);
    // Setting the yaw also zeroes pitch and roll. Without `hasYaw` the player keeps the rotation
    // from the scene.
    if (hasYaw) player->transform().setEulerAngles(Vec3(0, yaw, 0));
  };
  auto owned = [&](int i, bool value) {
    if (auto* w = setUpWeapon(i)) w->haveWeapon = value;
  };
  auto ammo = [&](int i, int value) {
    if (auto* w = setUpWeapon(i)) w->ammo = value;
  };
  auto showWeapon = [&](int i, bool on) {
    // The size test must come first, as it keeps `weapons[i]` inside the list. The callers pass no
    // negative index.
    if (i < static_cast<int>(weapons.size()) && links::setActive(weapons[i], on)) return;
    engine::debugLog(fmt::format("{}: level {} set-up: weapons[{}] is not set; skipped",
                                 describeSelf(), valueis, i));
  };
  switch (valueis) {
    case 1:
    case 2:
      place(Vec3(972.0998f, 38.7f, 998.0599f), 296.3319f, true);
      links::setActive(Main_player, true);
      break;
    case 3:
      place(Vec3(1031.24f, 38.7f, 999.85f), 296.3319f, true);
      break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
      // Levels 4 to 9 share this row. It hides weapon 0, shows weapon 1 and withdraws ownership of
      // 0, 2, 3, 4 and 5; ownership of 1 and 6 stays as the scene set it.
      place(Vec3(1084.044f, 54.5f, 991.9343f), 296.3319f, true);
      if (!links::setActive(WalkStick, false))
        noteSkipped(kSkipWalkStick, "WalkStick", "hiding it");
      if (auto* sw = links::on<engine::FpsWeaponSwitcher>(PlayerWeapon))
        sw->firstWeapon = 7;
      else
        noteSkipped(kSkipPlayerWeapon, "PlayerWeapon (with an FpsWeaponSwitcher)",
                    "the first-weapon index");
      showWeapon(0, false);
      showWeapon(1, true);
      for (int i : {0, 2, 3, 4, 5}) owned(i, false);
      if (auto* input = links::on<InputControl>(FpsPlayer))
        input->selectNextPress = true;
      else
        noteSkipped(kSkipFpsPlayer, "FpsPlayer (with an InputControl)", "the next-weapon request");
      break;
    // From here on the arsenal grows: level 10 sets ammo for weapon 0, 11 adds weapon 4, 13 sets
    // ammo for weapon 1, 14 adds weapon 6 and 15 adds weapon 5. Each row repeats the earlier
    // grants because only one case runs per scene.
    case 10:
      place(Vec3(1062.44f, 38.308f, 973.77f), 278.8409f, true);
      ammo(0, 30);
      break;
    case 11:
      place(Vec3(982.2f, 38.308f, 994.5f), 100.787f, true);
      owned(4, true);
      ammo(0, 30);
      break;
    case 12:
      place(Vec3(982.2f, 38.308f, 994.5f), 129.0295f, true);
      owned(4, true);
      ammo(0, 30);
      break;
    case 13:
      // The yaw of 0 is not a facing here: `hasYaw` is false, so it goes unused.
      place(Vec3(984.1172f, 38.308f, 995.0901f), 0, false);
      owned(4, true);
      ammo(0, 30);
      ammo(1, 10);
      break;
    case 14:
      place(Vec3(1088.32f, 38.308f, 1043.96f), 0, false);
      owned(4, true);
      ammo(0, 30);
      ammo(1, 10);
      ammo(4, 7);
      owned(6, true);
      break;
    case 15:
      place(Vec3(1061.2f, 38.308f, 993.0f), 0, false);
      owned(4, true);
      ammo(0, 30);
      ammo(1, 10);
      owned(5, true);
      owned(6, true);
      break;
    default:
      break;
  }
}

// The delay is whatever the caller passes, and `start` passes 0. Afterwards sound is on, and level
// 1 alone has its `trigringobj` moved.
engine::Routine gamecntroler::waitforthreescnd(float seconds) {
  co_await engine::WaitSeconds{seconds};
  engine::audio().setPaused(false);
  if (valueis == 1) {
    engine::audio().setPaused(false);
    if (engine::GameObject* t = trigringobj.get())
      t->transform().setPosition(Vec3(-117.23f, 0.75f, -74.95f));
  }
}

// Ends the hidden state that `start` leaves behind; until this call the level clock stays paused.
void gamecntroler::startGame() {
  links::setActive(dialoguebox, false);
  ScaleChangetoOne();
}

void gamecntroler::update() {
  Engine::current().device().setOrientation(engine::ScreenOrientation::LandscapeLeft);
}

void gamecntroler::fixedUpdate() {
  // Written as "not above 0" so that a NaN counts as empty, just like 0 or a negative value. The
  // call repeats on each fixed step while the bar stays empty; without a slider the test is
  // skipped.
  if (engine::Slider* health = HealthBar.get(); health && !(health->value() > 0)) {
    if (collisiondetectionscript* hazard = collisiondetect.get()) hazard->gameover();
  }
  if (engine::GameObject* d = levelEntry(destructible))
    childcount = static_cast<int>(d->transform().childCount());
  TextUpdate();
  weaponWatch();
}

// Counts for itself instead of using `childcount`, since it is also registered as a method that
// can be called alone. With no entry for the level, the old number and text stay.
void gamecntroler::TextUpdate() {
  engine::GameObject* d = levelEntry(destructible);
  if (!d) return;
  Enemies = static_cast<int>(d->transform().childCount());
  if (engine::Text* t = EnemyText.get()) t->text = std::to_string(Enemies);
}

// Stops at the first active weapon in the order 0, 1, 3, 4, 5, 6; index 2 is not looked at. If
// none is active, `ActiveWeapon` and the video button keep their last state.
void gamecntroler::weaponWatch() {
  for (int k : {0, 1, 3, 4, 5, 6}) {
    if (k >= static_cast<int>(weapons.size())) continue;
    engine::GameObject* w = weapons[k].get();
    if (!w || !w->activeInHierarchy()) continue;
    ActiveWeapon = k;
    bool show = false;
    // Weapon 3 skips the count, so the button is hidden while it is active.
    if (k != 3) {
      engine::FpsWeapon* weapon = w->getComponent<engine::FpsWeapon>();
      // 64-bit sum: two large counts must not wrap to 0.
      const long long left =
          weapon ? static_cast<long long>(weapon->ammo) + weapon->bulletsLeft : 1;
      // Spare rounds count as well: `ammo` 30 with `bulletsLeft` 0 gives 30 and hides the button,
      // while 0 and 0 show it. A weapon object without an FpsWeapon counts as 1, which also hides
      // it.
      show = left == 0;
    }
    if (!links::setActive(watchvideo, show))
      noteSkipped(kSkipWatchVideo, "watchvideo", "showing and hiding the watch-video button");
    return;
  }
}

// The gates close only after the test, so repeated presses cannot start a second `pausedelly`
// before `resume_game` reopens them.
void gamecntroler::btnpause() {
  if (!pausechk) return;
  ScaleChangetoZero();
  engine::audio().setPaused(true);
  setAllGates(false);
  startStep(&gamecntroler::pausedelly, 0);
}

engine::Routine gamecntroler::pausedelly(float seconds) {
  co_await engine::WaitSeconds{seconds};
  links::setActive(pausedialog, true);
  // The pause does not rely on stopped time: the scale is 1, and the level is held by its hidden
  // objects and the paused clock.
  Engine::current().time().setTimeScale(1);
}

void gamecntroler::resume_game() {
  Engine::current().time().setTimeScale(1);
  setAllGates(true);
  links::setActive(pausedialog, false);
  ScaleChangetoOne();
  engine::audio().setPaused(false);
}

// Hides the level at once but loads the scene 0.25 s later, through `mainmenuadd`. The stored
// level number is not changed.
void gamecntroler::btnmainmenu() {
  leaving_ = true;
  Engine::current().time().setTimeScale(1);
  engine::audio().setPaused(true);
  ScaleChangetoZero();
  startStep(&gamecntroler::mainmenuadd, 0.25f);
}

engine::Routine gamecntroler::mainmenuadd(float seconds) {
  co_await engine::WaitSeconds{seconds};
  Engine::current().scenes().load(scenes::kLoadingScene);
}

// Moves the stored level on by one, for example from 4 to 5, before the load, so that the next
// `start` can read it. Unlocking is left to `Endfuntion`, which is not called here.
void gamecntroler::next_level() {
  leaving_ = true;
  Engine::current().time().setTimeScale(1);
  stored::addTo(keys::kLevelConditions, 1);
  Engine::current().scenes().load(scenes::kBuildLevelNext);
}

void gamecntroler::skip_level() {
  leaving_ = true;
  levelscompletlist = true;
  // Must run before the stored level is raised, because it compares that number with the unlocked
  // one. With both at 6 it unlocks 7 and the line below then selects 7; in the other order 7 would
  // meet 6 and nothing would be unlocked.
  Endfuntion();
  stored::addTo(keys::kLevelConditions, 1);
  Engine::current().scenes().load(scenes::kBuildLevelReplay);
}

// Leaves the stored level number as it is, so the same level is set up again.
void gamecntroler::replay_game() {
  leaving_ = true;
  Engine::current().time().setTimeScale(1);
  engine::audio().setPaused(true);
  Engine::current().scenes().load(scenes::kBuildLevelReplay);
}

// Unlocks the next level only when the selected level is the highest unlocked one: selecting 3
// with 8 unlocked leaves 8. Level 15 raises the number to 16, after which the range test ends
// every call early.
void gamecntroler::Endfuntion() {
  auto& prefs = Engine::current().prefs();
  const int level = prefs.getInt(keys::kLevel);
  if (level < 1 || level > 15) return;
  if (!levelscompletlist) return;
  if (prefs.getInt(keys::kLevelConditions) == level) prefs.setInt(keys::kLevel, level + 1);
  // Clearing the flag makes a second call do nothing until a level is marked complete again.
  levelscompletlist = false;
}

void gamecntroler::gameover() {
  if (collisiondetectionscript* hazard = collisiondetect.get()) hazard->gameover();
}

void gamecntroler::watchad() {
  engine::VideoAds& ads = engine::videoAds();
  if (!ads.isReady()) return;
  ads.show();
  // `ActiveWeapon` is the index `weaponWatch` last found, and a negative one means no weapon. For
  // an empty weapon the 10 rounds make its sum non-zero, so the next fixed step hides the video
  // button.
  if (ActiveWeapon >= 0)
    if (auto* w = weaponOn(weapons, ActiveWeapon)) w->bulletsLeft = 10;
}

void gamecntroler::wait() {
  if (!links::setActive(novideo, false)) noteSkipped(kSkipNoVideo, "novideo", "hiding it");
}

void gamecntroler::btnchoseoptn() {}

// The five links that `noteSkipped` reports are registered without `required`, as are the level
// and weapon lists, whose gaps are logged during `start`. A link made optional here needs a null
// test wherever it is used.
void gamecntroler::describe(engine::TypeBuilder<gamecntroler>& t) {
  t.name("gamecntroler")
      .field("HealthBar", &gamecntroler::HealthBar)
      .required()
      .field("Main_player", &gamecntroler::Main_player)
      .required()
      .field("collisiondetect", &gamecntroler::collisiondetect)
      .required()
      .field("novideo", &gamecntroler::novideo)
      .field("FpsPlayer", &gamecntroler::FpsPlayer)
      .field("PlayerWeapon", &gamecntroler::PlayerWeapon)
      .field("WalkStick", &gamecntroler::WalkStick)
      .field("watchvideo", &gamecntroler::watchvideo)
      .field("levelsdata", &gamecntroler::levelsdata)
      .field("destructible", &gamecntroler::destructible)
      .field("weapons", &gamecntroler::weapons)
      .field("leveltext", &gamecntroler::leveltext)
      .required()
      .field("EnemyText", &gamecntroler::EnemyText)
      .required()
      .field("timemangerobj", &gamecntroler::timemangerobj)
      .required()
      .field("dialoguebox", &gamecntroler::dialoguebox)
      .required()
      .field("buttons", &gamecntroler::buttons)
      .required()
      .field("AllBtn", &gamecntroler::AllBtn)
      .required()
      .field("timerdialog", &gamecntroler::timerdialog)
      .required()
      .field("pausebtn", &gamecntroler::pausebtn)
      .required()
      .field("pausedialog", &gamecntroler::pausedialog)
      .required()
      .field("gameoverdialog", &gamecntroler::gameoverdialog)
      .required()
      .field("levlecompletedialog", &gamecntroler::levlecompletedialog)
      .required()
      .field("levleallgamecomplet", &gamecntroler::levleallgamecomplet)
      .field("timeoverdialog", &gamecntroler::timeoverdialog)
      .field("trigringobj", &gamecntroler::trigringobj)
      .required()
      .field("timeoverchk", &gamecntroler::timeoverchk)
      .field("levelcompltchk", &gamecntroler::levelcompltchk)
      .field("gameoverchk", &gamecntroler::gameoverchk)
      .field("pausechk", &gamecntroler::pausechk)
      .field("levelscompletlist", &gamecntroler::levelscompletlist)
      .field("childcount", &gamecntroler::childcount)
      .field("Enemies", &gamecntroler::Enemies)
      .field("ActiveWeapon", &gamecntroler::ActiveWeapon)
      .state("valueis", &gamecntroler::valueis)
      .method("ScaleChangetoZero", &gamecntroler::ScaleChangetoZero)
      .method("ScaleChangetoOne", &gamecntroler::ScaleChangetoOne)
      .method("startGame", &gamecntroler::startGame)
      .method("TextUpdate", &gamecntroler::TextUpdate)
      .timedStep("waitforthreescnd", &gamecntroler::waitforthreescnd)
      .method("btnpause", &gamecntroler::btnpause)
      .timedStep("pausedelly", &gamecntroler::pausedelly)
      .method("resume_game", &gamecntroler::resume_game)
      .method("btnmainmenu", &gamecntroler::btnmainmenu)
      .timedStep("mainmenuadd", &gamecntroler::mainmenuadd)
      .method("next_level", &gamecntroler::next_level)
      .method("skip_level", &gamecntroler::skip_level)
      .method("replay_game", &gamecntroler::replay_game)
      .method("Endfuntion", &gamecntroler::Endfuntion)
      .method("gameover", &gamecntroler::gameover)
      .method("watchad", &gamecntroler::watchad)
      .method("wait", &gamecntroler::wait)
      .method("btnchoseoptn", &gamecntroler::btnchoseoptn);
}

}  // namespace levelplay
