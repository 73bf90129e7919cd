#pragma once
// An engine as the game sets it up, stepped at a chosen frame time.

#include <string>

#include "platform/core/engine.h"

namespace controlstest {

class Rig {
 public:
  Rig();
  engine::Engine e;

  /// An object, optionally under a parent.
  engine::GameObject& object(const std::string& name, engine::GameObject* parent = nullptr);
  /// Runs `n` frames of `dt` seconds.
  void frames(int n, float dt = 1.0f / 60);
  /// Warnings and errors written to the debug log.
  int problems();
};

}  // namespace controlstest
