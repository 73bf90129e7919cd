// RealReflection: the hidden camera, the cube map handed to the materials, one face a frame,
// disabling, and the warnings and errors it writes.

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "sceneeffects/storm/RealReflection.h"

namespace stormtest {
namespace {

using engine::Color32;
using engine::RenderTexture;
using engine::RenderTextureRef;
using sceneeffects::RealReflection;

// A device that cannot render into textures.
class NoRenderTextures : public engine::RenderBackend {
 public:
  // The answer that makes RealReflection log its error at start. The drawing calls below do
  // nothing, so frames can still be run on this device.
  bool supportsRenderTextures() const override { return false; }
  void draw(const engine::Camera&, RenderTexture*, int) override {}
  bool readPixels(RenderTexture*, int, const engine::RectInt&, engine::Texture&, int,
                  int) override {
    return false;
  }
};

// The constructor loads the scene but runs no frame, so a test can still change the mirror's
// fields before its start and first update.
class Reflection : public ::testing::Test {
 protected:
  Reflection() { rig_.load("reflection"); }
  RealReflection& mirror() { return rig_.on<RealReflection>("/Mirror"); }
  /// The "_Cube" of a renderer's own material in `slot`; unset when it has no own copy.
  RenderTextureRef ownCube(const std::string& path, std::size_t slot = 0) {
    const engine::MaterialRef own = rig_.on<engine::Renderer>(path).ownMaterial(slot);
    return own ? own->getRenderTexture("_Cube") : RenderTextureRef();
  }
  // Reads the material that the scene assigned, to show that the component wrote to the renderer's
  // own copy instead.
  RenderTextureRef sharedCube(const std::string& path, std::size_t slot = 0) {
    return rig_.on<engine::Renderer>(path).sharedMaterial(slot)->getRenderTexture("_Cube");
  }
  // Running totals for each face since the cube map was made. The map must exist, so run a frame
  // first; tests compare two readings to see what one frame rendered.
  std::array<std::uint64_t, 6> faceRenders() {
    std::array<std::uint64_t, 6> n{};
    for (int f = 0; f < 6; ++f) n[f] = mirror().rtex->faceRenders(f);
    return n;
  }
  testcommon::GameRig rig_{testcommon::fixture("storm")};
};

// The offset from the object is (0, 0.5, 0): an object moved to (5, 0, 2) puts the camera at (5,
// 0.5, 2). The camera keeps the identity rotation, since the faces are laid out along the world
// axes.
TEST_F(Reflection, TheHiddenCameraTakesItsSettingsAndTheMainCamerasClear) {
  rig_.frames(1);
  engine::Camera* cam = mirror().cam.get();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->gameObject().name(), "CubemapCamera");
  EXPECT_TRUE(cam->gameObject().hidden());
  EXPECT_EQ(rig_.find("/CubemapCamera"), nullptr) << "not in the scene's object list";
  EXPECT_FALSE(cam->enabled()) << "renders only when asked";
  EXPECT_EQ(cam->cullingMask, engine::LayerMask{1});
  EXPECT_EQ(cam->farClipPlane, 50);
  EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::SolidColor);
  EXPECT_EQ(cam->backgroundColor, engine::Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(cam->transform().position(), engine::Vec3(0, 1.5f, 0));
  EXPECT_EQ(cam->transform().rotation(), engine::Quat(1, 0, 0, 0));
  // It follows the object, offset along the world axes.
  rig_.object("/Mirror").transform().setEulerAngles(engine::Vec3(0, 90, 0));
  rig_.object("/Mirror").transform().setPosition(engine::Vec3(5, 0, 2));
  rig_.frames(1);
  EXPECT_EQ(mirror().cam.get(), cam) << "one camera for the component's life";
  EXPECT_EQ(cam->transform().position(), engine::Vec3(5, 0.5f, 2));
}

// The first frame counts twice, for start and for its own update, and later frames once, so three
// frames give 2 + 1 + 1 = 4. The 63 in the event is the mask with all six face bits set, so each
// update is one render call for the whole cube.
TEST_F(Reflection, StartRendersAllSixFacesAndEveryFrameAfterItToo) {
  rig_.frames(1);
  RenderTexture* cube = mirror().rtex.get();
  ASSERT_NE(cube, nullptr);
  EXPECT_TRUE(cube->isCubemap());
  EXPECT_EQ(cube->width(), 32);
  EXPECT_EQ(cube->depthBits(), 16);
  EXPECT_TRUE(cube->isPowerOfTwo());
  // Once at start and once after the frame's updates.
  EXPECT_EQ(faceRenders(), (std::array<std::uint64_t, 6>{2, 2, 2, 2, 2, 2}));
  rig_.frames(2);
  EXPECT_EQ(faceRenders(), (std::array<std::uint64_t, 6>{4, 4, 4, 4, 4, 4}));
  EXPECT_EQ(rig_.eventCount("render", "/CubemapCamera into cube map faces 63"), 4);
  EXPECT_EQ(rig_.problems(), 0);
}

TEST_F(Reflection, OneFacePerFrameRendersFaceFrameCountModSix) {
  mirror().oneFacePerFrame = true;
  rig_.frames(1);
  std::array<std::uint64_t, 6> before = faceRenders();
  // Start fills every face so that none is shown empty. The first frame's update then has frame
  // count 1, and 1 mod 6 adds a second render to face 1.
  EXPECT_EQ(before, (std::array<std::uint64_t, 6>{1, 2, 1, 1, 1, 1})) << "all six, then face 1";
  // Twelve frames take the turn round all six faces twice, including the wrap from face 5 to face
  // 0.
  for (int i = 0; i < 12; ++i) {
    rig_.frames(1);
    const int face = static_cast<int>(rig_.engine().time().frameCount() % 6);
    const std::array<std::uint64_t, 6> now = faceRenders();
    for (int f = 0; f < 6; ++f)
      EXPECT_EQ(now[f] - before[f], f == face ? 1u : 0u) << "frame " << i + 2 << " face " << f;
    before = now;
  }
}

// The walls around the mirror, in the order of the cube faces (+X, -X, +Y, -Y, +Z, -Z).
const std::array<const char*, 6> kWalls = {"PosX", "NegX", "PosY", "NegY", "PosZ", "NegZ"};
// All six differ and none is white, so a face showing the wrong wall is noticed, and so is one
// still showing its old view after the repaint.
const std::array<Color32, 6> kWallColors = {Color32{255, 0, 0, 255},   Color32{0, 255, 0, 255},
                                            Color32{0, 0, 255, 255},   Color32{255, 255, 0, 255},
                                            Color32{0, 255, 255, 255}, Color32{255, 0, 255, 255}};

// The middle pixel looks straight along the face's axis, clear of the neighbouring walls. For a 32
// pixel face it is index 16 * 32 + 16 = 528.
Color32 faceCentre(RenderTexture& cube, int face) {
  const auto pixels = cube.facePixels(face);
  return pixels[static_cast<std::size_t>(cube.height() / 2) * cube.width() + cube.width() / 2];
}

// Allows two steps a channel for rounding in the renderer, so 253 passes for 255 and 252 does not.
// Alpha is not compared.
bool near(Color32 a, Color32 b) {
  auto close = [](int x, int y) { return std::abs(x - y) <= 2; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

TEST_F(Reflection, OneFacePerFrameShowsEachFacesNewViewOnlyWhenItsTurnComes) {
  // Unlike the render counts used elsewhere, this test needs real pixels, so it is skipped with
  // the reason where the backend draws none.
  if (std::string why; !engine::graphics().drawsPixels(why)) GTEST_SKIP() << why;
  mirror().oneFacePerFrame = true;
  rig_.frames(1);
  RenderTexture& cube = *mirror().rtex;
  for (int f = 0; f < 6; ++f)
    EXPECT_TRUE(near(faceCentre(cube, f), kWallColors[f])) << "face " << f << " sees " << kWalls[f];
  // Every wall turns white; a face shows it once it has been rendered again.
  for (const char* wall : kWalls)
    rig_.on<engine::Renderer>(std::string("/Walls/") + wall)
        .sharedMaterial()
        ->setColor(engine::Color(1, 1, 1, 1));
  // Starts all false, although every face has been rendered, because those renders came before the
  // repaint. Frames 2 to 7 refresh faces 2, 3, 4, 5, 0 and 1, so the last pass expects white
  // everywhere.
  std::array<bool, 6> refreshed{};
  for (int i = 0; i < 6; ++i) {
    rig_.frames(1);
    refreshed[rig_.engine().time().frameCount() % 6] = true;
    for (int f = 0; f < 6; ++f) {
      const Color32 expected = refreshed[f] ? Color32{255, 255, 255, 255} : kWallColors[f];
      EXPECT_TRUE(near(faceCentre(cube, f), expected)) << "frame " << i + 2 << " face " << f;
    }
  }
}

// The mirror has two material slots, and both must receive the map. Lens is a direct child; Glint
// lies one level deeper and must not even gain an own material.
TEST_F(Reflection, TheCubeMapGoesToTheOwnMaterialsAndTheDirectChildrensOnly) {
  rig_.frames(1);
  const RenderTextureRef cube = mirror().rtex;
  ASSERT_TRUE(cube);
  EXPECT_EQ(ownCube("/Mirror", 0), cube);
  EXPECT_EQ(ownCube("/Mirror", 1), cube);
  EXPECT_FALSE(sharedCube("/Mirror", 0)) << "the shared materials are left alone";
  EXPECT_FALSE(sharedCube("/Mirror", 1));
  EXPECT_EQ(ownCube("/Mirror/Lens"), cube);
  EXPECT_FALSE(rig_.on<engine::Renderer>("/Mirror/Lens/Glint").ownMaterial())
      << "grandchildren are not reached";
  EXPECT_FALSE(sharedCube("/Mirror/Lens/Glint"));
  EXPECT_EQ(rig_.problems(), 0) << "a child without a renderer is passed over";
}

TEST_F(Reflection, WithoutAlsoOnChildsOnlyTheObjectsOwnMaterialsGetIt) {
  // Set before the first frame, because that frame already makes the cube map and hands it out.
  mirror().alsoOnChilds = false;
  rig_.frames(1);
  EXPECT_EQ(ownCube("/Mirror", 1), mirror().rtex);
  EXPECT_FALSE(rig_.on<engine::Renderer>("/Mirror/Lens").ownMaterial());
}

TEST_F(Reflection, DisablingDestroysCameraAndCubeMapAtOnceAndTheMaterialsReadUnset) {
  rig_.frames(1);
  // The id is kept rather than a pointer, since the camera object is gone by the time it is looked
  // up.
  const engine::ObjectId camera = mirror().cam->gameObject().id();
  // A second reference to the same map. It reads unset only if the map itself is destroyed, which
  // tells that apart from the component just clearing its own field.
  const RenderTextureRef cube = mirror().rtex;
  mirror().setEnabled(false);
  // No frame has run since the component was disabled, so the clean-up cannot have waited for the
  // end of a frame.
  EXPECT_EQ(rig_.world().get(camera), nullptr);
  EXPECT_FALSE(cube) << "destroyed, not just dropped";
  EXPECT_FALSE(ownCube("/Mirror", 0));
  EXPECT_FALSE(ownCube("/Mirror", 1));
  EXPECT_FALSE(ownCube("/Mirror/Lens"));
  // Updates while disabled must not bring the camera or the map back.
  rig_.frames(3);
  EXPECT_FALSE(mirror().cam);
  EXPECT_FALSE(mirror().rtex);

  mirror().setEnabled(true);
  rig_.frames(1);
  ASSERT_TRUE(mirror().cam);
  ASSERT_TRUE(mirror().rtex);
  // The ids are compared because the old reference now reads unset, so comparing the references
  // would not show that a different map was made.
  EXPECT_NE(mirror().rtex.id(), cube.id());
  EXPECT_EQ(ownCube("/Mirror", 0), mirror().rtex) << "the new cube map is handed out again";
  EXPECT_EQ(ownCube("/Mirror/Lens"), mirror().rtex);
}

TEST_F(Reflection, ACubeMapDestroyedElsewhereIsMadeAndHandedOutAnew) {
  rig_.frames(1);
  const RenderTextureRef cube = mirror().rtex;
  engine::graphics().assets().destroy(cube);
  EXPECT_FALSE(ownCube("/Mirror", 0)) << "the materials holding it read unset";
  rig_.frames(1);
  ASSERT_TRUE(mirror().rtex);
  EXPECT_EQ(ownCube("/Mirror", 0), mirror().rtex);
  // The new map's count starts from zero and start does not run again, so only this frame's update
  // has rendered it: 1, not the 2 of a first frame.
  EXPECT_EQ(mirror().rtex->faceRenders(0), 1u);
}

// The puddle updates twice in its first frame and once in each of the next three, 2 + 3 = 5. The
// same number of warnings and of renders shows that the warning does not stop the update.
TEST_F(Reflection, OnTheDefaultLayerEveryUpdateWarns) {
  auto& puddle = rig_.on<RealReflection>("/Puddle");
  puddle.setEnabled(true);
  rig_.frames(1);
  EXPECT_EQ(rig_.logCount("Target object should use a separate layer!", engine::LogLevel::Warning),
            2)
      << "at start and after the frame's updates";
  rig_.frames(3);
  EXPECT_EQ(rig_.problems("Target object should use a separate layer!"), 5);
  EXPECT_TRUE(puddle.rtex) << "and goes on";
  EXPECT_EQ(puddle.rtex->faceRenders(0), 5u);
  EXPECT_EQ(rig_.problems(), 5) << "the mirror on its own layer does not warn";
}

class ReflectionSizes : public ::testing::TestWithParam<int> {};

// The size is set before the first frame, so the very first attempt fails. Four frames bring
// several updates but a single error, and a usable size is then picked up by the next update
// without enabling the component again.
TEST_P(ReflectionSizes, ACubeMapThatCannotBeMadeIsLoggedOnceAndTheComponentGoesOn) {
  testcommon::GameRig rig(testcommon::fixture("storm"));
  rig.load("reflection");
  auto& mirror = rig.on<RealReflection>("/Mirror");
  mirror.cubemapSize = GetParam();
  rig.frames(4);
  EXPECT_EQ(rig.problems("cannot make a cube map"), 1);
  EXPECT_EQ(rig.problems("/Mirror"), 1) << "the error names the object";
  EXPECT_FALSE(mirror.rtex);
  EXPECT_TRUE(mirror.cam) << "the camera is made all the same";
  EXPECT_FALSE(rig.on<engine::Renderer>("/Mirror").ownMaterial());
  mirror.cubemapSize = 16;
  rig.frames(1);
  ASSERT_TRUE(mirror.rtex);
  EXPECT_EQ(mirror.rtex->width(), 16);
  EXPECT_EQ(rig.on<engine::Renderer>("/Mirror").ownMaterial()->getRenderTexture("_Cube"),
            mirror.rtex);
  // Still the one error from before: the recovery itself logs nothing.
  EXPECT_EQ(rig.problems(), 1);
}

// Zero, a negative size and the first size above the engine's limit.
INSTANTIATE_TEST_SUITE_P(Storm, ReflectionSizes,
                         ::testing::Values(0, -8, engine::kMaxTextureSize + 1));

TEST(ReflectionSupport, WithoutRenderTexturesItLogsAnErrorAtStartAndGoesOn) {
  testcommon::GameRig rig(testcommon::fixture("storm"));
  // The backend is replaced before the scene is loaded, so that the component already meets it at
  // start.
  engine::graphics().setBackend(std::make_unique<NoRenderTextures>());
  rig.load("reflection");
  rig.frames(3);
  EXPECT_EQ(rig.logCount("real-time reflections are not available", engine::LogLevel::Error), 1);
  EXPECT_EQ(rig.problems("RealReflection on /Mirror"), 1);
  auto& mirror = rig.on<RealReflection>("/Mirror");
  ASSERT_TRUE(mirror.rtex);
  // Two renders in the first frame and one in each of the other two make 4. The count rises
  // although this backend's draw does nothing.
  EXPECT_EQ(mirror.rtex->faceRenders(5), 4u) << "and renders all the same";
}

}  // namespace
}  // namespace stormtest
