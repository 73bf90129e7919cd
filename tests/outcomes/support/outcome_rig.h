#pragma once
// The engine as the game sets it up on the outcomes fixture content, with a scene loaded.

#include <string>

#include "common/test_engine.h"

namespace outcomestest {

class OutcomeRig : public testcommon::GameRig {
 public:
  /// Builds the engine, stores `levelConditions` = `level` and loads `scene`.
  OutcomeRig(const std::string& scene, int level);
};

}  // namespace outcomestest
