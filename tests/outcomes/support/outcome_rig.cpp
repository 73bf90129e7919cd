/*
 * Stores the level before loading the scene, so components can read it while starting.
 */
#include "outcomes/support/outcome_rig.h"

namespace outcomestest {

OutcomeRig::OutcomeRig(const std::string& scene, int level)
    : GameRig(testcommon::fixture("outcomes")) {
  prefs().setInt("levelConditions", level);
  load(scene);
}

}  // namespace outcomestest
