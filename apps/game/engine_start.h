#pragma once
// The engine of one run of the `game` command: content, preference store, settings and seed
// from the command line, the game's modules added and the build list read.

#include <cstdint>
#include <memory>
#include <string>

#include "game/play.h"
#include "platform/core/engine.h"

namespace play {

/// What an engine for one run is made from.
struct StartOptions {
  std::string prefs;  // empty: the user's data directory
  std::string content;
  std::string settings;
  std::uint32_t seed = 1;
};

/// A ready engine, or null with `error` (a store, settings or build list that cannot be read).
std::unique_ptr<engine::Engine> startEngine(const StartOptions& options, const GameSetup& setup,
                                            std::string& error);

}  // namespace play
