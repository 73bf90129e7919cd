#pragma once
// The sky tests' content (tests/fixtures/sky) on the common rig, and typed access to the
// fields a component registers, private state included, by their registered names.

#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "platform/core/engine.h"
#include "sceneeffects/sky/VisSky.h"

namespace skytest {

/// The game on the sky fixture content with `scene` loaded (woken, not yet started).
testcommon::GameRig skyRig(const std::string& scene);

/// The rig's VisSky, on /Sky.
sceneeffects::VisSky& skyOf(testcommon::GameRig& rig);

/// The address of a registered field of `c`; fails the test and throws when it has none.
void* fieldAddress(engine::Component& c, std::string_view name);

/// A registered field of `c` as its C++ type.
template <class T>
T& field(engine::Component& c, std::string_view name) {
  return *static_cast<T*>(fieldAddress(c, name));
}

}  // namespace skytest
