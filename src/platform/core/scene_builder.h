#pragma once
// Builds live objects from a checked content tree.

#include <vector>

#include "platform/core/fwd.h"
#include "platform/core/scene_def.h"

namespace engine {

class ContentStore;

struct RootPose {
  Vec3 position;
  Quat rotation;
};

/// Creates the objects of `def` (under `parent` when given), sets their fields, places the
/// roots at `pose` when given, then wakes them; returns the new roots in order.
std::vector<GameObject*> buildContent(Engine& engine, const ContentDef& def, GameObject* parent,
                                      ContentStore* content, const RootPose* pose = nullptr);

}  // namespace engine
