/*
 * Renders an object's surroundings into a cube map and puts it on the object's materials. start
 * draws all six faces and lateUpdate redraws one or all of them per frame, both through
 * UpdateCubemap, which first creates the hidden camera and the texture if they are missing.
 * onDisable destroys both and clears the references, so the next UpdateCubemap builds them again.
 */
#include "sceneeffects/storm/RealReflection.h"

#include <memory>

#include <fmt/format.h>

#include "platform/render/asset_fields.h"
#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"

namespace sceneeffects {

using engine::Engine;

void RealReflection::start() {
  if (!engine::graphics().supportsRenderTextures())
    Engine::current().log().error(describeSelf() +
                                  ": render textures are not supported, so real-time "
                                  "reflections are not available");
  // Fills every face at once; with oneFacePerFrame the later updates would need six frames for
  // that.
  UpdateCubemap(engine::kAllCubeFaces);
}

void RealReflection::lateUpdate() {
  if (oneFacePerFrame) {
    // Frame 13 gives face 1 and the mask 1 << 1 = 2, so each face is redrawn every sixth frame.
    const auto face = static_cast<int>(Engine::current().time().frameCount() % 6);
    UpdateCubemap(1 << face);
  } else {
    UpdateCubemap(engine::kAllCubeFaces);
  }
}

void RealReflection::UpdateCubemap(int faceMask) {
  if (gameObject().layer() == 0)
    Engine::current().log().warning("Target object should use a separate layer!");
  if (!cam) createCamera();
  if (!rtex && !createCubemap()) return;
  // The camera's holder is an object of its own, so it is moved to the reflecting object before
  // each render.
  cam->transform().setPosition(transform().position() + cameraOffset);
  cam->renderToCubemap(rtex, faceMask);
}

void RealReflection::createCamera() {
  engine::GameObject& holder = gameObject().world().createHidden("CubemapCamera");
  holder.transform().setPosition(transform().position() + cameraOffset);
  holder.transform().setRotation(engine::Quat(1, 0, 0, 0));
  engine::Camera& c = holder.addComponent<engine::Camera>();
  // The settings are copied only here: a later change to reflectLayers or cubemapFarClip shows
  // once onDisable has dropped this camera and a new one is made.
  c.cullingMask = reflectLayers;
  c.farClipPlane = static_cast<float>(cubemapFarClip);
  if (const engine::Camera* main = engine::Camera::main()) {
    c.clearFlags = main->clearFlags;
    c.backgroundColor = main->backgroundColor;
  }
  // Renders only when asked.
  c.setEnabled(false);
  cam = &c;
}

bool RealReflection::createCubemap() {
  if (cubemapSize < 1 || cubemapSize > engine::kMaxTextureSize) {
    // lateUpdate tries again every frame, so the error is logged once per run of failures; a valid
    // size clears the flag.
    if (!cubemapFailureLogged_)
      Engine::current().log().error(fmt::format(
          "{}: cannot make a cube map of {} pixels a face (1 to {}); the reflection stays unset",
          describeSelf(), cubemapSize, engine::kMaxTextureSize));
    cubemapFailureLogged_ = true;
    return false;
  }
  cubemapFailureLogged_ = false;
  auto cube = std::make_unique<engine::RenderTexture>(cubemapSize, cubemapSize, 16, true);
  cube->setPowerOfTwo(true);
  cube->setName("CubemapTexture");
  // The asset store takes ownership and rtex only refers to the texture. It must be set before
  // handToMaterials, which reads it.
  rtex = engine::graphics().assets().add(std::move(cube));
  handToMaterials(gameObject());
  if (alsoOnChilds)
    for (engine::ObjectId id : transform().children())
      if (engine::GameObject* child = gameObject().world().get(id)) handToMaterials(*child);
  return true;
}

void RealReflection::handToMaterials(engine::GameObject& obj) {
  auto* renderer = obj.getComponent<engine::Renderer>();
  if (!renderer) return;
  for (const engine::MaterialRef& m : renderer->materials()) m->setTexture("_Cube", rtex);
}

void RealReflection::onDisable() {
  // The camera is a component of the holder, so destroying the holder removes both.
  if (engine::GameObject* holder = cam ? &cam->gameObject() : nullptr)
    holder->world().destroyImmediate(*holder);
  cam = {};
  // Destroyed explicitly, because clearing rtex alone would only drop the reference to a texture
  // that the asset store owns.
  if (rtex) engine::graphics().assets().destroy(rtex);
  rtex = {};
}

void RealReflection::describe(engine::TypeBuilder<RealReflection>& t) {
  t.name("RealReflection")
      .field("enabled", &RealReflection::enabledField_)
      .field("cubemapSize", &RealReflection::cubemapSize)
      .field("cubemapFarClip", &RealReflection::cubemapFarClip)
      .field("oneFacePerFrame", &RealReflection::oneFacePerFrame)
      .field("reflectLayers", &RealReflection::reflectLayers)
      .field("cameraOffset", &RealReflection::cameraOffset)
      .field("alsoOnChilds", &RealReflection::alsoOnChilds)
      .state("cam", &RealReflection::cam)
      .state("rtex", &RealReflection::rtex)
      .method("UpdateCubemap", &RealReflection::UpdateCubemap);
}

}  // namespace sceneeffects
