#pragma once
// The level controller: set-up, HUD, the four gates, pause, end-dialog buttons and unlock.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace engine {
class FpsWeapon;
}  // namespace engine

namespace levelplay {

class collisiondetectionscript;
class timeManager;

class gamecntroler : public engine::Component {
 public:
  // Scene links.
  engine::Ref<engine::Slider> HealthBar;
  engine::ObjectRef Main_player;
  engine::Ref<collisiondetectionscript> collisiondetect;
  engine::ObjectRef novideo;
  engine::ObjectRef FpsPlayer;
  engine::ObjectRef PlayerWeapon;
  engine::ObjectRef WalkStick;
  engine::ObjectRef watchvideo;
  std::vector<engine::ObjectRef> levelsdata;
  std::vector<engine::ObjectRef> destructible;
  std::vector<engine::ObjectRef> weapons;
  engine::Ref<engine::Text> leveltext;
  engine::Ref<engine::Text> EnemyText;
  engine::Ref<timeManager> timemangerobj;
  engine::ObjectRef dialoguebox;
  engine::ObjectRef buttons;
  engine::ObjectRef AllBtn;
  engine::ObjectRef timerdialog;
  engine::ObjectRef pausebtn;
  engine::ObjectRef pausedialog;
  engine::ObjectRef gameoverdialog;
  engine::ObjectRef levlecompletedialog;
  engine::ObjectRef levleallgamecomplet;
  engine::ObjectRef timeoverdialog;
  engine::ObjectRef trigringobj;

  // State.
  bool timeoverchk = false;
  bool levelcompltchk = false;
  bool gameoverchk = false;
  bool pausechk = false;
  bool levelscompletlist = false;
  int childcount = 0;
  int Enemies = 0;
  int ActiveWeapon = 0;

  void start() override;
  void update() override;
  void fixedUpdate() override;

  void ScaleChangetoZero();
  void ScaleChangetoOne();
  void startGame();
  void TextUpdate();
  engine::Routine waitforthreescnd(float seconds);

  void btnpause();
  engine::Routine pausedelly(float seconds);
  void resume_game();
  void btnmainmenu();
  engine::Routine mainmenuadd(float seconds);
  void next_level();
  void skip_level();
  void replay_game();
  void Endfuntion();
  void gameover();
  void watchad();
  void wait();
  void btnchoseoptn();

  /// The level number read at start.
  int levelNumber() const { return valueis; }
  /// This level's target container, or null when the scene has none for it.
  engine::GameObject* targetContainer() const { return levelEntry(destructible); }
  /// True once a button that leaves the level was pressed: pending end steps then do nothing.
  bool leavingLevel() const { return leaving_; }

  static void describe(engine::TypeBuilder<gamecntroler>& t);

 private:
  engine::GameObject* levelEntry(const std::vector<engine::ObjectRef>& list) const;
  void reportMissingEntries() const;
  void applySetUpRow();
  engine::FpsWeapon* setUpWeapon(int i);
  void setAllGates(bool value);
  void weaponWatch();
  /// Logs, once per link, that a step skipped an optional link the scene left unset.
  void noteSkipped(std::uint32_t bit, std::string_view field, std::string_view step);

  int valueis = 0;
  bool leaving_ = false;
  std::uint32_t skipped_ = 0;  // optional links already reported as missing
};

}  // namespace levelplay
