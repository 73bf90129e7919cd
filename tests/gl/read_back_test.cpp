// Read-backs: a sampling camera's after-render hook copies what it drew into a texture; the
// screen is drawn when something reads it.

#include <gtest/gtest.h>

#include "gl/support/gl_rig.h"
#include "platform/render/texture.h"
#include "toys/render_toys.h"

namespace gltest {
namespace {

using engine::Color;

TEST(ReadBack, SixteenWhiteQuadsBetweenTheCameraAndABlackBackgroundReadBackAsWhite) {
  GlRig rig("sixteen");
  SKIP_WITHOUT_GL();
  rig.camera("/CloudCam").render();
  const auto& painter = rig.on<toys::Painter>("/CloudCam");
  // Asserted, not just expected: the checks below mean nothing unless the hook has filled the
  // texture.
  ASSERT_EQ(painter.readbacks, 1) << "the hook ran after the render";
  const engine::Texture& sample = *painter.texture;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      ASSERT_EQ(sample.getPixel(x, y), Color(1, 1, 1, 1)) << "pixel (" << x << ", " << y << ")";
  // The sky's measure: the luma of the 16 centre pixels, over 16.
  float luma = 0;
  for (int y = 6; y <= 9; ++y)
    for (int x = 6; x <= 9; ++x) {
      const Color c = sample.getPixel(x, y);
      // The weights add up to 1, so a white pixel adds 1. Sixteen of them make 16, and 16 * 0.0625
      // is 1.
      luma += 0.299f * c.x + 0.587f * c.y + 0.114f * c.z;
    }
  EXPECT_NEAR(luma * 0.0625f, 1, 1e-6);

  // The sample is held by reference, so the next render's hook refreshes the same texture and no
  // new lookup is needed. Pixel (5, 5) lies behind the hidden quad and turns black, while (8, 8)
  // belongs to another quad and stays white.
  rig.object("/cloud_05").setActive(false);  // the quad over (4..7, 4..7)
  rig.camera("/CloudCam").render();
  EXPECT_EQ(sample.getPixel(5, 5), Color(0, 0, 0, 1));
  EXPECT_EQ(sample.getPixel(8, 8), Color(1, 1, 1, 1));
}

TEST(ReadBack, ARectangleOutsideTheTargetIsRefusedAndLogged) {
  GlRig rig("sixteen");
  SKIP_WITHOUT_GL();
  engine::Texture into(16, 16);
  // Reads from inside the after-render hook, where the target just drawn is the one readPixels()
  // copies from. The results are kept in call order and checked once the render is over.
  struct Reader : engine::Component {
    engine::Texture* into = nullptr;
    std::vector<bool> results;
    void onPostRender() override {
      // 8 + 8 = 16 just reaches the target's edge and is accepted; in the next call 9 + 8 = 17
      // passes it by one pixel and is refused.
      results.push_back(into->readPixels({8, 8, 8, 8}, 0, 0));
      results.push_back(into->readPixels({9, 8, 8, 8}, 0, 0));
    }
    static void describe(engine::TypeBuilder<Reader>& t) { t.name("Reader"); }
  };
  auto& reader = rig.object("/CloudCam").addComponent<Reader>();
  // Must be set before the render, since the hook uses the pointer without a check.
  reader.into = &into;
  rig.camera("/CloudCam").render();
  EXPECT_EQ(reader.results, (std::vector<bool>{true, false}));
  EXPECT_TRUE(rig.logged("readPixels: rectangle (9, 8, 8 x 8) is outside the 16 x 16 target"));
}

TEST(ReadBack, TheScreenIsDrawnWhenAHookReadsIt) {
  GlRig rig("sixteen");
  SKIP_WITHOUT_GL();
  // A camera drawing to the screen, reading it back in its own after-render hook.
  engine::Camera& cam = rig.camera("/CloudCam");
  cam.targetTexture = {};
  cam.backgroundColor = Color(0, 0, 1, 1);
  cam.setEnabled(true);
  // Taken as a starting value, because the count runs on; the checks below look at the difference
  // only.
  const auto views = engine::graphics().drawStats().views;
  rig.frames(3);
  EXPECT_EQ(engine::graphics().drawStats().views, views + 3)
      << "the painter reads the screen each frame, so each frame's render is drawn";
  const engine::Texture& sample = *rig.on<toys::Painter>("/CloudCam").texture;
  EXPECT_EQ(sample.getPixel(0, 0), Color(0, 0, 1, 1)) << "the screen's corner: background";
  // This camera has no hook that reads the screen. One more frame therefore adds one view, the
  // painter's, and the total is 3 + 1 = 4; drawing this camera as well would make it 5.
  engine::Camera& other = rig.create("Other").addComponent<engine::Camera>();
  other.cullingMask = engine::LayerMask::nothing();
  rig.frames(1);
  EXPECT_EQ(engine::graphics().drawStats().views, views + 4)
      << "a screen render nothing reads is not drawn";
}

}  // namespace
}  // namespace gltest
