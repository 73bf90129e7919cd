#pragma once
// The OpenGL drawing of one engine: its GPU copies of assets, the camera pass, the overlay
// pass and the offscreen screen. Made with the context current; frees its GL objects when it
// goes.

#include <span>
#include <vector>

#include "platform/render/detail/gl_assets.h"
#include "platform/render/detail/gl_overlay_pass.h"
#include "platform/render/detail/gl_programs.h"
#include "platform/render/detail/gl_scene_pass.h"
#include "platform/render/render_backend.h"

namespace engine::detail {

class GlRenderer {
 public:
  GlRenderer(Graphics& graphics, GlPrograms& programs);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  /// Draws `camera` into a flat render texture, or into face `face` of a cube map.
  void draw(const Camera& camera, RenderTexture& target, int face);
  /// Draws the faces of `cube` in `faceMask` from one gather of the scene.
  void drawCubemap(const Camera& camera, RenderTexture& cube, int faceMask);
  /// The largest screen edge the driver draws, in pixels.
  int maxScreenEdge() const { return maxScreenEdge_; }
  /// Makes the screen `width` x `height` (its pixels are lost when the size changes).
  void sizeScreen(int width, int height);
  /// Fills the screen with opaque black.
  void clearScreen();
  /// Draws `camera` onto the screen as it stands.
  void drawOnScreen(const Camera& camera);
  /// Draws the overlay onto the screen.
  void drawOverlay(const ScreenOverlay& overlay);
  /// Copies a rectangle of a target (null: the screen) into `dest` at (dx, dy); false, and
  /// logged, when it leaves the target.
  bool readPixels(RenderTexture* target, int face, const RectInt& source, Texture& dest, int dx,
                  int dy);
  /// Every pixel of the screen, row by row from the bottom.
  void readScreen(std::vector<Color32>& pixels);
  /// Copies what was drawn into `target` to its pixels in memory.
  void fetchPixels(RenderTexture& target);
  /// What has been drawn so far.
  DrawStats stats() const;

 private:
  void sweep();

  Graphics& graphics_;
  GlAssets assets_;
  ScenePass scene_;
  OverlayPass overlay_;
  DrawStats stats_;
  GLuint screenFramebuffer_ = 0, screenColor_ = 0, screenDepth_ = 0;
  int screenWidth_ = 0, screenHeight_ = 0;
  int maxScreenEdge_ = 0;
  std::uint64_t sweptAt_ = ~0ull;
};

}  // namespace engine::detail
