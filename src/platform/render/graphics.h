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
class Renderer;

/// What a screen capture does when no camera draws to the screen.
enum class EmptyScreen {
  Refuse,  // fails, saying so (a shot of nothing is a mistake)
  Black,   // draws the overlay over black (a window shows the UI still)
};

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
  /// Replaces what draws (the clear-only placeholder, a test's recorder).
  void setBackend(std::unique_ptr<RenderBackend> backend) { backend_ = std::move(backend); }
  /// True when cameras can draw into render textures.
  bool supportsRenderTextures() const { return backend_->supportsRenderTextures(); }
  /// True when real pixels can be drawn (the first call may start OpenGL); else false with why.
  bool drawsPixels(std::string& why) { return backend_->drawsPixels(why); }
  /// What the backend has drawn so far.
  DrawStats drawStats() const { return backend_->stats(); }
  /// The engine this module belongs to.
  Engine& engine() const { return engine_; }

  /// The main camera: the first enabled camera on an active object tagged "MainCamera"; null
  /// when there is none.
  Camera* mainCamera() const;
  /// The enabled cameras on active objects, in the order they were enabled.
  std::vector<Camera*> cameras() const;
  /// The enabled lights on active objects, in the order they were enabled.
  std::vector<Light*> lights() const;
  /// The camera drawn last onto the screen: the highest depth, the last enabled among equals;
  /// null when no camera draws to the screen.
  [[nodiscard]] Camera* frontScreenCamera() const;

  /// Renders `camera` now into its target (an on-demand render when `onDemand`: recorded on the
  /// timeline), then runs its object's after-render hooks.
  void renderCamera(Camera& camera, bool onDemand);
  /// Renders the faces of `cube` set in `faceMask` from `camera`'s position, then runs the hooks.
  void renderCubemap(Camera& camera, RenderTexture& cube, int faceMask);
  /// Copies a rectangle of the current render target into `dest` at (dx, dy).
  bool readPixels(const RectInt& source, Texture& dest, int dx, int dy);

  /// Draws the screen as it stands now, `width` x `height`: every enabled camera on an active
  /// object that draws to the screen, by depth, then the overlay painters; reads it back row by
  /// row from the bottom. No render is counted and no hook runs: looking changes nothing. False,
  /// with `error`, without pixels (no OpenGL), or without a camera drawing to the screen unless
  /// `empty` says to draw the overlay over black then (a window's frame).
  bool captureScreen(int width, int height, std::vector<Color32>& pixels, std::string& error,
                     EmptyScreen empty = EmptyScreen::Refuse);
  /// Adds a painter of the screen overlay, called each time the screen is drawn, after the
  /// cameras (the UI); painters run in the order added. Returns its id.
  int addOverlayPainter(OverlayPainter painter);
  /// Removes a painter by its id.
  void removeOverlayPainter(int id);

  // Components enlist while enabled on an active object.
  void enlist(Camera& c);
  void delist(Camera& c);
  void enlist(Light& l);
  void delist(Light& l);
  void enlist(ParticleSystem& p);
  void delist(ParticleSystem& p);
  void enlist(Animation& a);
  void delist(Animation& a);
  void enlist(Renderer& r);
  void delist(Renderer& r);

  /// Ids of the enlisted renderers, in the order they were enabled (some may be gone).
  const std::vector<ComponentId>& rendererIds() const { return renderers_; }
  /// Changes whenever a renderer enlists or leaves.
  std::uint64_t renderersStamp() const { return renderersStamp_; }
  /// Ids of the enlisted lights, in the order they were enabled (some may be gone).
  const std::vector<ComponentId>& lightIds() const { return lights_; }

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
  void sortByDepth(std::vector<ComponentId>& ids) const;
  // An enabled camera on an active object that draws to the screen, or null.
  Camera* screenCamera(ComponentId id) const;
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
  std::vector<ComponentId> renderers_;
  std::uint64_t renderersStamp_ = 0;
  std::vector<ComponentId> renderOrder_;  // reused every frame
  std::vector<ComponentId> captureOrder_;
  std::vector<std::pair<int, OverlayPainter>> painters_;
  int nextPainter_ = 1;
  ScreenOverlay overlay_;
  RenderTexture* target_ = nullptr;  // while a camera renders; null: the screen
  int targetFace_ = -1;
};

/// The render module of the running engine (added when missing).
Graphics& graphics();

}  // namespace engine
