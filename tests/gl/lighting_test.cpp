// Lit materials: Lambert shading by the scene's directional and point lights, lifted by the
// ambient colour.

#include <gtest/gtest.h>

#include "gl/support/gl_rig.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace gltest {
namespace {

// Centres of the two quads in the 32 x 32 view: "Facing" turns its front towards the light
// (which shines along +X), "Away" turns it from the light; both face the eye.
constexpr int kFacingX = 10, kAwayX = 21, kRow = 16;

TEST(Lighting, ASurfaceFacingTheLightIsBrighterAndTheAmbientColourLiftsTheDarkSide) {
  struct Case {
    float ambient;
    float facing, away;  // expected grey levels
  };
  // cos 30 degrees between the facing quad's normal and the way to the light.
  const Case cases[] = {{0, 0.866f, 0}, {0.3f, 1, 0.3f}, {0.1f, 0.966f, 0.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ambient " << c.ambient);
    GlRig rig("lit");
    SKIP_WITHOUT_GL();
    engine::graphics().settings().setAmbientLight(
        engine::Color(c.ambient, c.ambient, c.ambient, 1));
    const Picture p = rig.render("/Eye");
    EXPECT_TRUE(near(p.at(kFacingX, kRow), bytes(c.facing, c.facing, c.facing), 3));
    EXPECT_TRUE(near(p.at(kAwayX, kRow), bytes(c.away, c.away, c.away), 3));
    EXPECT_GT(p.at(kFacingX, kRow).r, p.at(kAwayX, kRow).r);
  }
}

TEST(Lighting, TheLightsColourAndIntensityScaleTheShadeAndUnlitIgnoresIt) {
  GlRig rig("lit");
  SKIP_WITHOUT_GL();
  auto& sun = rig.on<engine::Light>("/Sun");
  sun.color = engine::Color(1, 0.5f, 0, 1);
  sun.intensity = 0.5f;
  EXPECT_TRUE(near(rig.render("/Eye").at(kFacingX, kRow), bytes(0.433f, 0.2165f, 0), 3));
  sun.setEnabled(false);
  EXPECT_TRUE(near(rig.render("/Eye").at(kFacingX, kRow), bytes(0, 0, 0)));
  rig.on<engine::Renderer>("/Facing").sharedMaterial()->setShader(engine::ShaderKind::Unlit);
  EXPECT_TRUE(near(rig.render("/Eye").at(kFacingX, kRow), bytes(1, 1, 1)));
}

TEST(Lighting, APointLightFadesWithDistanceAndStopsAtItsRange) {
  GlRig rig("lit");
  SKIP_WITHOUT_GL();
  rig.object("/Sun").setActive(false);
  engine::GameObject& lamp = rig.create("Lamp", engine::Vec3(-2, 0, -0.5f));
  auto& light = lamp.addComponent<engine::Light>();
  light.type = engine::LightType::Point;
  light.range = 10;
  const int nearLamp = rig.render("/Eye").at(kFacingX, kRow).r;
  lamp.transform().setPosition(engine::Vec3(-5, 0, -1.5f));
  const int fartherAway = rig.render("/Eye").at(kFacingX, kRow).r;
  EXPECT_GT(nearLamp, fartherAway);
  EXPECT_GT(fartherAway, 0);
  light.range = 1;
  EXPECT_EQ(rig.render("/Eye").at(kFacingX, kRow).r, 0) << "out of range";
  EXPECT_EQ(rig.render("/Eye").at(kAwayX, kRow).r, 0) << "behind the surface";
}

}  // namespace
}  // namespace gltest
