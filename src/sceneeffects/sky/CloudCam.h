#pragma once
// The sky's sampling camera: after each render it reads the 16 x 16 pixels it drew back into a
// readable texture, which the sky averages into the cloud cover.

#include "platform/core/engine.h"
#include "platform/render/asset_ref.h"

namespace sceneeffects {

class CloudCam : public engine::Component {
 public:
  engine::RenderTextureRef cloud_render_texture;  // the camera's target, for the scene set-up
  engine::TextureRef cloud_texture2d;

  void onPostRender() override;
  static void describe(engine::TypeBuilder<CloudCam>& t);
};

}  // namespace sceneeffects
