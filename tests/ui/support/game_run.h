#pragma once
// Runs `game-test` (the game with the toys) on a script against the ui fixture content.

#include <string>
#include <vector>

#include "common/game_run.h"

namespace uitest {

using testcommon::GameRun;

/// Plays `script` with the ui fixture content, preferences in memory, quietly; `extra`
/// options follow those.
GameRun playScript(const std::string& script, const std::vector<std::string>& extra = {});

}  // namespace uitest
