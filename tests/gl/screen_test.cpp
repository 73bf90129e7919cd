// The screen: captured on demand from the screen cameras by depth, with the overlay over them;
// capturing counts no render and runs no hook.

#include <gtest/gtest.h>

#include "gl/support/gl_rig.h"

namespace gltest {
namespace {

using engine::Color;
using engine::Color32;

// Pixels lie row by row with row 0 at the bottom, so (0, 179) in a capture 320 wide is index 179 *
// 320 = 57280, the top-left corner. The cast widens y before the multiplication. x and y must lie
// inside the captured size.
Color32 pixelOf(const std::vector<Color32>& pixels, int width, int x, int y) {
  return pixels[static_cast<std::size_t>(y) * width + x];
}

TEST(Screen, TheSameCaptureTwiceGivesTheSamePixels) {
  GlRig rig("showcase");
  SKIP_WITHOUT_GL();
  rig.frames(1);
  std::vector<Color32> first, second;
  std::string err;
  ASSERT_TRUE(engine::graphics().captureScreen(320, 180, first, err)) << err;
  // Frames pass between the captures, so equal pixels also show that running them leaves this
  // scene's picture as it was.
  rig.frames(2);
  ASSERT_TRUE(engine::graphics().captureScreen(320, 180, second, err)) << err;
  ASSERT_EQ(first.size(), 320u * 180u);
  EXPECT_TRUE(first == second);
  EXPECT_TRUE(near(pixelOf(first, 320, 0, 179), bytes(0.3f, 0.4f, 0.6f, 1)))
      << "the sky's corner is the background";
}

TEST(Screen, ACaptureDrawsTheScreenCamerasByDepthAndCountsNoRender) {
  GlRig rig("showcase");
  SKIP_WITHOUT_GL();
  engine::Camera& main = rig.camera("/Main Camera");
  engine::GameObject& o = rig.create("Over", engine::Vec3(0, 2, -6));
  engine::Camera& over = o.addComponent<engine::Camera>();
  // Drawn after the main camera. It sees no layer and clears to a solid colour, so the whole
  // screen turns magenta if the order by depth holds.
  over.depth = 1;
  over.clearFlags = engine::CameraClearFlags::SolidColor;
  over.backgroundColor = Color(1, 0, 1, 1);
  over.cullingMask = engine::LayerMask::nothing();
  // Read before the first capture and compared after two successful ones, so a capture that
  // counted as a render would show.
  const int renders = main.renderCount();
  std::vector<Color32> pixels;
  std::string err;
  ASSERT_TRUE(engine::graphics().captureScreen(64, 36, pixels, err)) << err;
  EXPECT_TRUE(near(pixelOf(pixels, 64, 32, 18), bytes(1, 0, 1))) << "the deeper camera on top";
  // Clearing depth alone keeps the colours already drawn, so the main camera's background shows
  // again in the corner.
  over.clearFlags = engine::CameraClearFlags::Depth;
  ASSERT_TRUE(engine::graphics().captureScreen(64, 36, pixels, err)) << err;
  EXPECT_TRUE(near(pixelOf(pixels, 64, 0, 35), bytes(0.3f, 0.4f, 0.6f, 1)));
  EXPECT_EQ(main.renderCount(), renders);
  EXPECT_EQ(over.renderCount(), 0);

  // 1 << 20 is the 1048576 that the message must name. A width of zero is refused as well.
  EXPECT_FALSE(engine::graphics().captureScreen(1 << 20, 36, pixels, err));
  EXPECT_NE(err.find("a screen of 1048576 x 36 pixels cannot be drawn"), std::string::npos) << err;
  EXPECT_FALSE(engine::graphics().captureScreen(0, 36, pixels, err));

  // With both cameras off nothing draws to the screen. The exact comparison also shows that the
  // message left by the refused sizes was replaced.
  main.setEnabled(false);
  over.setEnabled(false);
  EXPECT_FALSE(engine::graphics().captureScreen(64, 36, pixels, err));
  EXPECT_EQ(err, "no camera draws to the screen");
}

TEST(Screen, OverlayPaintersDrawOverTheCamerasInOrder) {
  GlRig rig("showcase");
  SKIP_WITHOUT_GL();
  engine::Texture& tile = *engine::graphics().assets().add(
      std::make_unique<engine::Texture>(2, 1, engine::Color32{255, 255, 255, 255}));
  // The left texel stays white and the right one turns black, so a yellow tint gives yellow on the
  // left half of a rectangle and black on the right.
  tile.setPixel(1, 0, Color(0, 0, 0, 1));
  tile.apply();
  engine::TextureRef tileRef(tile.id());
  std::vector<std::pair<int, int>> sizes;
  // The returned id is kept to remove this painter later. The lambda holds sizes and tileRef by
  // reference, so both are declared before it.
  const int first = engine::graphics().addOverlayPainter([&](engine::ScreenOverlay& o) {
    sizes.emplace_back(o.width(), o.height());
    o.rect(0, 0, 10, 10, Color(1, 0, 0, 1));                           // bottom-left corner
    // The two rectangles share x and y from 5 to 9. At (7, 7) half blue over red gives (0.5, 0,
    // 0.5).
    o.rect(5, 5, 10, 10, Color(0, 0, 1, 0.5f));                        // half over it
    o.rect(40, 20, 20, 10, Color(1, 1, 0, 1), tileRef, {0, 0, 1, 1});  // yellow, then black
  });
  engine::graphics().addOverlayPainter(
      [](engine::ScreenOverlay& o) { o.rect(60, 0, 4, 4, Color(0, 1, 0, 1)); });
  std::vector<Color32> pixels;
  std::string err;
  ASSERT_TRUE(engine::graphics().captureScreen(64, 36, pixels, err)) << err;
  // One entry: the painter ran once for the capture and was given the capture's own size.
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{64, 36}}));
  EXPECT_TRUE(near(pixelOf(pixels, 64, 2, 2), bytes(1, 0, 0)));
  EXPECT_TRUE(near(pixelOf(pixels, 64, 7, 7), bytes(0.5f, 0, 0.5f)));
  // The texels' middles; filtering mixes a twentieth of the other one in.
  EXPECT_TRUE(near(pixelOf(pixels, 64, 45, 25), bytes(1, 1, 0), 16));
  // The rectangle covers x from 40 to 59, so its halves meet at 50 and x = 55 is in the black one.
  // A twentieth of 255 is about 13, which the tolerance of 16 allows.
  EXPECT_TRUE(near(pixelOf(pixels, 64, 55, 25), bytes(0, 0, 0), 16));
  EXPECT_TRUE(near(pixelOf(pixels, 64, 62, 1), bytes(0, 1, 0)));
  // Removing by id takes out the first painter alone: its list of sizes stops growing and its red
  // corner is gone, while the second painter's green square is still drawn.
  engine::graphics().removeOverlayPainter(first);
  ASSERT_TRUE(engine::graphics().captureScreen(64, 36, pixels, err)) << err;
  EXPECT_EQ(sizes.size(), 1u);
  EXPECT_FALSE(near(pixelOf(pixels, 64, 2, 2), bytes(1, 0, 0)));
  EXPECT_TRUE(near(pixelOf(pixels, 64, 62, 1), bytes(0, 1, 0)));
}

}  // namespace
}  // namespace gltest
