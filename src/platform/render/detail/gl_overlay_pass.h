#pragma once
// Draws the screen overlay: its quads in order, one draw per run of quads with the same
// texture, blended over what the cameras drew.

#include <vector>

#include "platform/render/detail/gl_assets.h"
#include "platform/render/detail/gl_programs.h"
#include "platform/render/screen_overlay.h"

namespace engine::detail {

class OverlayPass {
 public:
  OverlayPass(RenderAssets& assets, GlAssets& gpu, GlPrograms& programs);
  ~OverlayPass();
  OverlayPass(const OverlayPass&) = delete;
  OverlayPass& operator=(const OverlayPass&) = delete;

  /// Draws the overlay's quads into the bound framebuffer.
  void draw(const ScreenOverlay& overlay);

 private:
  RenderAssets& assets_;
  GlAssets& gpu_;
  GlPrograms& programs_;
  GLuint vao_ = 0;
  GLuint buffer_ = 0;
  GLsizeiptr capacity_ = 0;
  std::vector<float> vertices_;
};

}  // namespace engine::detail
