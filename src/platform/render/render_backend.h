#pragma once
// What draws the render model: the placeholder below until an OpenGL backend replaces it.

#include <memory>

#include "platform/render/texture.h"

namespace engine {

class Camera;
class Device;
class RenderTexture;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  /// True when cameras can draw into render textures.
  virtual bool supportsRenderTextures() const = 0;
  /// True when a camera's render draws the objects it sees, not only its clear.
  virtual bool drawsGeometry() const { return true; }
  /// Draws what `camera` sees into `target` (null: the screen), face `face` of a cube map or -1.
  virtual void draw(const Camera& camera, RenderTexture* target, int face) = 0;
  /// Copies `source` of a target (null: the screen; `face` of a cube map or -1) to (dx, dy) of
  /// `dest`; false, and logged, when the source rectangle leaves the target.
  virtual bool readPixels(RenderTexture* target, int face, const RectInt& source, Texture& dest,
                          int dx, int dy) = 0;
};

/// A backend that draws only each camera's clear (its background colour) into pixels kept in
/// memory, so that render calls, after-render hooks and read-backs work without a GPU.
std::unique_ptr<RenderBackend> makeClearOnlyBackend(Device& device);

}  // namespace engine
