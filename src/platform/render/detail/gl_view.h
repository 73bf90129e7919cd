#pragma once
// A view to draw: where the eye is, how it projects, how the target is cleared. Cameras give
// one per flat target; a cube map gives one per face, looking along the face's axis with GL's
// cube-map face layout, so that sampling a direction finds what was drawn in it.

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/camera.h"

namespace engine::detail {

struct GlView {
  glm::mat4 view{1};
  glm::mat4 projection{1};
  Vec3 eye{0};
  glm::mat3 facing{1};  // view axes in world space: billboards turn to it
  int width = 1;
  int height = 1;
  bool mirrored = false;  // the view flips handedness: front faces wind the other way
  bool hasDepth = true;
  CameraClearFlags clear = CameraClearFlags::Skybox;
  Color background{0, 0, 0, 0};
};

/// The view of `camera` into a flat target (or the screen) of `width` x `height`.
GlView cameraView(const Camera& camera, int width, int height, bool hasDepth);
/// The view of `camera` into face `face` (+X, -X, +Y, -Y, +Z, -Z) of a cube map of edge `size`.
GlView cubeFaceView(const Camera& camera, int face, int size, bool hasDepth);

}  // namespace engine::detail
