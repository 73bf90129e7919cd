// The sampling mode: the camera on the viewer facing the sun or the moon, one render on demand a
// frame with the clouds in their neutral tint, the read-back of CloudCam, and the cover taken
// from the 4 x 4 centre of the sample. The checks that need drawn clouds wait for a backend
// that draws them.

#include <vector>

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "sceneeffects/sky/CloudCam.h"
#include "sky/support/sky_scene.h"

namespace skytest {
namespace {

using engine::Color;
using engine::Vec3;
using sceneeffects::VisSky;

void setClock(VisSky& sky, int hour, int minutes) {
  sky.time_speed = 0;
  sky.time_hour = hour;
  sky.time_minutes = minutes;
}

engine::Camera& samplingCamera(testcommon::GameRig& rig) {
  return rig.on<engine::Camera>("/Sky/CloudCam");
}

// Records the clouds' tint each time the sampling camera has drawn.
struct TintProbe : engine::Component {
  engine::MaterialRef clouds;
  std::vector<Color> seen;
  void onPostRender() override { seen.push_back(clouds->getColor("_TintColor")); }
  static void describe(engine::TypeBuilder<TintProbe>& t) { t.name("TintProbe"); }
};

TEST(SkySampling, TheCameraSitsOnTheViewerAndFacesTheSunByDayAndTheMoonAtNight) {
  testcommon::GameRig rig = skyRig("sky_sampled");
  VisSky& sky = skyOf(rig);
  EXPECT_TRUE(samplingCamera(rig).enabled());
  EXPECT_EQ(rig.on<engine::Light>("/Sky/Sun/SunLight").shadows, engine::LightShadows::Soft)
      << "the sampling mode keeps the scene's sun shadows";
  const struct {
    int hour;
    const char* light;
  } cases[] = {{7, "/Sky/Sun/SunLight"},
               {13, "/Sky/Sun/SunLight"},
               {21, "/Sky/Sun/SunLight"},
               {22, "/Sky/Moon/MoonPlane/MoonLight"},
               {3, "/Sky/Moon/MoonPlane/MoonLight"},
               {6, "/Sky/Moon/MoonPlane/MoonLight"}};
  for (const auto& c : cases) {
    setClock(sky, c.hour, 10);
    // The camera is aimed before the sun and moon turn: a second frame sees them at rest.
    rig.frames(2);
    const engine::Transform& cam = rig.object("/Sky/CloudCam").transform();
    const Vec3 viewer = rig.object("/Viewer").transform().position();
    EXPECT_LT(glm::distance(cam.position(), viewer), 1e-3) << c.hour;
    const Vec3 toLight = glm::normalize(rig.object(c.light).transform().position() - viewer);
    EXPECT_GT(glm::dot(cam.forward(), toLight), 0.99999f) << c.hour << " faces " << c.light;
  }
}

TEST(SkySampling, OneRenderOnDemandAFrameWhileTheCloudsWearTheNeutralTint) {
  testcommon::GameRig rig = skyRig("sky_sampled");
  VisSky& sky = skyOf(rig);
  setClock(sky, 12, 0);
  rig.engine().types().add<TintProbe>();
  auto& probe = rig.object("/Sky/CloudCam").addComponent<TintProbe>();
  probe.clouds = rig.on<engine::Renderer>("/Sky/Clouds/cloud_01").sharedMaterial();
  rig.frames(3);
  EXPECT_EQ(rig.eventCount("render", "/Sky/CloudCam"), 3);
  EXPECT_EQ(samplingCamera(rig).renderCount(), 6) << "and each frame by itself, as it is enabled";
  ASSERT_EQ(probe.seen.size(), 6u);
  const Color neutral(0.83f, 0.83f, 0.83f, 0.25f);
  const Color skyTint = probe.clouds->getColor("_TintColor");
  EXPECT_NE(skyTint, neutral);
  for (std::size_t i = 0; i < probe.seen.size(); ++i)
    EXPECT_EQ(probe.seen[i], i % 2 == 0 ? neutral : skyTint) << "render " << i;
}

TEST(SkySampling, CloudCamReadsTheWholeTargetBackIntoItsTexture) {
  testcommon::GameRig rig = skyRig("sky_sampled");
  engine::Camera& cam = samplingCamera(rig);
  cam.backgroundColor = Color(0, 1, 0, 1);
  auto& cloudcam = rig.on<sceneeffects::CloudCam>("/Sky/CloudCam");
  ASSERT_EQ(cloudcam.cloud_texture2d, skyOf(rig).cloud_texture2d) << "one texture, linked twice";
  const auto version = cloudcam.cloud_texture2d->version();
  cam.render();
  const engine::Texture& sample = *cloudcam.cloud_texture2d;
  EXPECT_GT(sample.version(), version) << "applied";
  if (std::string why; !engine::graphics().drawsPixels(why)) {
    for (int y : {0, 15})
      for (int x : {0, 15}) EXPECT_EQ(sample.getPixel(x, y), Color(0, 1, 0, 1)) << x << "," << y;
  }
}

// The sampling camera sees nothing but its clear: sixteen white pixels, on any backend.
TEST(SkySampling, SixteenWhitePixelsAtNoonGiveCoverOneTheLastColumnAndNoSun) {
  testcommon::GameRig rig = skyRig("sky_sampled");
  VisSky& sky = skyOf(rig);
  setClock(sky, 12, 0);
  engine::Camera& cam = samplingCamera(rig);
  cam.backgroundColor = Color(1, 1, 1, 1);
  cam.cullingMask = engine::LayerMask::nothing();
  rig.frames(1);
  engine::Light& sun = rig.on<engine::Light>("/Sky/Sun/SunLight");
  EXPECT_EQ(sun.intensity, 0);
  EXPECT_FALSE(sun.enabled());
  EXPECT_EQ(sun.shadowStrength, 0);
  EXPECT_EQ(field<int>(sky, "last_frame_sky_gradient"), 511) << "not 512, past the source";
  const engine::Color32 p = sky.gradient->pixels32()[300 * 16 + 15];
  EXPECT_EQ(p.r, 255);
  EXPECT_EQ(p.g, 255);
  EXPECT_EQ(p.b, 300 % 256);
  EXPECT_EQ(rig.problems(), 0);

  // Any cover below one lights the sun again.
  cam.backgroundColor = Color(0.5f, 0.5f, 0.5f, 1);
  rig.frames(1);
  const float a = 128 / 255.0f;
  EXPECT_TRUE(sun.enabled());
  EXPECT_NEAR(sun.intensity, 1.1f - 1.1f * a, 1e-5);
  EXPECT_EQ(field<int>(sky, "last_frame_sky_gradient"), static_cast<int>(512 * a));
}

// Put the one cloud of the scene straight above the viewer, or far off, with no wind.
void placeCloud(VisSky& sky, float x, float z) {
  field<std::vector<float>>(sky, "clouds_xpos")[0] = x + 7500;
  field<std::vector<float>>(sky, "clouds_zpos")[0] = z + 7500;
  field<std::vector<float>>(sky, "clouds_ypos")[0] = 400;
}

float measuredCover(testcommon::GameRig& rig) {
  // At 13:30 the sun table gives 1: its light is 1.1 - 1.1 a.
  return 1 - rig.on<engine::Light>("/Sky/Sun/SunLight").intensity / 1.1f;
}

TEST(SkySampling, ACloudBetweenTheViewerAndTheSunRaisesTheCover) {
  testcommon::GameRig rig = skyRig("sky_sampled");
  if (std::string why; !engine::graphics().drawsPixels(why))
    GTEST_SKIP() << why << ": no cloud reaches the sample";
  VisSky& sky = skyOf(rig);
  setClock(sky, 13, 30);  // the sun about 6 degrees from the zenith
  rig.frames(1);
  placeCloud(sky, 0, 0);
  rig.frames(1);
  EXPECT_GT(measuredCover(rig), 0.01f);
  EXPECT_GT(field<int>(sky, "last_frame_sky_gradient"), 0);
}

TEST(SkySampling, NoCloudInViewGivesNoCover) {
  testcommon::GameRig rig = skyRig("sky_sampled");
  if (std::string why; !engine::graphics().drawsPixels(why))
    GTEST_SKIP() << why << ": the cover is that of the clear whatever the clouds";
  VisSky& sky = skyOf(rig);
  setClock(sky, 13, 30);
  rig.frames(1);
  placeCloud(sky, -7000, 7000);
  rig.frames(1);
  EXPECT_EQ(measuredCover(rig), 0);
  EXPECT_EQ(field<int>(sky, "last_frame_sky_gradient"), 0);
}

}  // namespace
}  // namespace skytest
