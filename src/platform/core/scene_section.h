#pragma once
// A top-level key of scene files that an engine area owns (the render settings, say).

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/scene_def.h"

namespace engine {

class SceneSection {
 public:
  virtual ~SceneSection() = default;
  /// Checks the key's value in a scene file; each problem goes to `errors` with the file.
  virtual void check(const nlohmann::json& value, const std::string& file,
                     std::vector<LoadError>& errors) = 0;
  /// Applies a checked value as its scene replaces the last one, before the scene's objects are
  /// built; null when the scene does not have the key (its defaults apply).
  virtual void apply(const nlohmann::json* value) = 0;
};

}  // namespace engine
