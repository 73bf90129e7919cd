#pragma once
// A key press as a player makes it: down in one frame, up in the next.

#include "common/test_engine.h"
#include "platform/input/input.h"

namespace demotest {

/// Holds `key` for one frame, then lets it go for one.
inline void press(testcommon::TestEngine& rig, const char* key) {
  engine::input().setKey(key, true);
  rig.frames(1);
  engine::input().setKey(key, false);
  rig.frames(1);
}

}  // namespace demotest
