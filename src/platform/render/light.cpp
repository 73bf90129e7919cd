/*
 * Enlists a light with the render module while it is enabled, and names its fields.
 */
#include "platform/render/light.h"

#include "platform/render/graphics.h"

namespace engine {

void Light::onEnable() {
  // graphics() adds the module if the engine has none, so no earlier setup is needed here.
  graphics().enlist(*this);
}

void Light::onDisable() {
  graphics().delist(*this);
}

void Light::describe(TypeBuilder<Light>& t) {
  t.name("Light")
      .field("enabled", &Light::enabledField_)
      .field("lightType", &Light::type)
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("range", &Light::range)
      .field("shadows", &Light::shadows)
      .field("shadowStrength", &Light::shadowStrength);
}

}  // namespace engine
