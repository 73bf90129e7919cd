// The sky scene the game ships: the whole rig, a real gradient that the dome shows, the sampling
// camera's 16 x 16 target, the viewer, and the six cloud styles with their controls.

#include <cmath>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/gui.h"
#include "sceneeffects/sky/CloudCam.h"
#include "sky/support/sky_scene.h"

namespace skytest {
namespace {

using sceneeffects::VisSky;

// The scene is loaded but no frame has run, so a test that looks at copies made at start, at
// materials set by a frame or at drawn controls has to call frames() first. Each caller owns a rig
// of its own, so changes do not leak between tests.
testcommon::GameRig shippedSky() {
  testcommon::GameRig rig(testcommon::shippedContent());
  rig.load("sky");
  return rig;
}

TEST(ShippedSky, LoadsAndRunsWithoutAProblem) {
  testcommon::GameRig rig = shippedSky();
  VisSky& sky = skyOf(rig);
  EXPECT_TRUE(sky.render_texture_mode);
  EXPECT_EQ(sky.viewport_center_obj.get(), rig.find("/Viewer"));
  rig.frames(30);
  EXPECT_EQ(rig.problems(), 0);
  // One render event per frame: 30 frames give 30 events from the sampling camera.
  EXPECT_EQ(rig.eventCount("render", "/Sky/CloudCam"), 30);
  // The rig has 6 children of its own before start adds one per cloud and one per star. The check
  // is a lower bound because contrail planes become children of /Sky as well, in a number that
  // depends on chance.
  const std::size_t made = 6 + static_cast<std::size_t>(sky.MAX_CLOUDS) + sky.MAX_STARS;
  EXPECT_GE(rig.object("/Sky").transform().childCount(), made) << "and the contrails";
}

TEST(ShippedSky, TheTwentyTwoCloudTemplatesShareTheMaterialOfCloud01) {
  testcommon::GameRig rig = shippedSky();
  // Identity of the handle matters, not equal looks: the lighting step tints the shared material,
  // so a template with a material of its own would miss the change of colour.
  const engine::MaterialRef first =
      rig.on<engine::Renderer>("/Sky/Clouds/cloud_01").sharedMaterial();
  ASSERT_TRUE(first);
  for (int i = 1; i <= 22; ++i) {
    const std::string path = fmt::format("/Sky/Clouds/cloud_{:02}", i);
    EXPECT_EQ(rig.on<engine::Renderer>(path).sharedMaterial(), first) << path;
  }
  for (int i = 1; i <= 8; ++i) EXPECT_TRUE(rig.exists(fmt::format("/Sky/Stars/star_{:02}", i)));
  EXPECT_TRUE(rig.exists("/Sky/Clouds/contrail"));
  EXPECT_FALSE(rig.active("/Sky/Clouds/cloud_01")) << "the templates themselves draw nothing";
}

TEST(ShippedSky, TheDomeShowsTheGradientCopiedFromARealGradientSource) {
  testcommon::GameRig rig = shippedSky();
  VisSky& sky = skyOf(rig);
  const engine::Texture& source = *sky.gradient_source;
  ASSERT_EQ(source.width(), 512);
  ASSERT_EQ(source.height(), 512);
  ASSERT_EQ(sky.gradient->width(), 16);
  ASSERT_EQ(sky.gradient->height(), 512);
  // Clear (column 0) is blue and darkest at the zenith; overcast (column 511) is grey.
  const engine::Color clearHorizon = source.getPixel(0, 0), clearZenith = source.getPixel(0, 511);
  const engine::Color overcast = source.getPixel(511, 300);
  // In a Color x is red and z is blue, so the zenith must be bluer than it is red by more than
  // 0.3.
  EXPECT_GT(clearZenith.z, clearZenith.x + 0.3f);
  EXPECT_GT(clearHorizon.x, clearZenith.x + 0.2f);
  EXPECT_LT(std::fabs(overcast.x - overcast.z), 0.1f);
  // Row 0 is the reference for the other 511 rows; ASSERT stops at the first match instead of
  // printing hundreds of failures.
  for (int y = 1; y < 512; ++y)
    ASSERT_NE(source.getPixel(0, y), source.getPixel(0, 0)) << "row " << y << " is a new shade";
  rig.frames(1);
  engine::Renderer& dome = rig.on<engine::Renderer>("/Sky/Skydome");
  EXPECT_EQ(dome.drawnMaterial()->mainTexture(), sky.gradient) << "the dome's own copy shows it";
  EXPECT_EQ(dome.sharedMaterial()->mainTexture(), sky.gradient);
  // The gradient's 16 columns all repeat one source column, here column 0, so column 8 has to
  // match it at the same row.
  EXPECT_EQ(sky.gradient->getPixel(8, 400), source.getPixel(0, 400));
}

TEST(ShippedSky, TheSamplingCameraDrawsIntoSixteenBySixteenAndReadsIntoTheSkysTexture) {
  testcommon::GameRig rig = shippedSky();
  auto& camera = rig.on<engine::Camera>("/Sky/CloudCam");
  auto& cloudcam = rig.on<sceneeffects::CloudCam>("/Sky/CloudCam");
  ASSERT_TRUE(camera.targetTexture);
  EXPECT_EQ(camera.targetTexture->width(), 16);
  EXPECT_EQ(camera.targetTexture->height(), 16);
  // Both sides must hold the same texture: the camera draws into it and CloudCam reads from it.
  EXPECT_EQ(cloudcam.cloud_render_texture, camera.targetTexture);
  EXPECT_EQ(cloudcam.cloud_texture2d, skyOf(rig).cloud_texture2d);
  EXPECT_EQ(cloudcam.cloud_texture2d->width(), 16);
  EXPECT_TRUE(camera.cullingMask.contains(8)) << "it sees the clouds' layer";
  EXPECT_EQ(rig.object("/Sky/Clouds/cloud_05").layer(), 8);
}

TEST(ShippedSky, TheSixCloudStylesAndTheirControlsAreOnScreen) {
  testcommon::GameRig rig = shippedSky();
  rig.frames(1);
  const engine::gui::GuiModule& pass = *engine::gui::controlPass();
  int buttons = 0, sliders = 0;
  for (std::size_t i = 0; i < pass.drawnCount(); ++i) {
    // The comparison adds 1 or 0, so the two sums count the controls of each kind.
    buttons += pass.drawn()[i].kind == engine::gui::ControlKind::Button;
    sliders += pass.drawn()[i].kind == engine::gui::ControlKind::Slider;
  }
  EXPECT_EQ(buttons, 6);
  EXPECT_EQ(sliders, 2);
  // Only /cloud5 starts enabled; the other five are present but switched off.
  for (int n = 1; n <= 6; ++n)
    EXPECT_EQ(rig.on<engine::Renderer>(fmt::format("/cloud{}", n)).enabled(), n == 5) << n;
}

}  // namespace
}  // namespace skytest
