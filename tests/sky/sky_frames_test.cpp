// The sky rig frame by frame in the estimate mode: wake-up, the copies made at start, the clock,
// the cloud field and the wind, the weather, the sun and moon, and the lighting from the tables.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "sceneeffects/sky/sky_tables.h"
#include "sky/support/sky_scene.h"

namespace skytest {
namespace {

using engine::Color;
using engine::ObjectRef;
using engine::Quat;
using engine::Vec3;
using sceneeffects::VisSky;

// Tolerance for values that went through a few float operations; larger quantities such as
// positions and scales get wider ones where they are checked.
constexpr float kNear = 1e-5f;

// The turn between two rotations; atan2 keeps small angles exact where acos of a dot would not.
float degreesBetween(const Quat& a, const Quat& b) {
  // The rotation that takes b to a. Normalising first keeps a slight drift in length from counting
  // as a turn.
  const Quat d = glm::normalize(a) * glm::inverse(glm::normalize(b));
  // The vector part has length sin(half the angle) and w is its cosine. A quaternion and its
  // negative are the same rotation, so the absolute value of w folds the result into 0 to 180
  // degrees.
  return glm::degrees(2 * std::atan2(glm::length(Vec3(d.x, d.y, d.z)), std::fabs(d.w)));
}

// Stops the clock as well as setting it, so the next frame computes its poses and colours for
// exactly this time. A test that needs the clock to run afterwards must set time_speed again.
void setClock(VisSky& sky, int hour, int minutes, int seconds) {
  sky.time_speed = 0;
  sky.time_hour = hour;
  sky.time_minutes = minutes;
  field<int>(sky, "time_seconds") = seconds;
}

engine::Light& lightAt(testcommon::GameRig& rig, const char* path) {
  return rig.on<engine::Light>(path);
}

// Reads the material the renderer really draws with. The dome, the flare and the moon plane are
// tinted on such copies of their own, so their shared materials would show nothing of it.
Color ownColor(testcommon::GameRig& rig, const char* path, const char* property) {
  return rig.on<engine::Renderer>(path).drawnMaterial()->getColor(property);
}

// For the clouds, contrails and stars, which are tinted through the shared material: one write
// there reaches every renderer that uses it.
Color sharedColor(testcommon::GameRig& rig, const char* path, const char* property) {
  return rig.on<engine::Renderer>(path).sharedMaterial()->getColor(property);
}

void expectColor(const Color& got, const Color& want, const char* what) {
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], want[k], kNear) << what << " channel " << k;
}

// No frame runs here: everything checked is already in place once the scene has loaded.
TEST(SkyWakeUp, SizesTheArraysFindsTheRigAndCopiesColumnZeroOfTheGradient) {
  testcommon::GameRig rig = skyRig("sky");
  VisSky& sky = skyOf(rig);
  EXPECT_EQ(field<std::vector<float>>(sky, "clouds_xpos").size(), 40u);
  EXPECT_EQ(field<std::vector<ObjectRef>>(sky, "clouds_obj").size(), 40u);
  EXPECT_EQ(field<std::vector<bool>>(sky, "contrails_creator_active").size(), 1u);
  EXPECT_EQ(field<std::vector<float>>(sky, "contrails_lifetime").size(), 1000u);
  EXPECT_EQ(field<ObjectRef>(sky, "cloud_22").get(), rig.find("/Sky/Clouds/cloud_22"));
  EXPECT_EQ(field<ObjectRef>(sky, "star_08").get(), rig.find("/Sky/Stars/star_08"));
  EXPECT_EQ(field<engine::MaterialRef>(sky, "cloud_material"),
            rig.on<engine::Renderer>("/Sky/Clouds/cloud_01").sharedMaterial());
  EXPECT_EQ(field<int>(sky, "last_frame_sky_gradient"), 0);

  // Estimate mode: no sampling camera, no sun shadows; moon_shadows is false.
  EXPECT_FALSE(rig.on<engine::Camera>("/Sky/CloudCam").enabled());
  EXPECT_EQ(lightAt(rig, "/Sky/Sun/SunLight").shadows, engine::LightShadows::None);
  EXPECT_EQ(lightAt(rig, "/Sky/Moon/MoonPlane/MoonLight").shadows, engine::LightShadows::None);

  // The fixture's source marks each pixel with its column (red) and row (blue).
  const engine::Texture& gradient = *sky.gradient;
  // The version counts uploads, so a value of at least 1 shows that the pixels were applied and
  // not just written.
  EXPECT_GE(sky.gradient->version(), 1u) << "applied";
  for (int x : {0, 7, 15})
    for (int y : {0, 100, 511}) {
      // Pixels are stored row by row, 16 to a row, so pixel (7, 100) is at 100 * 16 + 7 = 1607.
      const engine::Color32 p = gradient.pixels32()[static_cast<std::size_t>(y) * 16 + x];
      EXPECT_EQ(p.r, 0) << x << "," << y;
      EXPECT_EQ(p.g, 0);
      // A byte cannot hold the row number past 255, so row 511 is marked 255.
      EXPECT_EQ(p.b, y % 256);
    }
}

TEST(SkyStart, CopiesEveryCloudAndStarUnderTheRig) {
  testcommon::GameRig rig = skyRig("sky");
  VisSky& sky = skyOf(rig);
  // The star copies are made during the first frame, so the switch has to be set before it.
  sky.stars_active = true;
  rig.frames(1);
  engine::GameObject& root = rig.object("/Sky");
  // The 6 children the rig has in the scene, then 40 cloud copies and 10 star copies.
  EXPECT_EQ(root.transform().childCount(), 6u + 40u + 10u);
  const auto& clouds = field<std::vector<ObjectRef>>(sky, "clouds_obj");
  const auto& ys = field<std::vector<float>>(sky, "clouds_ypos");
  const auto& scales = field<std::vector<float>>(sky, "clouds_scale");
  const auto& yaws = field<std::vector<float>>(sky, "clouds_yrot");
  for (std::size_t i = 0; i < clouds.size(); ++i) {
    ASSERT_TRUE(clouds[i]) << i;
    const engine::Transform& t = clouds[i]->transform();
    EXPECT_EQ(t.parent(), &root);
    EXPECT_TRUE(clouds[i]->activeInHierarchy()) << "copies of the off templates draw";
    EXPECT_GE(ys[i], 300);
    EXPECT_LE(ys[i], 600);
    EXPECT_GE(scales[i], 25);
    EXPECT_LE(scales[i], 55);
    EXPECT_FLOAT_EQ(t.localScale().x, scales[i]);
    EXPECT_FLOAT_EQ(t.localScale().y, 1);
    // Rotations are compared by the angle between them, since the same turn can be stored with
    // either sign.
    EXPECT_LT(degreesBetween(t.rotation(), engine::quatFromEuler(Vec3(0, yaws[i], 0))), 0.01f);
    EXPECT_NEAR(t.position().y, ys[i], 1e-3);
    // The transform is centred on the rig: a field coordinate from 0 up to 15000 shows here as
    // -7500 up to 7500.
    EXPECT_GE(t.position().x, -7500);
    EXPECT_LT(t.position().x, 7500);
  }
  int stars = 0;
  for (engine::ObjectId id : root.transform().children()) {
    engine::GameObject* o = rig.world().get(id);
    // rfind with position 0 can only match at the start, so this keeps names that begin with
    // star_. The templates are children of /Sky/Stars and do not come up in this loop.
    if (o->name().rfind("star_", 0) != 0) continue;
    ++stars;
    const engine::Transform& t = o->transform();
    EXPECT_FLOAT_EQ(t.position().y, 800);
    EXPECT_LE(std::fabs(t.position().x), 7000);
    EXPECT_EQ(t.localScale(), Vec3(10));
    // The direction to the rig is the negated position, since the rig stands at the origin. A dot
    // product above 0.9999 allows a deviation of about 0.8 degrees.
    EXPECT_GT(glm::dot(t.forward(), glm::normalize(-t.position())), 0.9999f) << "faces the rig";
  }
  EXPECT_EQ(stars, 10);
  EXPECT_EQ(rig.problems(), 0);
}

TEST(SkyStart, NoStarsUnlessAskedOrWhenTheCountIsNotPositive) {
  // A fresh rig for each count, because the copies are made once, at start. A negative count must
  // act like 0 and not turn into a huge unsigned one.
  for (int count : {0, -3}) {
    testcommon::GameRig rig = skyRig("sky");
    skyOf(rig).stars_active = true;
    skyOf(rig).MAX_STARS = count;
    rig.frames(1);
    EXPECT_EQ(rig.object("/Sky").transform().childCount(), 6u + 40u) << count;
  }
  testcommon::GameRig rig = skyRig("sky");
  skyOf(rig).stars_active = false;
  rig.frames(1);
  EXPECT_EQ(rig.object("/Sky").transform().childCount(), 6u + 40u);
}

TEST(SkyStart, MaxCloudsRaisedAfterWakeUpMakesNoMoreCopiesThanTheArraysHold) {
  testcommon::GameRig rig = skyRig("sky");
  VisSky& sky = skyOf(rig);
  // Set between wake-up, which sized the arrays for 40, and the first frame, which makes the
  // copies. A loop bounded by MAX_CLOUDS alone would write past the end.
  sky.MAX_CLOUDS = 5000;
  rig.frames(2);
  EXPECT_EQ(rig.object("/Sky").transform().childCount(), 6u + 40u);
  EXPECT_EQ(rig.problems(), 0);
}

TEST(SkyClock, HalfAnHourInOneHalfSecondFrameFrom2345Reaches0015) {
  testcommon::GameRig rig = skyRig("sky");
  VisSky& sky = skyOf(rig);
  sky.time_hour = 23;
  sky.time_minutes = 45;
  sky.time_speed = 3600;
  // 3600 game seconds per second times 0.5 s is 1800, half an hour, so 23:45 carries through
  // minutes and hours to 00:15. Both factors are exact in a float, so no second is lost to
  // rounding.
  rig.frames(1, 0.5f);
  EXPECT_EQ(sky.time_hour, 0);
  EXPECT_EQ(sky.time_minutes, 15);
  EXPECT_EQ(field<int>(sky, "time_seconds"), 0);
}

TEST(SkyClock, ATimeSpeedOfTenMillionCarriesADayAndMoreInOneFrame) {
  testcommon::GameRig rig = skyRig("sky");
  VisSky& sky = skyOf(rig);
  sky.time_speed = 1e7f;
  rig.frames(1);  // 1/60 s: 166666 game seconds, a day and 22:17:46, from 13:00:00
  EXPECT_EQ(sky.time_hour, 11);
  EXPECT_EQ(sky.time_minutes, 17);
  EXPECT_EQ(field<int>(sky, "time_seconds"), 46);
  // Despite its name the field holds the fraction of a game second left after the carry, so it
  // must end below 1.
  EXPECT_LT(field<float>(sky, "time_msecs"), 1);
  // About 1.7 * 10^10 game seconds a frame, more than a 32-bit int holds. The exact time is beyond
  // float precision here, so only the ranges are checked.
  sky.time_speed = 1e12f;
  rig.frames(3);
  EXPECT_LT(sky.time_hour, 24);
  EXPECT_LT(field<float>(sky, "time_msecs"), 1);
}

TEST(SkyClock, OutOfRangeFieldsAreBroughtBackEveryFrame) {
  testcommon::GameRig rig = skyRig("sky");
  VisSky& sky = skyOf(rig);
  // The bad values are set after a normal frame, so a correction made only at wake-up or start
  // would not be enough.
  rig.frames(1);
  sky.time_hour = -4;
  // Minutes set from outside are clamped, not carried: 75 becomes 59 and the hour stays 0 instead
  // of moving on to 1.
  sky.time_minutes = 75;
  sky.time_speed = 0;
  rig.frames(1);
  EXPECT_EQ(sky.time_hour, 0);
  EXPECT_EQ(sky.time_minutes, 59);
}

TEST(SkyCover, TheEstimateFollowsMaxCloudsChangedAtRunTimeWithinTheArraysMadeAtWakeUp) {
  testcommon::GameRig rig = skyRig("sky");
  VisSky& sky = skyOf(rig);
  setClock(sky, 12, 0, 0);
  rig.frames(1);
  // The cover is (clouds - 300) / 2000, held between 0 and 0.99999, and the column is the whole
  // part of cover * 512. 1300 clouds give 0.5 and column 256; 2299 give 0.9995 * 512 = 511.7,
  // column 511.
  const struct {
    int clouds;
    float cover;
    int column;
  } cases[] = {{300, 0, 0},          {301, 0.0005f, 0},     {1300, 0.5f, 256},
               {2299, 0.9995f, 511}, {2300, 0.99999f, 511}, {50000, 0.99999f, 511}};
  const auto& xs = field<std::vector<float>>(sky, "clouds_xpos");
  for (const auto& c : cases) {
    sky.MAX_CLOUDS = c.clouds;
    // A copy, because xs itself refers to the sky's array and moves with the frame.
    const std::vector<float> before = xs;
    rig.frames(1);
    EXPECT_EQ(xs.size(), 40u) << "the arrays keep their wake-up size";
    EXPECT_NE(xs.back(), before.back()) << "every cloud made still moves";
    // At noon the sun table gives 1: its light is 1.1 - 1.1 a.
    EXPECT_NEAR(lightAt(rig, "/Sky/Sun/SunLight").intensity, 1.1f - 1.1f * c.cover, 1e-6)
        << c.clouds;
    EXPECT_EQ(field<int>(sky, "last_frame_sky_gradient"), c.column) << c.clouds;
    // Row 200, column 9 of the 16-wide gradient; any pixel would do, since a whole source column
    // is repeated across it.
    const engine::Color32 p = sky.gradient->pixels32()[200 * 16 + 9];
    // Red alone cannot tell column 256 from column 0, as both give 0. The fixture's green is 255
    // from column 256 on and settles it.
    EXPECT_EQ(p.r, c.column % 256) << c.clouds;
    EXPECT_EQ(p.g, c.column >= 256 ? 255 : 0) << c.clouds;
  }
  EXPECT_EQ(rig.problems(), 0);

  // Fewer clouds than were made: only those move, as the count says.
  sky.MAX_CLOUDS = 10;
  // With a count of 10, index 9 is the last cloud that moves and index 10 the first that stands
  // still.
  const std::vector<float> before = xs;
  rig.frames(1);
  EXPECT_NE(xs[9], before[9]);
  EXPECT_EQ(xs[10], before[10]);
}

TEST(SkyCover, TheGradientIsRewrittenOnlyWhenTheColumnChanges) {
  testcommon::GameRig rig = skyRig("sky");
  VisSky& sky = skyOf(rig);
  // Two frames let start and the first lighting step finish, so the version recorded next belongs
  // to a settled sky.
  rig.frames(2);
  const auto version = sky.gradient->version();
  rig.frames(5);
  EXPECT_EQ(sky.gradient->version(), version);
  // The column goes from 0 to 256 in the first of the three frames, and the other two find it
  // unchanged. That makes exactly one rewrite, not three.
  sky.MAX_CLOUDS = 1300;
  rig.frames(3);
  EXPECT_EQ(sky.gradient->version(), version + 1);
}

TEST(SkySun, RestsAt22_59Until05_00ThenJumpsToMinus16_875) {
  testcommon::GameRig rig = skyRig("sky");
  VisSky& sky = skyOf(rig);
  engine::Transform& sun = rig.object("/Sky/Sun").transform();
  // This frame has to come first: from 23:00 the sun is not turned any more and keeps the pose
  // that 22:59:59 left, which the loop below compares with.
  setClock(sky, 22, 59, 59);
  rig.frames(1);
  // The pitch grows by 11.875 degrees an hour from -5 at 06:00. One second before 23:00 that is -5
  // + 17 * 11.875, just short of 197, hence 196.87.
  const Quat last = engine::quatFromEuler(Vec3(196.87f, 0, 0));
  EXPECT_LT(degreesBetween(sun.localRotation(), last), 0.01f);
  for (int hour : {23, 0, 3, 4}) {
    setClock(sky, hour, 59, 0);
    rig.frames(1);
    EXPECT_LT(degreesBetween(sun.localRotation(), last), 0.01f) << hour;
  }
  setClock(sky, 5, 0, 0);
  rig.frames(1);
  EXPECT_LT(degreesBetween(sun.localRotation(), engine::quatFromEuler(Vec3(-16.875f, 0, 0))),
            0.01f);
  setClock(sky, 6, 0, 0);
  rig.frames(1);
  EXPECT_LT(degreesBetween(sun.localRotation(), engine::quatFromEuler(Vec3(-5, 0, 0))), 0.01f);
}

TEST(SkyMoon, TurnsAndRisesFrom18_00To05_59AndRestsByDay) {
  testcommon::GameRig rig = skyRig("sky");
  VisSky& sky = skyOf(rig);
  engine::Transform& moon = rig.object("/Sky/Moon").transform();
  // The moon turns 15 degrees an hour from 18:00 and stands at 1500 + 1500 * sin(angle). At 21:00
  // that is 45 degrees and a height of about 2561, at midnight 90 degrees and 3000. The order
  // matters: 05:59:59 must be last, as its pose is the one kept through the day.
  const struct {
    int h, m, s;
    float yaw;
    float height;
  } cases[] = {{18, 0, 0, 0, 1500},
               {21, 0, 0, -45, 1500 + 1500 * std::sin(glm::radians(45.0f))},
               {0, 0, 0, -90, 3000},
               {5, 59, 59, -179.99583f, 1500.1f}};
  for (const auto& c : cases) {
    setClock(sky, c.h, c.m, c.s);
    rig.frames(1);
    EXPECT_LT(degreesBetween(moon.localRotation(), engine::quatFromEuler(Vec3(0, c.yaw, 0))), 0.01f)
        << c.h;
    EXPECT_NEAR(moon.localPosition().y, c.height, 0.05) << c.h;
  }
  // From 06:00 to 17:59 the moon rests where 05:59:59 left it.
  for (int hour : {6, 12, 17}) {
    setClock(sky, hour, 0, 0);
    rig.frames(1);
    EXPECT_LT(degreesBetween(moon.localRotation(), engine::quatFromEuler(Vec3(0, -179.99583f, 0))),
              0.01f)
        << hour;
    EXPECT_NEAR(moon.localPosition().y, 1500.1f, 0.05) << hour;
  }
}

// Every target of the lighting step at noon, for a clear sky and for a cover of one half.
TEST(SkyLighting, EveryTargetAtNoonWithAndWithoutCover) {
  using namespace sceneeffects::sky_tables;
  // The cover is set through the cloud count: 40 clouds lie below the threshold and give 0, 1300
  // give exactly 0.5.
  for (float a : {0.0f, 0.5f}) {
    testcommon::GameRig rig = skyRig("sky");
    VisSky& sky = skyOf(rig);
    setClock(sky, 12, 0, 0);
    sky.MAX_CLOUDS = a == 0 ? 40 : 1300;
    rig.frames(1);
    // The tables hold 48 rows of red, green and blue, one for each half hour, so noon is row 24.
    // The channels are divided by 256, not 255: a stored 255 comes out as about 0.996.
    auto c256 = [](const std::array<int, 144>& t, int i) {
      return Vec3(t[3 * i], t[3 * i + 1], t[3 * i + 2]) / 256.0f;
    };
    engine::Light& sun = lightAt(rig, "/Sky/Sun/SunLight");
    EXPECT_NEAR(sun.intensity, 1.1f - 1.1f * a, kNear);
    EXPECT_TRUE(sun.enabled());
    // Shadows fade in step with the light: 0.86 under a clear sky, 0.43 under half cover.
    EXPECT_NEAR(sun.shadowStrength, (1 - a) * 0.86f, kNear);
    expectColor(sun.color, Color(c256(sun_color_table, 24), 1), "sun colour");
    // Cover touches only the alpha of the flare, 0.36 when clear and 0.18 at one half; its colour
    // stays that of the table.
    expectColor(ownColor(rig, "/Sky/Sun/SunLight/SunFlare", "_TintColor"),
                Color(c256(sun_flare_color_table, 24), 0.8f * 0.45f * (1 - a)), "flare tint");
    // The flare shrinks as well, from 1500 to 1125 at half cover.
    EXPECT_NEAR(rig.object("/Sky/Sun/SunLight/SunFlare").transform().localScale().x,
                (1 - 0.5f * a) * 1500, 1e-2);
    const Vec3 skyColour = c256(sky_color_table, 24);
    expectColor(ownColor(rig, "/Sky/Skydome", "_Color"), Color(skyColour, 1), "sky dome");
    // The cover factor scales all four channels, so alpha drops together with the colour: 0.25
    // becomes 0.1875 at half cover.
    expectColor(sharedColor(rig, "/Sky/Clouds/cloud_01", "_TintColor"),
                (1 - 0.5f * a) * Color(skyColour, 0.25f), "clouds");
    expectColor(sharedColor(rig, "/Sky/Clouds/cloud_13", "_TintColor"),
                (1 - 0.5f * a) * Color(skyColour, 0.25f), "every cloud template shares it");
    // Contrails use the same sky colour at a quarter of the clouds' strength, so their alpha is
    // 0.0625 when clear and about 0.047 at half cover.
    expectColor(sharedColor(rig, "/Sky/Clouds/contrail", "_TintColor"),
                (0.25f - 0.125f * a) * Color(skyColour, 0.25f), "contrails");
    // Ambient light grows with cover, the reverse of the sun: the factor goes from 0.6 to 0.85.
    // Only the colour is scaled and alpha stays 1.
    expectColor(engine::graphics().settings().ambientLight(),
                Color(c256(ambient_color_table, 24) * (0.5f * a + 0.6f), 1), "ambient");
    engine::Light& moon = lightAt(rig, "/Sky/Moon/MoonPlane/MoonLight");
    // The zeros are compared exactly, as a light is switched off only when its intensity is
    // precisely 0.
    EXPECT_EQ(moon.intensity, 0);
    EXPECT_EQ(moon.shadowStrength, 0);
    EXPECT_FALSE(moon.enabled());
    expectColor(ownColor(rig, "/Sky/Moon/MoonPlane", "_TintColor"), Color(0.8f, 0.8f, 0.8f, 0),
                "moon plane");
    expectColor(sharedColor(rig, "/Sky/Stars/star_01", "_TintColor"), Color(1, 1, 1, 0), "stars");
    // The renderers' shared materials of the dome, flare and moon plane are left alone.
    EXPECT_NE(rig.on<engine::Renderer>("/Sky/Skydome").ownMaterial(),
              rig.on<engine::Renderer>("/Sky/Skydome").sharedMaterial());
  }
}

TEST(SkyLighting, At23_45TheTablesBlendIntoMidnight) {
  testcommon::GameRig rig = skyRig("sky");
  VisSky& sky = skyOf(rig);
  setClock(sky, 23, 45, 0);
  rig.frames(1);
  // Stars: 0.8 at 23:30, 1.1 at 00:00; the moon light: 0.5 at both.
  expectColor(sharedColor(rig, "/Sky/Stars/star_01", "_TintColor"), Color(1, 1, 1, 0.95f), "stars");
  EXPECT_NEAR(lightAt(rig, "/Sky/Moon/MoonPlane/MoonLight").intensity, 0.5f * 0.95f, kNear);
  // The shadow table has 0.4 at 23:30 and 0.6 at 00:00; half way that is 0.5, and the factor 0.4
  // brings it to 0.2.
  EXPECT_NEAR(lightAt(rig, "/Sky/Moon/MoonPlane/MoonLight").shadowStrength,
              (0.5f * 0.4f + 0.5f * 0.6f) * 0.4f, kNear);
  // Half past five: the sun light is half way from 0.1 to 0.2.
  setClock(sky, 5, 45, 0);
  rig.frames(1);
  EXPECT_NEAR(lightAt(rig, "/Sky/Sun/SunLight").intensity, 1.1f * 0.15f, kNear);
}

TEST(SkyLighting, TheSunLightIsOffExactlyWhenItsIntensityIsZero) {
  testcommon::GameRig rig = skyRig("sky");
  VisSky& sky = skyOf(rig);
  // One second past 05:00 the blend already holds 1/1800 of the 05:30 value, about 0.00006, and
  // that is enough to switch the light on. All cases share one rig, and 23:30 is repeated after
  // noon so the light must also go off again.
  const struct {
    int h, m, s;
    bool on;
  } cases[] = {{23, 29, 59, true}, {23, 30, 0, false}, {0, 0, 0, false}, {4, 59, 59, false},
               {5, 0, 0, false},   {5, 0, 1, true},    {12, 0, 0, true}, {23, 30, 0, false}};
  engine::Light& sun = lightAt(rig, "/Sky/Sun/SunLight");
  for (const auto& c : cases) {
    setClock(sky, c.h, c.m, c.s);
    rig.frames(1);
    EXPECT_EQ(sun.enabled(), c.on) << c.h << ":" << c.m << ":" << c.s;
    EXPECT_EQ(sun.intensity != 0, c.on) << c.h << ":" << c.m << ":" << c.s;
  }
}

TEST(SkyWind, ANegativeWindDriftsTheOtherWayAndStillWraps) {
  testcommon::GameRig rig = skyRig("sky");
  VisSky& sky = skyOf(rig);
  sky.wind_xspeed = -6000;
  sky.wind_zspeed = -60;
  // The clouds get their positions at start, so a frame has to pass before the copies below have
  // anything to compare with.
  rig.frames(1);
  const auto& xs = field<std::vector<float>>(sky, "clouds_xpos");
  const auto& zs = field<std::vector<float>>(sky, "clouds_zpos");
  const std::vector<float> x0 = xs, z0 = zs;
  rig.frames(1);
  for (std::size_t i = 0; i < xs.size(); ++i) {
    // At 60 frames a second the wind moves a cloud by -100 in x and -1 in z. Adding 15000 before
    // the remainder takes care of a wrap: from 50 to 14950 gives 50 - 14950 + 15000 = 100, the
    // same as from 150 to 50.
    EXPECT_NEAR(std::fmod(x0[i] - xs[i] + 15000, 15000.0f), 100, 0.05) << i;
    EXPECT_NEAR(std::fmod(z0[i] - zs[i] + 15000, 15000.0f), 1, 0.05) << i;
  }
  const auto& clouds = field<std::vector<ObjectRef>>(sky, "clouds_obj");
  // 200 frames at 100 units each make 20000, more than the field is wide, so every cloud wraps in
  // x at least once.
  for (int frame = 0; frame < 200; ++frame) {
    rig.frames(1);
    for (std::size_t i = 0; i < xs.size(); ++i) {
      ASSERT_GE(xs[i], 0);
      ASSERT_LT(xs[i], 15000);
      const Vec3 p = clouds[i]->transform().position();
      ASSERT_GE(p.x, -7500);
      ASSERT_LT(p.x, 7500);
      ASSERT_GE(p.z, -7500);
      ASSERT_LT(p.z, 7500);
    }
  }
}

TEST(SkyWeather, ChangesBeginOnTheFirstFrameWaitTwoSecondsAndCreepAtOneHundredthPerSecond) {
  testcommon::GameRig rig = skyRig("sky");
  VisSky& sky = skyOf(rig);
  // Switched on before the first frame, so that frame already picks a target and starts the
  // counter.
  sky.dynamic_weather_change = true;
  rig.frames(1);
  EXPECT_EQ(field<int>(sky, "weather_change_mode"), 1);
  const float target = field<float>(sky, "cloud_dest_scale_factor");
  EXPECT_GE(target, 0.2f);
  EXPECT_LE(target, 1.0f);
  EXPECT_NEAR(field<float>(sky, "weather_change_counter"), 1 / 60.0f, 1e-6);
  rig.seconds(1.9f);
  EXPECT_EQ(field<float>(sky, "cloud_scale_factor"), 1) << "waits 2 s first";
  // In all 1 + 114 + 60 = 175 frames have run after this. The factor moves from the 120th on, when
  // the counter reaches 2 s, which makes 56 steps.
  rig.seconds(1.0f);
  const float factor = field<float>(sky, "cloud_scale_factor");
  // The target is random. One within 0.05 of the current factor counts as reached, so the change
  // ends without any creeping and the other branch applies.
  if (std::fabs(target - 1) > 0.05f) {
    EXPECT_NEAR(factor, 1 + (target < 1 ? -1 : 1) * 0.01f * 56 / 60, 2e-4);  // 56 frames past 2 s
    // The clouds take the factor on the next frame.
    rig.frames(1);
    const auto& clouds = field<std::vector<ObjectRef>>(sky, "clouds_obj");
    const auto& scales = field<std::vector<float>>(sky, "clouds_scale");
    EXPECT_NEAR(clouds[3]->transform().localScale().x, scales[3] * factor, 1e-3);
  } else {
    EXPECT_EQ(field<int>(sky, "weather_change_mode"), 0) << "already there: rests";
  }

  // Switched off, the weather keeps its state and the clouds their size.
  sky.dynamic_weather_change = false;
  // The state is saved after switching off and before the next frame, so even one further step
  // would show.
  const int mode = field<int>(sky, "weather_change_mode");
  const float counter = field<float>(sky, "weather_change_counter");
  const float kept = field<float>(sky, "cloud_scale_factor");
  rig.seconds(3);
  EXPECT_EQ(field<int>(sky, "weather_change_mode"), mode);
  EXPECT_EQ(field<float>(sky, "weather_change_counter"), counter);
  EXPECT_EQ(field<float>(sky, "cloud_scale_factor"), kept);
}

TEST(SkyViewer, OutsideTheSamplingModeTheViewerIsClearedOrMayBeMissing) {
  // One scene names a viewer that wake-up must clear, the other has none at all; both must end up
  // with a null reference before the first frame.
  for (const char* scene : {"sky_estimate_with_viewer", "sky_estimate_no_viewer"}) {
    testcommon::GameRig rig = skyRig(scene);
    EXPECT_FALSE(skyOf(rig).viewport_center_obj) << scene;
    rig.frames(3);
    EXPECT_TRUE(rig.exists("/Sky")) << scene;
    EXPECT_EQ(rig.problems(), 0) << scene;
    // With no path given, the render events of every object are counted, not just those of the
    // sampling camera.
    EXPECT_EQ(rig.eventCount("render"), 0) << scene << ": nothing sampled";
  }
}

}  // namespace
}  // namespace skytest
