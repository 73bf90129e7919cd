// Cameras: renders on demand and by frame, the after-render hook, cube maps, the main camera.

#include <cmath>

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/install.h"
#include "platform/render/render_texture.h"
#include "render/support/render_rig.h"

namespace rendertest {
namespace {

using engine::Camera;
using engine::Engine;
using engine::GameObject;

// Writes "name@frame" into a list after each render of a camera on its object.
struct Hook : engine::Component {
  // Borrowed from the fixture and used unchecked by the hook, so it must be set before the camera
  // renders for the first time.
  std::vector<std::string>* log = nullptr;
  void onPostRender() override {
    log->push_back(gameObject().name() + "@" +
                   std::to_string(Engine::current().time().frameCount()));
  }
  static void describe(engine::TypeBuilder<Hook>& t) { t.name("Hook"); }
};

// Each camera made here carries a Hook that writes to one shared list, so the order of the entries
// is the order of the renders.
class Cameras : public ::testing::Test {
 protected:
  Camera& camera(const std::string& name, float depth) {
    GameObject& o = e_.world().createObject(name);
    Camera& c = o.addComponent<Camera>();
    c.depth = depth;
    o.addComponent<Hook>().log = &hooks_;
    return c;
  }
  testcommon::TestEngine rig_{{.install = engine::installRender}};
  // Bound to the engine inside rig_, so rig_ has to be declared first.
  Engine& e_ = rig_.engine();
  std::vector<std::string> hooks_;
};

TEST_F(Cameras, EnabledCamerasRenderEveryFrameByDepthWithoutATimelineLine) {
  Camera& front = camera("front", 5);
  Camera& back = camera("back", -1);
  Camera& off = camera("off", 0);
  // Two ways of being out of the frame are covered: a disabled component here, and an inactive
  // object on the next line.
  off.setEnabled(false);
  camera("hidden", 2).gameObject().setActive(false);
  e_.frame(0.02f);
  // The lower depth goes first, although front was created before back.
  EXPECT_EQ(hooks_, (std::vector<std::string>{"back@1", "front@1"}));
  EXPECT_EQ(front.renderCount(), 1);
  EXPECT_EQ(back.renderCount(), 1);
  EXPECT_EQ(off.renderCount(), 0);
  e_.frame(0.02f);
  EXPECT_EQ(front.renderCount(), 2);
  // Frame renders leave no event, unlike the renders on demand in the next test.
  EXPECT_TRUE(rig_.events("render").empty());
}

TEST_F(Cameras, RenderOnDemandWorksOnADisabledCameraAndIsRecorded) {
  Camera& cam = camera("CloudCam", 0);
  cam.setEnabled(false);
  cam.render();
  cam.render();
  // No frame has run yet, so both entries carry frame 0.
  EXPECT_EQ(hooks_, (std::vector<std::string>{"CloudCam@0", "CloudCam@0"}));
  EXPECT_EQ(cam.renderCount(), 2);
  EXPECT_EQ(rig_.events("render"), (std::vector<std::string>{"/CloudCam", "/CloudCam"}));
  e_.frame(0.02f);
  EXPECT_EQ(cam.renderCount(), 2) << "disabled: no frame render";
}

TEST_F(Cameras, ACubeMapRenderDrawsTheMaskedFacesOnly) {
  Camera& cam = camera("CubemapCamera", 0);
  auto& assets = engine::graphics().assets();
  const auto cube = assets.add(std::make_unique<engine::RenderTexture>(8, 8, 16, true));
  // Bits 0, 2 and 5 are set, one bit for each face to draw.
  ASSERT_TRUE(cam.renderToCubemap(cube, 0b100101));
  for (int face = 0; face < 6; ++face)
    EXPECT_EQ(cube->faceRenders(face), face == 0 || face == 2 || face == 5 ? 1u : 0u) << face;
  EXPECT_EQ(hooks_.size(), 1u) << "one after-render call per cube render";
  // The mask 1 << 4 is 16, the number the recorded event shows.
  ASSERT_TRUE(cam.renderToCubemap(cube, 1 << 4));
  EXPECT_EQ(cube->faceRenders(4), 1u);
  // The texture counts faces, 3 + 1 = 4, while the camera counts whole cube renders, which makes 2
  // at the end of this test.
  EXPECT_EQ(cube->renders(), 4u);
  EXPECT_EQ(rig_.events("render").back(), "/CubemapCamera into cube map faces 16");

  const auto flat = assets.add(std::make_unique<engine::RenderTexture>(8, 8, 16));
  // 63 asks for all six faces, so these two calls are refused for their texture alone: one is
  // flat, the other unset. Neither adds to the camera's count.
  EXPECT_FALSE(cam.renderToCubemap(flat, 63));
  EXPECT_FALSE(cam.renderToCubemap({}, 63));
  EXPECT_TRUE(e_.log().contains("renderToCubemap needs a cube-map texture"));
  EXPECT_EQ(cam.renderCount(), 2);
}

TEST_F(Cameras, TheMainCameraIsTheFirstEnabledOneTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& plain = camera("plain", 0);
  EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is not the main camera";
  Camera& first = camera("first", 0);
  Camera& second = camera("second", 0);
  first.gameObject().setTag("MainCamera");
  second.gameObject().setTag("MainCamera");
  // Both are tagged and enabled at the same depth, and the one created and tagged earlier wins.
  EXPECT_EQ(Camera::main(), &first);
  first.setEnabled(false);
  EXPECT_EQ(Camera::main(), &second);
  second.gameObject().setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  (void)plain;
}

TEST_F(Cameras, AHookThatDestroysALaterCameraAtOnceStopsItsRender) {
  Camera& first = camera("first", 0);
  Camera& second = camera("second", 1);
  // Destroys another camera's object in the middle of the frame's render pass. The victim is
  // cleared afterwards so that a later render does not touch a dead object.
  struct Killer : engine::Component {
    GameObject* victim = nullptr;
    void onPostRender() override {
      if (victim) Engine::current().world().destroyImmediate(*victim);
      victim = nullptr;
    }
    static void describe(engine::TypeBuilder<Killer>& t) { t.name("Killer"); }
  };
  // The victim has the higher depth, so its turn is still to come when it is destroyed. The render
  // loop must notice this and not use a camera it listed earlier.
  first.gameObject().addComponent<Killer>().victim = &second.gameObject();
  e_.frame(0.02f);
  EXPECT_EQ(hooks_, (std::vector<std::string>{"first@1"}));
}

TEST(RenderSupport, TheBackendWithoutAGpuDrawsIntoRenderTextures) {
  // Nothing is installed here: a bare engine already answers through its default backend.
  Engine e;
  EXPECT_TRUE(engine::graphics().supportsRenderTextures());
}

// A camera turned to face +X: the screen's centre, top edge and right edge as rays.
TEST_F(Cameras, AScreenPointBecomesARayThroughTheCamerasView) {
  Camera& c = camera("eye", 0);
  c.fieldOfView = 60;
  c.gameObject().transform().setPosition({1, 2, 3});
  // The turn of 90 degrees about Y takes the forward axis from +Z to +X, and the camera's right
  // from +X to -Z.
  c.gameObject().transform().setEulerAngles({0, 90, 0});
  // Half of the 60 degree vertical field of view: at distance 1 the top edge lies about 0.577
  // above the centre.
  const float halfHeight = std::tan(glm::radians(30.0f));
  struct Case {
    // In pixels with y counted upwards, so y = 720 is the top edge. The right edge scales the half
    // height by the aspect of 16 to 9, about 1.026, and points to -Z.
    engine::Vec2 at;
    engine::Vec3 direction;
  } cases[] = {
      {{640, 360}, {1, 0, 0}},
      {{640, 720}, glm::normalize(engine::Vec3(1, halfHeight, 0))},
      {{1280, 360}, glm::normalize(engine::Vec3(1, 0, -halfHeight * 16 / 9))},
  };
  for (const Case& k : cases) {
    const engine::CameraRay ray = c.screenPointToRay(k.at, 1280, 720);
    EXPECT_NEAR(glm::distance(ray.origin, engine::Vec3(1, 2, 3)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(ray.direction, k.direction), 0, 1e-5f)
        << k.at.x << "," << k.at.y << " gives " << ray.direction.x << " " << ray.direction.y
        << " " << ray.direction.z;
  }
}

}  // namespace
}  // namespace rendertest
