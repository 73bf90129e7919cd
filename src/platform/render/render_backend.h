#pragma once
// What draws the render model. The default backend draws with OpenGL, made on first use, and
// falls back to the clear-only placeholder below when no OpenGL can be had.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/render/screen_overlay.h"
#include "platform/render/texture.h"

namespace engine {

class Camera;
class Device;
class Engine;
class Graphics;
class RenderTexture;

/// What the backend has done so far: for tests and benchmarks.
struct DrawStats {
  std::uint64_t views = 0;           // camera views drawn for real (a cube face is one)
  std::uint64_t drawCalls = 0;       // instanced draws of meshes
  std::uint64_t instances = 0;       // meshes drawn by them
  std::uint64_t textureUploads = 0;  // textures sent to the GPU
  std::uint64_t meshUploads = 0;     // meshes sent to the GPU
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  /// True when cameras can draw into render textures.
  virtual bool supportsRenderTextures() const = 0;
  /// Draws what `camera` sees into `target` (null: the screen), face `face` of a cube map or -1.
  virtual void draw(const Camera& camera, RenderTexture* target, int face) = 0;
  /// Draws the faces of `cube` set in `faceMask` from `camera`'s position.
  virtual void drawCubemap(const Camera& camera, RenderTexture& cube, int faceMask) {
    for (int face = 0; face < 6; ++face)
      if (faceMask & (1 << face)) draw(camera, &cube, face);
  }
  /// Copies `source` of a target (null: the screen; `face` of a cube map or -1) to (dx, dy) of
  /// `dest`; false, and logged, when the source rectangle leaves the target.
  virtual bool readPixels(RenderTexture* target, int face, const RectInt& source, Texture& dest,
                          int dx, int dy) = 0;
  /// True when this backend draws real pixels (starting the drawing on first use); else false
  /// with the reason.
  virtual bool drawsPixels(std::string& why) {
    why = "this backend draws only each camera's background colour";
    return false;
  }
  /// Draws a screen of `width` x `height` now: `cameras` in order (none: black), then
  /// `overlay`; then reads every pixel, row by row from the bottom. False, with `error`, when no
  /// pixels can be drawn.
  virtual bool captureScreen(std::span<const Camera* const> cameras, const ScreenOverlay& overlay,
                             int width, int height, std::vector<Color32>& pixels,
                             std::string& error) {
    (void)cameras, (void)overlay, (void)width, (void)height, (void)pixels;
    if (drawsPixels(error)) error = "this backend cannot capture the screen";
    return false;
  }
  /// Brings a render texture's pixels in memory up to date with what was drawn into it.
  virtual void fetchPixels(RenderTexture& /*target*/) {}
  /// What has been drawn so far.
  virtual DrawStats stats() const { return {}; }
};

/// A backend that draws only each camera's clear (its background colour) into pixels kept in
/// memory, so that render calls, after-render hooks and read-backs work without a GPU.
std::unique_ptr<RenderBackend> makeClearOnlyBackend(Device& device);

/// The backend every engine starts with: OpenGL once something needs pixels (a render into a
/// render texture, a read-back, a screen capture), the clear-only one when OpenGL cannot be had
/// (said once in the debug log). Screen renders wait until something reads the screen.
std::unique_ptr<RenderBackend> makeDefaultBackend(Graphics& graphics, Engine& engine);

}  // namespace engine
