#include "levelplay/support/level_rig.h"

namespace leveltest {

LevelRig::LevelRig(std::optional<int> level, const std::string& scene)
    : GameRig(testcommon::fixture("level")) {
  if (level) prefs().setInt("levelConditions", *level);
  load(scene, 2);
}

std::vector<std::string> loadErrors(const std::string& scene) {
  testcommon::GameRig rig(testcommon::fixture("level"));
  std::vector<std::string> out;
  for (const engine::LoadError& err : rig.loadProblems(scene))
    out.push_back(err.objectPath + " " + err.field + ": " + err.message);
  return out;
}

}  // namespace leveltest
