// The UI drawn over the screen's cameras: images, sprites, texts, sliders and turned elements,
// in canvas order, scaled from the 1280 x 720 screen to the picture's size.

#include <gtest/gtest.h>

#include "gl/support/gl_rig.h"
#include "platform/packages/uidraw/ui_drawing.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace gltest {
namespace {

using engine::Color32;

// Half the screen's size: a screen pixel (x, y) lands on picture pixel (x / 2, y / 2).
constexpr int kWidth = 640, kHeight = 360;

Picture screen() {
  Picture p{kWidth, kHeight, {}};
  std::string err;
  EXPECT_TRUE(engine::graphics().captureScreen(kWidth, kHeight, p.pixels, err)) << err;
  if (p.pixels.size() != static_cast<std::size_t>(kWidth) * kHeight)
    p.pixels.assign(static_cast<std::size_t>(kWidth) * kHeight, Color32{});
  return p;
}

bool dark(Color32 c) {
  return c.r < 128 && c.g < 128 && c.b < 128;
}

class UiDrawing : public ::testing::Test {
 protected:
  GlRig rig{"ui"};
};

TEST_F(UiDrawing, AnImageOfAColourFillsItsRectangleAndNothingBeyond) {
  SKIP_WITHOUT_GL();
  const Picture p = screen();
  // /Canvas/red covers screen (40, 40) to (240, 140): picture (20, 20) to (120, 70).
  for (auto [x, y] : {std::pair{21, 21}, {70, 45}, {118, 68}})
    EXPECT_TRUE(near(p.at(x, y), bytes(1, 0, 0))) << x << ", " << y;
  for (auto [x, y] : {std::pair{18, 45}, {122, 45}, {70, 18}, {70, 72}})
    EXPECT_TRUE(near(p.at(x, y), bytes(0, 0, 0))) << x << ", " << y << " is the background";
}

TEST_F(UiDrawing, ALaterSiblingDrawsOverAnEarlierOne) {
  SKIP_WITHOUT_GL();
  Picture p = screen();
  EXPECT_TRUE(near(p.at(175, 45), bytes(0, 1, 0))) << "the first alone";
  EXPECT_TRUE(near(p.at(225, 95), bytes(0, 0, 1))) << "where they overlap, the second";
  EXPECT_TRUE(near(p.at(275, 145), bytes(0, 0, 1))) << "the second alone";

  // Hiding the later one shows the earlier one there.
  rig.object("/Canvas/over").setActive(false);
  p = screen();
  EXPECT_TRUE(near(p.at(225, 95), bytes(0, 1, 0)));
  EXPECT_TRUE(near(p.at(275, 145), bytes(0, 0, 0)));
}

TEST_F(UiDrawing, ASpriteShowsItsTextureAcrossTheRectangle) {
  SKIP_WITHOUT_GL();
  const Picture p = screen();
  // tiles.png is 4 x 4: texel (x, y from the top) is (40 + 60x, 40 + 60y, 200 - 40x). The image
  // covers picture (350, 100) to (430, 180), 20 pixels a texel.
  const auto texel = [](int x, int yFromTop) {
    return Color32{static_cast<std::uint8_t>(40 + 60 * x),
                   static_cast<std::uint8_t>(40 + 60 * yFromTop),
                   static_cast<std::uint8_t>(200 - 40 * x), 255};
  };
  EXPECT_TRUE(near(p.at(360, 170), texel(0, 0), 4)) << "top-left";
  EXPECT_TRUE(near(p.at(420, 170), texel(3, 0), 4)) << "top-right";
  EXPECT_TRUE(near(p.at(360, 110), texel(0, 3), 4)) << "bottom-left";
  EXPECT_TRUE(near(p.at(420, 110), texel(3, 3), 4)) << "bottom-right";
}

TEST_F(UiDrawing, ATurnedElementIsDrawnTurned) {
  SKIP_WITHOUT_GL();
  const Picture p = screen();
  // /Canvas/wheel is 200 x 40 about (1000, 450), turned a quarter: upright, 20 x 100 in the
  // picture about (500, 225).
  EXPECT_TRUE(near(p.at(500, 225), bytes(1, 0, 1)));
  EXPECT_TRUE(near(p.at(500, 268), bytes(1, 0, 1))) << "along its turned length";
  EXPECT_TRUE(near(p.at(540, 225), bytes(0, 0, 0))) << "not where it lay before the turn";
}

TEST_F(UiDrawing, ASlidersFillFollowsItsValue) {
  SKIP_WITHOUT_GL();
  // /Canvas/bar: picture (350, 20) to (550, 40), 25 of 0 to 100.
  const struct {
    float value;
    int filledTo;  // picture column the fill reaches
  } cases[] = {{25, 400}, {75, 500}, {0, 350}, {100, 550}};
  auto& bar = rig.on<engine::Slider>("/Canvas/bar");
  for (const auto& c : cases) {
    bar.setValue(c.value);
    const Picture p = screen();
    for (int x = 352; x < 549; x += 4) {
      if (std::abs(x - c.filledTo) < 3) continue;
      const bool filled = x < c.filledTo;
      EXPECT_EQ(near(p.at(x, 30), bytes(1, 1, 0), 8), filled)
          << "value " << c.value << ", column " << x;
    }
  }
}

TEST_F(UiDrawing, TextDrawsDarkLettersInsideItsRectangleAndNoneOutside) {
  SKIP_WITHOUT_GL();
  // /Canvas/paper is white at picture (20, 200) to (320, 300); /Canvas/paper/words holds the
  // text at (95, 225) to (245, 275). A fitted size, then one far too big for the rectangle,
  // whose letters are cut at its edges.
  const struct {
    const char* text;
    float fontSize;
  } cases[] = {{"Hello", 0}, {"Hello wide world", 160}, {"two\nlines", 0}};
  auto& text = rig.on<engine::Text>("/Canvas/paper/words");
  for (const auto& c : cases) {
    text.text = c.text;
    text.fontSize = c.fontSize;
    const Picture p = screen();
    int inside = 0, outside = 0;
    for (int y = 200; y < 300; ++y)
      for (int x = 20; x < 320; ++x) {
        const bool in = x >= 95 && x < 245 && y >= 225 && y < 275;
        if (!dark(p.at(x, y))) continue;
        ++(in ? inside : outside);
      }
    EXPECT_GT(inside, 100) << c.text << ": letters are drawn";
    EXPECT_EQ(outside, 0) << c.text << ": nothing outside the text's rectangle";
  }
}

TEST_F(UiDrawing, AMissingFontIsSaidByNameAndTheRestIsStillDrawn) {
  SKIP_WITHOUT_GL();
  auto* ui = rig.engine().module<engine::uidraw::UiDrawing>();
  ASSERT_NE(ui, nullptr);
  ui->useFontFile("/nonexistent/NoSuchFont.ttf");
  std::string why;
  EXPECT_FALSE(ui->hasFont(why));
  EXPECT_NE(why.find("/nonexistent/NoSuchFont.ttf"), std::string::npos) << why;
  const Picture p = screen();
  EXPECT_TRUE(near(p.at(70, 45), bytes(1, 0, 0))) << "images still drawn";
  EXPECT_TRUE(near(p.at(170, 250), bytes(1, 1, 1))) << "no letters on the paper";
  screen();
  EXPECT_EQ(rig.problems("NoSuchFont.ttf"), 1) << "said once, not every frame";
}

}  // namespace
}  // namespace gltest
