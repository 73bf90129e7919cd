/*
 * Checks a scene's "render" value and turns it into the ambient light. `check` reports errors and
 * stores nothing, while `apply` drops the reader's error, so it counts on a value that passed
 * `check`.
 */
#include "platform/render/render_settings.h"

namespace engine {

void RenderSettings::check(const nlohmann::json& value, const std::string& file,
                           std::vector<LoadError>& errors) {
  if (!value.is_object()) {
    errors.push_back({file, "", "render", "expected {\"ambientLight\": [r, g, b, a]}"});
    return;
  }
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (it.key() != "ambientLight") {
      errors.push_back({file, "", "render." + it.key(), "unknown render setting"});
      continue;
    }
    Color c;
    std::string err;
    if (!readColor(it.value(), c, err)) errors.push_back({file, "", "render.ambientLight", err});
  }
}

void RenderSettings::apply(const nlohmann::json* value) {
  Color ambient = kDefaultAmbient;
  if (value && value->contains("ambientLight")) {
    std::string err;
    readColor((*value)["ambientLight"], ambient, err);
  }
  // Runs for a null value or a missing colour too, so the last scene's light never lingers.
  setAmbientLight(ambient);
}

}  // namespace engine
