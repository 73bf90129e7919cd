#pragma once
// The drawing tests' rig: the game with the toys on tests/fixtures/gl, a scene loaded, and
// pixels of render targets read as bytes. Tests that need pixels skip, saying why, only where
// no OpenGL context can be made.

#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "platform/render/camera.h"
#include "platform/render/color32.h"
#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"

namespace gltest {

/// Skips the test, with the reason, when this machine has no OpenGL.
#define SKIP_WITHOUT_GL()                                            \
  do {                                                               \
    std::string why_;                                                \
    if (!engine::graphics().drawsPixels(why_)) GTEST_SKIP() << why_; \
  } while (0)

/// The pixels of one flat target or cube face, row 0 at the bottom.
struct Picture {
  int width = 0, height = 0;
  std::vector<engine::Color32> pixels;
  engine::Color32 at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

class GlRig : public testcommon::TestEngine {
 public:
  /// The gl fixture content with `scene` loaded.
  explicit GlRig(const std::string& scene);
  /// The camera on `path`.
  engine::Camera& camera(std::string_view path) { return on<engine::Camera>(path); }
  /// Renders the camera on `path` into its target and returns what it holds.
  Picture render(std::string_view path);
  /// What face `face` of a render texture holds.
  static Picture picture(engine::RenderTexture& target, int face = 0);
  /// The render texture content/rendertextures/NAME.json.
  engine::RenderTexture& renderTexture(const std::string& name);
};

/// Channels within `tolerance` of each other.
::testing::AssertionResult near(engine::Color32 found, engine::Color32 expected, int tolerance = 2);
/// The byte colour of four channels 0 to 1.
engine::Color32 bytes(float r, float g, float b, float a = 1);

}  // namespace gltest
