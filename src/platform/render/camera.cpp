#include "platform/render/camera.h"

namespace engine {

void Camera::describe(TypeBuilder<Camera>& t) {
  t.name("Camera")
      .field("enabled", &Camera::enabledField_)
      .field("depth", &Camera::depth)
      .field("fieldOfView", &Camera::fieldOfView);
}

}  // namespace engine
