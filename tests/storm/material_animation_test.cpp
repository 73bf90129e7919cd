// Animatedsprite and animatedtexture: sprite-sheet cells and a sideways scroll on the
// renderer's own material.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "sceneeffects/storm/material_animation.h"

namespace stormtest {
namespace {

using engine::Vec2;

// Half of a cell's tenth of a second, so the sample times 0.05, 0.15 and so on each fall on a
// frame midway between two cell changes, where rounding in the summed time cannot pick the wrong
// cell.
constexpr float kDt = 0.05f;

class Sprites : public ::testing::Test {
 protected:
  Sprites() { rig_.load("sprites"); }
  /// Runs up to `time` seconds of game time in frames of kDt.
  void until(double time) {
    while (rig_.engine().time().time() < time - 1e-6) rig_.frames(1, kDt);
  }
  // Dereferences without a check. A renderer has no own material until something has written to
  // it, so at least one frame must have run.
  engine::Material& own(const std::string& path) {
    return *rig_.on<engine::Renderer>(path).ownMaterial();
  }
  testcommon::GameRig rig_{testcommon::fixture("storm")};
};

// A game time and the texture offset expected then. Lists of these must be in rising order of
// time, because until() only runs forward.
struct Cell {
  double time;
  Vec2 offset;
};

TEST_F(Sprites, AtTheDefaultsTheTopRowOfAFourByFourSheetCyclesInPointFourSeconds) {
  // Sampled in the middle of each cell's tenth of a second.
  const std::vector<Cell> cells = {
      {0.05, {0, 0.75f}}, {0.15, {0.25f, 0.75f}}, {0.25, {0.5f, 0.75f}}, {0.35, {0.75f, 0.75f}},
      {0.45, {0, 0.75f}}, {0.55, {0.25f, 0.75f}}, {0.85, {0, 0.75f}},    {1.15, {0.75f, 0.75f}},
  };
  for (const Cell& c : cells) {
    until(c.time);
    const engine::Material& m = own("/Sheet");
    EXPECT_NEAR(m.getTextureOffset("_MainTex").x, c.offset.x, 1e-5) << c.time;
    EXPECT_NEAR(m.getTextureOffset("_MainTex").y, c.offset.y, 1e-5) << c.time;
    EXPECT_EQ(m.getTextureScale("_MainTex"), Vec2(0.25f, 0.25f)) << c.time;
    const auto& sprite = rig_.on<sceneeffects::Animatedsprite>("/Sheet");
    EXPECT_EQ(sprite.offset, m.getTextureOffset("_MainTex")) << "the offset set last";
  }
  // The shared material keeps its placement.
  const engine::Material& shared = *rig_.on<engine::Renderer>("/Sheet").sharedMaterial();
  EXPECT_EQ(shared.getTextureOffset("_MainTex"), Vec2(0, 0));
  EXPECT_EQ(shared.getTextureScale("_MainTex"), Vec2(1, 1));
}

// At 0.45 the cell is 4, one past the last column, so it wraps to column 0 of the next row down, y
// = 0.5. At 0.65 cell 6 is cell 0 again.
TEST_F(Sprites, SixCellsOnFourColumnsTakeTheFifthAndSixthFromTheSecondRow) {
  const std::vector<Cell> cells = {
      {0.35, {0.75f, 0.75f}}, {0.45, {0, 0.5f}}, {0.55, {0.25f, 0.5f}}, {0.65, {0, 0.75f}}};
  for (const Cell& c : cells) {
    until(c.time);
    const Vec2 got = own("/Sheet6").getTextureOffset("_MainTex");
    EXPECT_NEAR(got.x, c.offset.x, 1e-5) << c.time;
    EXPECT_NEAR(got.y, c.offset.y, 1e-5) << c.time;
  }
}

// With eight columns and four rows, x = (1 + 1) / 8 = 0.25 and y = 1 - (2 + 1) / 4 = 0.25. The
// fields are set before the first frame, so no step runs on the old layout.
TEST_F(Sprites, TheFirstCellMovesTheWholeCycleAlongTheSheet) {
  auto& sprite = rig_.on<sceneeffects::Animatedsprite>("/Sheet");
  sprite.rowNumber = 2;
  sprite.colNumber = 1;
  sprite.colCount = 8;
  until(0.15);
  // Cell 1 of a row of eighths, from column 1 of the third row down.
  const Vec2 got = own("/Sheet").getTextureOffset("_MainTex");
  EXPECT_NEAR(got.x, 0.25f, 1e-5);
  EXPECT_NEAR(got.y, 0.25f, 1e-5);
  EXPECT_EQ(own("/Sheet").getTextureScale("_MainTex"), Vec2(0.125f, 0.25f));
}

struct Counts {
  const char* what;
  int colCount, rowCount, totalCells;
  friend void PrintTo(const Counts& c, std::ostream* os) { *os << c.what; }
};

class SpriteCounts : public ::testing::TestWithParam<Counts> {};

// An unset own material shows that the step ended before it reached the renderer, not merely that
// it wrote a harmless offset.
TEST_P(SpriteCounts, ASheetWithoutCellsSkipsTheStep) {
  testcommon::GameRig rig(testcommon::fixture("storm"));
  rig.load("sprites");
  auto& sprite = rig.on<sceneeffects::Animatedsprite>("/Sheet");
  const Counts& c = GetParam();
  sprite.colCount = c.colCount;
  sprite.rowCount = c.rowCount;
  sprite.totalCells = c.totalCells;
  rig.frames(20);
  EXPECT_FALSE(rig.on<engine::Renderer>("/Sheet").ownMaterial()) << "no material was touched";
  EXPECT_EQ(sprite.offset, Vec2(0, 0));
  EXPECT_EQ(rig.problems(), 0);
}

// Each case spoils a single count and leaves the others at 4, so no check can hide behind another.
INSTANTIATE_TEST_SUITE_P(
    Storm, SpriteCounts,
    ::testing::Values(Counts{"noColumns", 0, 4, 4}, Counts{"negativeColumns", -4, 4, 4},
                      Counts{"noRows", 4, 0, 4}, Counts{"negativeRows", 4, -1, 4},
                      Counts{"noCells", 4, 4, 0}, Counts{"negativeCells", 4, 4, -6}),
    [](const auto& info) { return std::string(info.param.what); });

// The rate is half a texture width a second: 0.5 after one second, 1 after two and 3.5 after
// seven. A wrapping scroll would read 0 and 0.5 at the last two.
TEST_F(Sprites, TheScrollReachesOneTextureWidthAfterTwoSecondsAndKeepsGrowing) {
  until(1);
  EXPECT_NEAR(own("/River").getTextureOffset("_MainTex").x, 0.5f, 1e-4);
  until(2);
  const engine::Material& m = own("/River");
  EXPECT_NEAR(m.getTextureOffset("_MainTex").x, 1, 1e-4);
  EXPECT_EQ(m.getTextureOffset("_MainTex").y, 0);
  EXPECT_EQ(m.getTextureScale("_MainTex"), Vec2(1, 1));
  until(7);
  EXPECT_NEAR(own("/River").getTextureOffset("_MainTex").x, 3.5f, 1e-4) << "it does not wrap";
  EXPECT_EQ(rig_.on<engine::Renderer>("/River").sharedMaterial()->getTextureOffset("_MainTex"),
            Vec2(0, 0));
}

TEST(Scroll, StandsStillWhileTheTimeScaleIsZero) {
  testcommon::GameRig rig(testcommon::fixture("storm"));
  rig.load("sprites");
  rig.frames(10, kDt);
  rig.engine().time().setTimeScale(0);
  // One frame passes at scale zero before x is read, so both readings belong to the stopped clock
  // and can be compared exactly.
  rig.frames(1, kDt);
  const float x = rig.on<engine::Renderer>("/River").ownMaterial()->getTextureOffset("_MainTex").x;
  rig.frames(20, kDt);
  EXPECT_EQ(rig.on<engine::Renderer>("/River").ownMaterial()->getTextureOffset("_MainTex").x, x);
}

}  // namespace
}  // namespace stormtest
