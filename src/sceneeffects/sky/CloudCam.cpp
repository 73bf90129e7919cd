/*
 * Copies the rendered block into cloud_texture2d, which VisSky::cloudCover() reads as soon as its
 * render call returns, so the copy has to finish inside onPostRender(). Without a texture it does
 * nothing.
 */
#include "sceneeffects/sky/CloudCam.h"

#include "platform/render/asset_fields.h"
#include "platform/render/texture.h"
#include "sceneeffects/sky/sky_rules.h"

namespace sceneeffects {

void CloudCam::onPostRender() {
  engine::Texture* sample = cloud_texture2d.get();
  if (!sample) return;
  sample->readPixels({0, 0, kCloudSampleSize, kCloudSampleSize}, 0, 0, false);
  sample->apply();
}

void CloudCam::describe(engine::TypeBuilder<CloudCam>& t) {
  t.name("CloudCam")
      .field("cloud_render_texture", &CloudCam::cloud_render_texture)
      .field("cloud_texture2d", &CloudCam::cloud_texture2d);
}

}  // namespace sceneeffects
