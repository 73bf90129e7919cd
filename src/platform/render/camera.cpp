#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/render/asset_fields.h"
#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"

namespace engine {

void Camera::render() {
  graphics().renderCamera(*this, true);
}

bool Camera::renderToCubemap(RenderTextureRef cube, int faceMask) {
  RenderTexture* t = cube.get();
  if (!t || !t->isCubemap()) {
    Engine::current().log().error(describeSelf() + ": renderToCubemap needs a cube-map texture");
    return false;
  }
  graphics().renderCubemap(*this, *t, faceMask);
  return true;
}

CameraRay Camera::screenPointToRay(Vec2 at, int width, int height) const {
  // The view looks down +Z with +Y up; the field of view is vertical, the width follows the
  // screen's aspect.
  const float w = static_cast<float>(std::max(width, 1));
  const float h = static_cast<float>(std::max(height, 1));
  const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
  const Vec3 view{(2 * at.x / w - 1) * halfHeight * (w / h), (2 * at.y / h - 1) * halfHeight, 1};
  const Transform& t = gameObject().transform();
  return {t.position(), glm::normalize(t.transformDirection(view))};
}

Camera* Camera::main() {
  return graphics().mainCamera();
}

void Camera::onEnable() {
  graphics().enlist(*this);
}

void Camera::onDisable() {
  graphics().delist(*this);
}

void Camera::describe(TypeBuilder<Camera>& t) {
  t.name("Camera")
      .field("enabled", &Camera::enabledField_)
      .field("depth", &Camera::depth)
      .field("fieldOfView", &Camera::fieldOfView)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane)
      .field("clearFlags", &Camera::clearFlags)
      .field("backgroundColor", &Camera::backgroundColor)
      .field("cullingMask", &Camera::cullingMask)
      .field("targetTexture", &Camera::targetTexture)
      .state("renders", &Camera::renders_)
      .method("render", &Camera::render);
}

}  // namespace engine
