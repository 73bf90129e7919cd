#pragma once
// The engine as the game sets it up, with the screen-controls fixture content loaded.

#include <string>
#include <vector>

#include "common/game_run.h"
#include "common/test_engine.h"

namespace uitest {

/// An engine with every game module and type, content from tests/fixtures/ui, with the
/// scene "ui_panel" loaded and one frame run.
testcommon::GameRig panelRig();

/// Plays `script` with the ui fixture content, preferences in memory, quietly; `extra`
/// options follow those.
testcommon::GameRun playScript(const std::string& script,
                               const std::vector<std::string>& extra = {});

}  // namespace uitest
