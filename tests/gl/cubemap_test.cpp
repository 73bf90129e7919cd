// Cube-map renders: the faces a mask names, each looking along its axis, and a reflective
// material sampling the cube in the direction it was drawn.

#include <gtest/gtest.h>

#include "gl/support/gl_rig.h"

namespace gltest {
namespace {

using engine::Color32;

// The walls' colours, by face: +X, -X, +Y, -Y, +Z, -Z.
const Color32 kWalls[6] = {{255, 0, 0, 255},   {0, 255, 255, 255}, {0, 255, 0, 255},
                           {255, 0, 255, 255}, {0, 0, 255, 255},   {255, 255, 0, 255}};
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kUntouched{0, 0, 0, 0};

TEST(CubeMaps, EachFaceLooksAlongItsAxis) {
  GlRig rig("cube");
  SKIP_WITHOUT_GL();
  engine::RenderTexture& cube = rig.renderTexture("cube8");
  ASSERT_TRUE(rig.camera("/Probe").renderToCubemap(engine::RenderTextureRef(cube.id())));
  for (int face = 0; face < 6; ++face) {
    const Picture p = GlRig::picture(cube, face);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        ASSERT_TRUE(near(p.at(x, y), kWalls[face], 1))
            << "face " << face << " pixel (" << x << ", " << y << ")";
  }
}

TEST(CubeMaps, AFaceMaskOfOneFaceTouchesOnlyThatFace) {
  for (int only = 0; only < 6; ++only) {
    SCOPED_TRACE(testing::Message() << "face " << only);
    GlRig rig("cube");
    SKIP_WITHOUT_GL();
    engine::RenderTexture& cube = rig.renderTexture("cube8");
    ASSERT_TRUE(
        rig.camera("/Probe").renderToCubemap(engine::RenderTextureRef(cube.id()), 1 << only));
    for (int face = 0; face < 6; ++face) {
      const Picture p = GlRig::picture(cube, face);
      EXPECT_TRUE(near(p.at(3, 4), face == only ? kWalls[face] : kUntouched, 1)) << face;
      EXPECT_TRUE(near(p.at(0, 7), face == only ? kWalls[face] : kUntouched, 1)) << face;
    }
    // A second render with another background and no walls changes the masked face only.
    rig.camera("/Probe").cullingMask = engine::LayerMask::nothing();
    rig.camera("/Probe").renderToCubemap(engine::RenderTextureRef(cube.id()),
                                         1 << ((only + 1) % 6));
    EXPECT_TRUE(near(GlRig::picture(cube, only).at(3, 4), kWalls[only], 1));
    EXPECT_TRUE(near(GlRig::picture(cube, (only + 1) % 6).at(3, 4), kBlack, 1));
  }
}

TEST(CubeMaps, AReflectiveMaterialShowsTheCubeInTheMirroredDirection) {
  GlRig rig("cube");
  SKIP_WITHOUT_GL();
  engine::RenderTexture& cube = rig.renderTexture("cube8");
  const Picture before = rig.render("/Eye");
  EXPECT_TRUE(near(before.at(8, 8), kBlack, 1)) << "a black mirror with an empty cube";
  rig.camera("/Probe").renderToCubemap(engine::RenderTextureRef(cube.id()));
  // The eye looks along +Z at a mirror facing it: the reflection looks back along -Z.
  const Picture after = rig.render("/Eye");
  EXPECT_TRUE(near(after.at(8, 8), kWalls[5], 2));
  EXPECT_TRUE(near(after.at(1, 8), kWalls[5], 2)) << "to the left the view still hits -Z first";
  EXPECT_TRUE(near(after.at(8, 15), kWalls[5], 2));
}

TEST(CubeMaps, FacesKeepGlsLayoutSoThatSamplingFindsWhatWasDrawn) {
  GlRig rig("cube");
  SKIP_WITHOUT_GL();
  engine::RenderTexture& cube = rig.renderTexture("cube8");
  // A white marker behind the probe, up and to the right (+X, +Y, -Z).
  rig.object("/Marker").setActive(true);
  rig.camera("/Probe").renderToCubemap(engine::RenderTextureRef(cube.id()));
  // On the -Z face, s runs along -X and t along -Y: the marker is in the low corner.
  const Picture back = GlRig::picture(cube, 5);
  EXPECT_TRUE(near(back.at(1, 1), {255, 255, 255, 255}, 1));
  EXPECT_TRUE(near(back.at(6, 6), kWalls[5], 1));
  // Seen in the mirror, it is up and to the right, as in a real one.
  const Picture seen = rig.render("/Eye");
  EXPECT_TRUE(near(seen.at(12, 12), {255, 255, 255, 255}, 2));
  EXPECT_TRUE(near(seen.at(3, 3), kWalls[5], 2));
  EXPECT_TRUE(near(seen.at(3, 12), kWalls[5], 2));
}

}  // namespace
}  // namespace gltest
