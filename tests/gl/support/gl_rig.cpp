/*
 * Loads a scene of the gl fixture, renders its cameras into their target textures and copies the
 * pixels out for tests to compare within a tolerance. A missing target is reported as a test
 * failure and gives an empty Picture, while a missing render texture also throws, as there is
 * nothing to refer to.
 */
#include "gl/support/gl_rig.h"

#include <cstdlib>

#include <fmt/format.h>

namespace gltest {

GlRig::GlRig(const std::string& scene)
    : TestEngine(testcommon::gameWithToysSetup(testcommon::fixture("gl"))) {
  load(scene);
}

Picture GlRig::render(std::string_view path) {
  engine::Camera& c = camera(path);
  c.render();
  engine::RenderTexture* target = c.targetTexture.get();
  if (!target) {
    ADD_FAILURE() << path << " has no target texture";
    return {};
  }
  return picture(*target);
}

Picture GlRig::picture(engine::RenderTexture& target, int face) {
  const auto pixels = target.facePixels(face);
  // The pixels are copied, so a Picture keeps its content when the target is rendered again.
  return {target.width(), target.height(), {pixels.begin(), pixels.end()}};
}

engine::RenderTexture& GlRig::renderTexture(const std::string& name) {
  std::string err;
  engine::RenderTextureRef ref = engine::graphics().assets().renderTexture(name, err);
  if (!ref) {
    ADD_FAILURE() << err;
    throw testcommon::Missing(err);
  }
  return *ref;
}

::testing::AssertionResult near(engine::Color32 f, engine::Color32 e, int tolerance) {
  // The channels widen to int before subtracting, so 10 - 12 gives -2 and does not wrap.
  const int d[4] = {f.r - e.r, f.g - e.g, f.b - e.b, f.a - e.a};
  for (int v : d)
    if (std::abs(v) > tolerance)
      return ::testing::AssertionFailure()
             << fmt::format("found ({}, {}, {}, {}), expected ({}, {}, {}, {}) within {}", f.r, f.g,
                            f.b, f.a, e.r, e.g, e.b, e.a, tolerance);
  return ::testing::AssertionSuccess();
}

engine::Color32 bytes(float r, float g, float b, float a) {
  return engine::toColor32(engine::Color(r, g, b, a));
}

}  // namespace gltest
