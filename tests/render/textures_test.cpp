// Textures: pixels and rectangles, apply, PNG files, render textures and read-back.

#include <vector>

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/install.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture.h"
#include "render/support/render_rig.h"

namespace rendertest {
namespace {

using engine::Color;
using engine::Color32;
using engine::RectInt;
using engine::Texture;

// Channels are stored as bytes, so 0.5 becomes 128 (0.5 * 255 = 127.5, rounded up) and reads back
// as 128 / 255, not 0.5. Pixels lie row by row: (1, 2) in a texture 4 wide is index 2 * 4 + 1 = 9.
TEST(Textures, PixelsRoundTripAndReadsOutsideAreClampedWritesIgnored) {
  engine::Engine e;
  Texture t(4, 3);
  t.setPixel(1, 2, Color(1, 0.5f, 0, 1));
  EXPECT_EQ(t.pixels32()[2 * 4 + 1], (Color32{255, 128, 0, 255}));
  EXPECT_NEAR(t.getPixel(1, 2).y, 128 / 255.0f, 1e-6);
  EXPECT_EQ(t.getPixel(1, 9), t.getPixel(1, 2)) << "above the top reads the top row";
  EXPECT_EQ(t.getPixel(-5, -5), t.getPixel(0, 0));
  // An owned copy, so the writes below cannot change what they are compared with.
  const std::vector<Color32> before(t.pixels32().begin(), t.pixels32().end());
  t.setPixel(4, 0, Color(1, 1, 1, 1));
  t.setPixel(0, -1, Color(1, 1, 1, 1));
  EXPECT_EQ(std::vector<Color32>(t.pixels32().begin(), t.pixels32().end()), before);
  // 2 is clamped to 255 and -1 to 0. NaN compares false with both limits, yet it must still end up
  // as 0.
  t.setPixel(0, 0, Color(2, -1, std::nanf(""), 0.5f));
  EXPECT_EQ(t.pixels32()[0], (Color32{255, 0, 0, 128})) << "out-of-range channels are clamped";
}

// Rectangles are x, y, width, height, and buffers hold their rows lowest first, each from left to
// right.
TEST(Textures, RectanglesMoveRowByRowFromTheBottom) {
  engine::Engine e;
  Texture t(4, 4);
  const std::vector<Color> column(4, Color(0, 0, 1, 1));
  ASSERT_TRUE(t.setPixels({2, 0, 1, 4}, column));
  for (int y = 0; y < 4; ++y) EXPECT_EQ(t.getPixel(2, y), Color(0, 0, 1, 1));
  EXPECT_EQ(t.getPixel(1, 0), Color(0, 0, 0, 0));

  std::vector<Color32> block(4);
  for (int i = 0; i < 4; ++i) block[i] = Color32{static_cast<std::uint8_t>(i), 0, 0, 255};
  ASSERT_TRUE(t.setPixels32({1, 1, 2, 2}, block));
  std::vector<Color32> back(4);
  ASSERT_TRUE(t.getPixels32({1, 1, 2, 2}, back));
  EXPECT_EQ(back, block);
  // block[1] lands at (2, 1), index 6; block[2] begins the upper row at (1, 2), index 9.
  EXPECT_EQ(t.pixels32()[1 * 4 + 2].r, 1) << "(2, 1) is the second pixel of the bottom row";
  EXPECT_EQ(t.pixels32()[2 * 4 + 1].r, 2);

  std::vector<Color> read(2);
  ASSERT_TRUE(t.getPixels({1, 2, 2, 1}, read));
  EXPECT_NEAR(read[1].x, 3 / 255.0f, 1e-6);
}

TEST(Textures, ARectangleOutsideTheTextureOrAShortBufferIsRefusedAndLogged) {
  engine::Engine e;
  Texture t(4, 4);
  t.setName("gradient");
  // 64 is more than any rectangle here needs, so the refusals in the loop come from the rectangles
  // alone.
  std::vector<Color> many(64);
  // In turn: starts left of the texture, ends at x = 5, ends at y = 5, has a negative width.
  const RectInt bad[] = {{-1, 0, 2, 2}, {3, 0, 2, 1}, {0, 3, 1, 2}, {0, 0, -1, 1}};
  for (const RectInt& r : bad) {
    EXPECT_FALSE(t.getPixels(r, many));
    EXPECT_FALSE(t.setPixels(r, many));
  }
  std::vector<Color> few(3);
  EXPECT_FALSE(t.setPixels({0, 0, 2, 2}, few));
  EXPECT_TRUE(e.log().contains("texture \"gradient\""));
  EXPECT_TRUE(e.log().contains("3 pixels given for a 2 x 2 rectangle"));
  EXPECT_TRUE(t.getPixels({0, 0, 4, 4}, many)) << "the whole texture fits";
  EXPECT_TRUE(t.getPixels({4, 4, 0, 0}, many)) << "an empty rectangle at the corner fits";
}

// The version moves only on apply, by one each time, so comparing it with a remembered number
// shows whether there are new pixels to upload. The plain apply() also leaves mipmaps pending;
// apply(false) clears that.
TEST(Textures, ApplyCountsVersionsForUpload) {
  engine::Engine e;
  Texture t(2, 2, {}, true);
  EXPECT_EQ(t.version(), 0u);
  t.setPixel(0, 0, Color(1, 1, 1, 1));
  EXPECT_EQ(t.version(), 0u) << "pixels wait for apply";
  t.apply();
  EXPECT_EQ(t.version(), 1u);
  EXPECT_TRUE(t.mipmapsPending());
  t.apply(false);
  EXPECT_EQ(t.version(), 2u);
  EXPECT_FALSE(t.mipmapsPending());
}

// PNG stores its top row first while pixels32 starts at the bottom, so the rows are turned over:
// in this 4 x 2 image, indices 0 to 3 are the file's second row. An unreadable file gives a null
// reference and a reason in err.
TEST(Textures, APngIsReadWithItsBottomRowFirst) {
  testcommon::GameRig rig = renderRig();
  std::string err;
  const engine::TextureRef t = engine::graphics().assets().texture("checker", err);
  ASSERT_TRUE(t) << err;
  ASSERT_EQ(t->width(), 4);
  ASSERT_EQ(t->height(), 2);
  EXPECT_EQ(t->pixels32()[0], (Color32{0, 0, 0, 255})) << "bottom-left: the file's last row";
  EXPECT_EQ(t->pixels32()[3], (Color32{255, 235, 4, 255}));
  EXPECT_EQ(t->getPixel(0, 1), Color(1, 0, 0, 1)) << "top-left: red";
  EXPECT_EQ(t->getPixel(2, 0).w, 0) << "alpha is kept";
  const engine::TextureRef blank = engine::graphics().assets().texture("blank16", err);
  ASSERT_TRUE(blank) << err;
  EXPECT_EQ(blank->width(), 16);
  EXPECT_FALSE(engine::graphics().assets().texture("broken", err));
  EXPECT_NE(err.find("cannot read the image"), std::string::npos) << err;
}

// Each face holds width * height pixels: 16 * 8 = 128 and 32 * 32 = 1024. A cubemap's faces are 0
// to 5, so marking face 7 counts nowhere and the total stays 2.
TEST(RenderTextures, ShapesAndFaces) {
  engine::RenderTexture flat(16, 8, 24);
  EXPECT_EQ(flat.faceCount(), 1);
  EXPECT_FALSE(flat.hasPixels());
  EXPECT_EQ(flat.facePixels(0).size(), 128u);
  engine::RenderTexture cube(32, 32, 16, true);
  EXPECT_TRUE(cube.isCubemap());
  EXPECT_EQ(cube.faceCount(), 6);
  EXPECT_EQ(cube.facePixels(5).size(), 1024u);
  cube.markRendered(2);
  cube.markRendered(2);
  cube.markRendered(7);
  EXPECT_EQ(cube.faceRenders(2), 2u);
  EXPECT_EQ(cube.faceRenders(7), 0u);
  EXPECT_EQ(cube.renders(), 2u);
}

// render() clears the target to white and calls onPostRender while that target is still the one
// readPixels copies from. The 4 x 4 block goes to (1, 2), filling x 1 to 4 and y 2 to 5.
TEST(ReadBack, AfterARenderTheHooksReadWhatTheCameraClearedTo) {
  engine::Engine e;
  engine::installRender(e);
  auto& assets = engine::graphics().assets();
  const auto target = assets.add(std::make_unique<engine::RenderTexture>(16, 16, 0));
  Texture sample(16, 16);
  struct Reader : engine::Component {
    Texture* into = nullptr;
    // Starts false, so a hook that is never called fails the test just as a refused read does.
    bool ok = false;
    void onPostRender() override { ok = into->readPixels({6, 6, 4, 4}, 1, 2, false); }
    static void describe(engine::TypeBuilder<Reader>& t) { t.name("Reader"); }
  };
  engine::GameObject& obj = e.world().createObject("CloudCam");
  auto& cam = obj.addComponent<engine::Camera>();
  cam.targetTexture = target;
  cam.clearFlags = engine::CameraClearFlags::SolidColor;
  cam.backgroundColor = Color(1, 1, 1, 1);
  auto& reader = obj.addComponent<Reader>();
  reader.into = &sample;
  cam.render();
  ASSERT_TRUE(reader.ok);
  EXPECT_EQ(sample.getPixel(1, 2), Color(1, 1, 1, 1));
  EXPECT_EQ(sample.getPixel(4, 5), Color(1, 1, 1, 1));
  EXPECT_EQ(sample.getPixel(5, 5), Color(0, 0, 0, 0)) << "only the 4 x 4 block was copied";
  EXPECT_EQ(sample.getPixel(0, 0), Color(0, 0, 0, 0));

  // Outside a render the screen is the current target.
  EXPECT_TRUE(sample.readPixels({0, 0, 16, 16}, 0, 0));
  // Nothing was drawn to the screen, so its zeros replace the white copied earlier.
  EXPECT_EQ(sample.getPixel(1, 2), Color(0, 0, 0, 0));
  EXPECT_FALSE(sample.readPixels({1270, 0, 16, 16}, 0, 0)) << "past the screen's right edge";
  EXPECT_FALSE(sample.readPixels({0, 0, 16, 16}, 1, 0)) << "past the texture's right edge";
}

}  // namespace
}  // namespace rendertest
