#pragma once
// The engine as the game sets it up on the level fixture content, with a level scene loaded
// and a short way to its controller.

#include <optional>
#include <string>
#include <vector>

#include "common/test_engine.h"
#include "levelplay/controller/gamecntroler.h"

namespace leveltest {

class LevelRig : public testcommon::GameRig {
 public:
  /// Loads `scene` with "levelConditions" = `level` (absent when not given); no frame run.
  explicit LevelRig(std::optional<int> level = 1, const std::string& scene = "level");

  levelplay::gamecntroler& controller() { return on<levelplay::gamecntroler>("/gamecontroller"); }
  /// Closes the briefing (HUD on).
  void startGame() { controller().startGame(); }
};

/// Load errors of `scene` in the level fixture, as "path field: text" lines; empty when it loads.
std::vector<std::string> loadErrors(const std::string& scene);

}  // namespace leveltest
