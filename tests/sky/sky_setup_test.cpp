// The sky rig's set-up errors: a rig that lacks what it needs logs why and removes itself, with
// its children, before any of its steps runs.

#include <string>

#include <gtest/gtest.h>

#include "sky/support/sky_scene.h"

namespace skytest {
namespace {

// The viewer is required only in the sampling mode.
TEST(SkySetup, TheSamplingModeWithoutAViewerLogsWhyAndRemovesTheRig) {
  // skyRig wakes the scene without starting it, and the log is read before a frame has run, so the
  // error must come while the rig wakes.
  testcommon::GameRig rig = skyRig("sky_sampled_no_viewer");
  EXPECT_EQ(rig.logCount("viewport center camera or object is missing", engine::LogLevel::Error),
            1);
  EXPECT_TRUE(rig.logged("viewport center (player) position"));
  EXPECT_TRUE(rig.logged("in the component's settings"));
  EXPECT_TRUE(rig.logged("the script will be terminated"));
  // The rig is looked up only after a frame has passed. The viewer must outlive it, since the
  // removal covers /Sky and its children and nothing else in the scene.
  rig.frames(1);
  EXPECT_FALSE(rig.exists("/Sky"));
  EXPECT_FALSE(rig.exists("/Sky/CloudCam"));
  EXPECT_TRUE(rig.exists("/Viewer"));
  EXPECT_EQ(rig.eventCount("render"), 0) << "no frame step ran";
  EXPECT_EQ(rig.problems(), 1);
  // More frames must add no second problem, which a part of the rig still running after the
  // removal could log.
  rig.frames(5);
  EXPECT_EQ(rig.problems(), 1);
}

// One row of the table: a scene to load and a piece of the error it must log. The words are
// matched as part of a message, so they need to be specific enough to tell one missing part from
// another.
struct Broken {
  const char* scene;
  const char* says;
};

// What each rig lacks, and the words its error uses.
const Broken kBroken[] = {
    {"sky_no_cloud_07", "has no child \"Clouds/cloud_07\""},
    {"sky_no_cloud_material", "\"Clouds/cloud_01\" has no Renderer"},
    {"sky_no_sun", "has no child \"Sun\""},
    {"sky_no_sunlight", "\"Sun/SunLight\" has no Light"},
    {"sky_no_moonlight", "has no child \"Moon/MoonPlane/MoonLight\""},
    {"sky_no_moonplane_renderer", "\"Moon/MoonPlane\" has no Renderer"},
    {"sky_no_skydome", "has no child \"Skydome\""},
    {"sky_no_skydome_renderer", "\"Skydome\" has no Renderer"},
    {"sky_no_sunflare", "has no child \"Sun/SunLight/SunFlare\""},
    {"sky_no_cloudcam", "has no child \"CloudCam\""},
    {"sky_no_cloudcam_camera", "\"CloudCam\" has no Camera"},
    {"sky_no_contrail", "has no child \"Clouds/contrail\""},
    {"sky_no_star_08", "has no child \"Stars/star_08\""},
    {"sky_no_gradient_source", "gradient_source is not set"},
    {"sky_small_gradient_source",
     "gradient_source \"narrow_source\" is 256 x 512; it needs at least 512 x 512"},
    {"sky_small_gradient", "gradient is 8 x 512; it needs at least 16 x 512"},
    {"sky_small_sample", "cloud_texture2d is 8 x 8; it needs at least 16 x 16"},
};

// Each row gets a rig of its own, so the counts start afresh, and the scene name streamed into the
// checks tells which row failed.
TEST(SkySetup, ARigMissingAPartLogsWhatAndRemovesItselfInsteadOfCrashing) {
  for (const Broken& b : kBroken) {
    testcommon::GameRig rig = skyRig(b.scene);
    // This count ties the error to the part the row names. The problem count after the frames then
    // shows that it was the only one.
    EXPECT_EQ(rig.logCount(b.says, engine::LogLevel::Error), 1) << b.scene;
    EXPECT_TRUE(rig.logged("VisSky on /Sky: ")) << b.scene;
    EXPECT_TRUE(rig.logged("the rig is removed")) << b.scene;
    rig.frames(3);
    EXPECT_FALSE(rig.exists("/Sky")) << b.scene;
    EXPECT_TRUE(rig.exists("/Viewer")) << b.scene;
    EXPECT_EQ(rig.problems(), 1) << b.scene << ": one error and nothing after it";
    EXPECT_EQ(rig.eventCount("render"), 0) << b.scene;
  }
}

}  // namespace
}  // namespace skytest
