#pragma once
// A camera: what it sees (field of view, clip planes, layers), how it clears, where it draws
// (the screen or a render texture) and in what order (depth).

#include <array>
#include <cstdint>

#include "platform/core/color.h"
#include "platform/core/enabled_field.h"
#include "platform/core/engine.h"
#include "platform/core/enum_field.h"
#include "platform/core/layer_mask.h"
#include "platform/render/asset_ref.h"

namespace engine {

/// What a camera clears before it draws.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

template <>
struct EnumNames<CameraClearFlags> {
  static constexpr const char* type = "clear mode";
  static constexpr std::array<std::pair<CameraClearFlags, const char*>, 4> items{{
      {CameraClearFlags::Skybox, "skybox"},
      {CameraClearFlags::SolidColor, "solidColor"},
      {CameraClearFlags::Depth, "depth"},
      {CameraClearFlags::Nothing, "nothing"},
  }};
};

/// A ray in world space; `direction` has unit length.
struct CameraRay {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
};

class Camera : public Component {
 public:
  /// Draw order: cameras with a higher depth draw later, over lower ones.
  float depth = 0;
  /// Vertical field of view in degrees.
  float fieldOfView = 60;
  /// Nearest distance drawn.
  float nearClipPlane = 0.3f;
  /// Farthest distance drawn.
  float farClipPlane = 1000;
  /// What is cleared before drawing.
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  /// The colour a solid-colour clear fills with (and the sky stands in for until skies draw).
  Color backgroundColor{0.192f, 0.302f, 0.475f, 0};
  /// Layers of the objects this camera draws.
  LayerMask cullingMask = LayerMask::everything();
  /// Where the camera draws; unset: the screen.
  RenderTextureRef targetTexture;

  /// Renders now, whether enabled or not, then runs the after-render hooks of this object's
  /// components.
  void render();
  /// Renders the faces of a cube-map render texture set in `faceMask` (bit i is face i, in the
  /// order +X, -X, +Y, -Y, +Z, -Z) from this camera's position, then runs the after-render
  /// hooks; false, and logged, when the texture is unset or not a cube map.
  bool renderToCubemap(RenderTextureRef cube, int faceMask = 63);
  /// The ray from this camera through screen pixel `at` (origin bottom-left) of a `width` x
  /// `height` screen that the camera fills.
  [[nodiscard]] CameraRay screenPointToRay(Vec2 at, int width, int height) const;
  /// Times this camera has rendered: each frame it renders by itself and each call above.
  int renderCount() const { return renders_; }
  /// Counts one render; the render module calls it.
  void countRender() { ++renders_; }

  /// The main camera: the first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* main();

  void onEnable() override;
  void onDisable() override;
  static void describe(TypeBuilder<Camera>& t);

 private:
  EnabledField enabledField_{*this};
  int renders_ = 0;
};

}  // namespace engine
