#pragma once
// The engine as the game sets it up, with the toys and the screen-controls fixture content.

#include <string>
#include <vector>

#include "common/game_run.h"
#include "common/test_engine.h"

namespace uitest {

/// An engine with every game module and type and the toys, content from tests/fixtures/ui,
/// with the scene "ui_panel" loaded and one frame run.
testcommon::GameRig panelRig();

/// Plays `script` on `game-test` with the ui fixture content, preferences in memory, quietly; `extra`
/// options follow those.
testcommon::GameRun playScript(const std::string& script,
                               const std::vector<std::string>& extra = {});

}  // namespace uitest
