// What a camera draws: a unit quad's pixels, and the camera's field of view, clip planes,
// culling mask and clear modes.

#include <gtest/gtest.h>

#include "gl/support/gl_rig.h"
#include "platform/render/renderer.h"

namespace gltest {
namespace {

using engine::Color32;
using engine::Vec3;

constexpr Color32 kBlack{0, 0, 0, 255};

// Pixels inside [x0, x1) x [y0, y1) show `inside`, the others `outside`.
void expectRect(const Picture& p, int x0, int y0, int x1, int y1, Color32 inside, Color32 outside) {
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
      EXPECT_TRUE(near(p.at(x, y), in ? inside : outside, 1)) << "pixel (" << x << ", " << y << ")";
    }
}

TEST(CameraView, AUnitQuadOfAKnownColourFillsTheExpectedPixels) {
  // The eye is 1 m in front of the quad with a 90 degree view: the view spans 2 m, 16 pixels.
  struct Case {
    Vec3 position, scale;
    int x0, y0, x1, y1;
  };
  const Case cases[] = {
      {{0, 0, 0}, {1, 1, 1}, 4, 4, 12, 12},
      {{0.5f, 0, 0}, {1, 1, 1}, 8, 4, 16, 12},  // right is +X
      {{0, -0.5f, 0}, {1, 1, 1}, 4, 0, 12, 8},  // up is +Y, row 0 at the bottom
      {{0, 0, 1}, {1, 1, 1}, 6, 6, 10, 10},     // twice as far, half as big
      {{0, 0, 0}, {2, 0.5f, 1}, 0, 6, 16, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "quad at (" << c.position.x << ", " << c.position.y << ", "
                                    << c.position.z << ")");
    GlRig rig("quad");
    SKIP_WITHOUT_GL();
    rig.object("/Quad").transform().setPosition(c.position);
    rig.object("/Quad").transform().setLocalScale(c.scale);
    expectRect(rig.render("/Eye"), c.x0, c.y0, c.x1, c.y1, bytes(0.2f, 0.6f, 1), kBlack);
  }
}

TEST(CameraView, FieldOfViewClipPlanesAndCullingMaskDecideWhatIsSeen) {
  const Color32 paint = bytes(0.2f, 0.6f, 1);
  struct Case {
    const char* what;
    float fov, nearPlane, farPlane;
    int layer;
    int x0, x1;  // the quad's columns (and rows); x0 == x1: not seen
  };
  const Case cases[] = {
      {"90 degrees", 90, 0.3f, 1000, 0, 4, 12},
      {"a view 1 m high fills with the quad", 53.130102f, 0.3f, 1000, 0, 0, 16},
      {"beyond the far plane", 90, 0.3f, 0.9f, 0, 0, 0},
      {"before the near plane", 90, 1.1f, 1000, 0, 0, 0},
      {"on a layer the camera leaves out", 90, 0.3f, 1000, 5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GlRig rig("quad");
    SKIP_WITHOUT_GL();
    engine::Camera& eye = rig.camera("/Eye");
    eye.fieldOfView = c.fov;
    eye.nearClipPlane = c.nearPlane;
    eye.farClipPlane = c.farPlane;
    eye.cullingMask.bits = ~(1u << 5);
    rig.object("/Quad").setLayer(c.layer);
    expectRect(rig.render("/Eye"), c.x0, c.x0, c.x1, c.x1, paint, kBlack);
  }
}

TEST(CameraView, ClearModesDecideWhatStaysOfTheLastRender) {
  const Color32 paint = bytes(0.2f, 0.6f, 1);
  const Color32 green = bytes(0, 1, 0);
  struct Case {
    engine::CameraClearFlags clear;
    Color32 corner;  // where the quad is not: what the clear left there
    Color32 centre;  // where the quad was and no longer is
  };
  const Case cases[] = {
      {engine::CameraClearFlags::SolidColor, green, green},
      {engine::CameraClearFlags::Skybox, green, green},  // no sky yet: the background colour
      {engine::CameraClearFlags::Depth, kBlack, paint},
      {engine::CameraClearFlags::Nothing, kBlack, paint},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enumName(c.clear));
    GlRig rig("quad");
    SKIP_WITHOUT_GL();
    ASSERT_TRUE(near(rig.render("/Eye").at(8, 8), paint));
    engine::Camera& eye = rig.camera("/Eye");
    eye.clearFlags = c.clear;
    eye.backgroundColor = engine::Color(0, 1, 0, 1);
    rig.object("/Quad").setActive(false);
    const Picture p = rig.render("/Eye");
    EXPECT_TRUE(near(p.at(0, 0), c.corner));
    EXPECT_TRUE(near(p.at(8, 8), c.centre));
  }
}

TEST(CameraView, ADisabledRendererOrOneWithoutMaterialDrawsNothing) {
  GlRig rig("quad");
  SKIP_WITHOUT_GL();
  auto& renderer = rig.on<engine::Renderer>("/Quad");
  renderer.setEnabled(false);
  EXPECT_TRUE(near(rig.render("/Eye").at(8, 8), kBlack));
  renderer.setEnabled(true);
  renderer.setSharedMaterial({});
  EXPECT_TRUE(near(rig.render("/Eye").at(8, 8), kBlack));
  renderer.material()->setColor(engine::Color(1, 1, 0, 1));
  EXPECT_TRUE(near(rig.render("/Eye").at(8, 8), bytes(0.2f, 0.2f, 0)))
      << "an own copy of no material is lit: yellow under the default ambient light only";
}

TEST(CameraView, TheEngineConventionsHold) {
  // Left-handed, Y up, Z forward: a camera turned 90 degrees about Y looks along +X; Euler
  // angles apply z, then x, then y.
  GlRig rig("quad");
  SKIP_WITHOUT_GL();
  rig.object("/Eye").transform().setPosition(Vec3(-1, 0, 0));
  rig.object("/Eye").transform().setEulerAngles(Vec3(0, 90, 0));
  rig.object("/Quad").transform().setEulerAngles(Vec3(0, 90, 0));
  const Picture p = rig.render("/Eye");
  EXPECT_TRUE(near(p.at(8, 8), bytes(0.2f, 0.6f, 1)));
  EXPECT_TRUE(near(p.at(2, 8), kBlack));
}

}  // namespace
}  // namespace gltest
