#pragma once
// The render-model tests' content: tests/fixtures/render, whose scenes place the render toys.

#include <vector>

#include "common/test_engine.h"

namespace rendertest {

/// The game with the toys on the render fixture content, build list read, no scene loaded.
testcommon::GameRig renderRig();

/// The loader's errors for a fixture scene that must be refused, found without loading it
/// (empty when it would load).
std::vector<engine::LoadError> refusal(engine::Engine& e, const std::string& scene);

}  // namespace rendertest
