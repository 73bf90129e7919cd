#pragma once
// The render area's module: its assets, scene settings, cameras and lights, and the frame steps
// that advance particles and animations and render the cameras.

#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/render_assets.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_settings.h"

namespace engine {

class Camera;
class Light;
class ParticleSystem;
class Animation;

class Graphics : public Module {
 public:
  explicit Graphics(Engine& engine);
  ~Graphics() override;

  /// Every render asset.
  RenderAssets& assets() { return assets_; }
  /// The scene's render settings (ambient light).
  RenderSettings& settings() { return settings_; }
  /// What draws.
  RenderBackend& backend() { return *backend_; }
  /// Replaces what draws (the OpenGL backend, a test's recorder).
  void setBackend(std::unique_ptr<RenderBackend> backend) { backend_ = std::move(backend); }
  /// True when cameras can draw into render textures.
  bool supportsRenderTextures() const { return backend_->supportsRenderTextures(); }
  /// True when camera renders draw objects; false for the clear-only placeholder, whose renders
  /// hold each camera's background colour alone.
  bool drawsGeometry() const { return backend_->drawsGeometry(); }

  /// The main camera: the first enabled camera on an active object tagged "MainCamera"; null
  /// when there is none.
  Camera* mainCamera() const;
  /// The enabled cameras on active objects, in the order they were enabled.
  std::vector<Camera*> cameras() const;
  /// The enabled lights on active objects, in the order they were enabled.
  std::vector<Light*> lights() const;

  /// Renders `camera` now into its target (an on-demand render when `onDemand`: recorded on the
  /// timeline), then runs its object's after-render hooks.
  void renderCamera(Camera& camera, bool onDemand);
  /// Renders the faces of `cube` set in `faceMask` from `camera`'s position, then runs the hooks.
  void renderCubemap(Camera& camera, RenderTexture& cube, int faceMask);
  /// Copies a rectangle of the current render target into `dest` at (dx, dy).
  bool readPixels(const RectInt& source, Texture& dest, int dx, int dy);

  // Components enlist while enabled on an active object.
  void enlist(Camera& c);
  void delist(Camera& c);
  void enlist(Light& l);
  void delist(Light& l);
  void enlist(ParticleSystem& p);
  void delist(ParticleSystem& p);
  void enlist(Animation& a);
  void delist(Animation& a);

  /// Particles and animations advance with the tweens (phase 7); cameras render in phase 9.
  void joinFrame(FrameHooks& frame) override;
  /// Advances every live particle system and animation by `dt` scaled seconds.
  void animate(float dt);
  /// Renders every enabled camera on an active object, by depth.
  void render();

 private:
  class Section;
  template <class T>
  std::vector<T*> live(const std::vector<ComponentId>& ids) const;
  void afterRender(Camera& camera);

  Engine& engine_;
  RenderAssets assets_;
  RenderSettings settings_;
  std::unique_ptr<RenderBackend> backend_;
  std::unique_ptr<Section> section_;
  std::vector<ComponentId> cameras_;
  std::vector<ComponentId> lights_;
  std::vector<ComponentId> particles_;
  std::vector<ComponentId> animations_;
  std::vector<ComponentId> renderOrder_;  // reused every frame
  RenderTexture* target_ = nullptr;       // while a camera renders; null: the screen
  int targetFace_ = -1;
};

/// The render module of the running engine (added when missing).
Graphics& graphics();

}  // namespace engine
