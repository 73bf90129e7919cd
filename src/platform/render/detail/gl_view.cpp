#include "platform/render/detail/gl_view.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::detail {

namespace {

glm::mat4 projection(const Camera& c, float fovDegrees, float aspect) {
  // Left-handed: the eye looks along +Z; depth runs from the near plane to the far one.
  const float nearPlane = std::max(c.nearClipPlane, 1e-4f);
  const float farPlane = std::max(c.farClipPlane, nearPlane * 1.001f);
  const float fov = glm::radians(std::clamp(fovDegrees, 1e-3f, 179.0f));
  return glm::perspectiveLH_NO(fov, aspect, nearPlane, farPlane);
}

// World to view for a view whose axes (right, up, forward) are given in world space.
glm::mat4 viewMatrix(const glm::mat3& axes, const Vec3& eye) {
  glm::mat4 v(1);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) v[col][row] = axes[row][col];
    v[3][row] = -glm::dot(axes[row], eye);
  }
  return v;
}

void common(GlView& v, const Camera& c, bool hasDepth) {
  v.eye = c.transform().position();
  v.hasDepth = hasDepth;
  v.clear = c.clearFlags;
  v.background = c.backgroundColor;
}

}  // namespace

GlView cameraView(const Camera& camera, int width, int height, bool hasDepth) {
  GlView v;
  common(v, camera, hasDepth);
  v.width = std::max(1, width);
  v.height = std::max(1, height);
  const glm::mat3 r = glm::mat3_cast(camera.transform().rotation());
  v.facing = r;
  v.view = viewMatrix(glm::mat3(r[0], r[1], r[2]), v.eye);
  v.projection = projection(camera, camera.fieldOfView,
                            static_cast<float>(v.width) / static_cast<float>(v.height));
  return v;
}

GlView cubeFaceView(const Camera& camera, int face, int size, bool hasDepth) {
  // GL's face layout: the face's pixel (s, t) shows the direction major * 1 + sc * s' + tc * t'
  // with s', t' from -1 to 1; its right is sc and its up is tc.
  static const Vec3 kAxes[6][3] = {
      {{0, 0, -1}, {0, -1, 0}, {1, 0, 0}},   // +X
      {{0, 0, 1}, {0, -1, 0}, {-1, 0, 0}},   // -X
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},     // +Y
      {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}},   // -Y
      {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}},    // +Z
      {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}},  // -Z
  };
  GlView v;
  common(v, camera, hasDepth);
  v.width = v.height = std::max(1, size);
  const Vec3* a = kAxes[std::clamp(face, 0, 5)];
  const glm::mat3 axes(a[0], a[1], a[2]);
  v.facing = axes;
  v.mirrored = glm::determinant(axes) < 0;
  v.view = viewMatrix(axes, v.eye);
  v.projection = projection(camera, 90, 1);
  return v;
}

}  // namespace engine::detail
