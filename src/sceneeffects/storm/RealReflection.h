#pragma once
// Renders its object's surroundings into a cube map from a hidden camera and hands the cube map
// to the object's materials (and, if asked, its direct children's) as "_Cube".

#include "platform/core/enabled_field.h"
#include "platform/core/engine.h"
#include "platform/core/layer_mask.h"
#include "platform/core/ref.h"
#include "platform/render/asset_ref.h"
#include "platform/render/camera.h"

namespace sceneeffects {

class RealReflection : public engine::Component {
 public:
  int cubemapSize = 128;
  int cubemapFarClip = 50;
  bool oneFacePerFrame = false;
  engine::LayerMask reflectLayers{1};
  engine::Vec3 cameraOffset{0, 0, 0};
  bool alsoOnChilds = false;
  engine::Ref<engine::Camera> cam;
  engine::RenderTextureRef rtex;

  void start() override;
  void lateUpdate() override;
  void onDisable() override;
  /// Renders the faces set in `faceMask` (bit i: face i of +X, -X, +Y, -Y, +Z, -Z).
  virtual void UpdateCubemap(int faceMask);
  static void describe(engine::TypeBuilder<RealReflection>& t);

 private:
  void createCamera();
  bool createCubemap();
  void handToMaterials(engine::GameObject& obj);
  engine::EnabledField enabledField_{*this};
  bool cubemapFailureLogged_ = false;
};

}  // namespace sceneeffects
