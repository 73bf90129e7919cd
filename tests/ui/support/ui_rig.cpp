/*
 * Gives ui tests either a live rig, one frame into the panel scene, or a complete script run to
 * judge by status and output.
 */
#include "ui/support/ui_rig.h"

namespace uitest {

testcommon::GameRig panelRig() {
  testcommon::GameRig rig(testcommon::gameWithToysSetup(testcommon::fixture("ui")));
  rig.load("ui_panel", 0);
  rig.frames(1);
  return rig;
}

testcommon::GameRun playScript(const std::string& script, const std::vector<std::string>& extra) {
  return testcommon::playOn(testcommon::fixture("ui"), script, extra,
                            testcommon::Runner::GameWithToys);
}

}  // namespace uitest
