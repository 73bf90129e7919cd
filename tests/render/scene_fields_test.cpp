// Scenes that set every render field type, and the values the loader refuses.

#include <gtest/gtest.h>

#include "platform/render/animation.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "render/support/render_rig.h"
#include "toys/render_toys.h"

namespace rendertest {
namespace {

using engine::Color;

TEST(SceneFields, ASceneSettingEveryRenderFieldTypeLoads) {
  testcommon::GameRig rig = renderRig();
  // The checks below mirror the every_field scene value by value, so a change to one needs the
  // same change in the other.
  rig.load("every_field");
  rig.frames(1);
  EXPECT_EQ(engine::graphics().settings().ambientLight(), Color(0.1f, 0.2f, 0.3f, 1));

  auto* main = rig.find<engine::Camera>("/Main Camera");
  ASSERT_TRUE(main);
  EXPECT_EQ(engine::Camera::main(), main);
  EXPECT_FLOAT_EQ(main->fieldOfView, 50);
  EXPECT_FLOAT_EQ(main->nearClipPlane, 0.5f);
  EXPECT_FLOAT_EQ(main->farClipPlane, 500);
  EXPECT_EQ(main->clearFlags, engine::CameraClearFlags::SolidColor);
  // Layers 0 and 4 become the bits 1 and 16, together 17.
  EXPECT_EQ(main->cullingMask.bits, (1u << 0) | (1u << 4));
  EXPECT_FALSE(main->targetTexture);

  auto* sampler = rig.find<engine::Camera>("/Sampler");
  ASSERT_TRUE(sampler && sampler->targetTexture);
  // A disabled camera still has its fields read, including the render texture it draws into.
  EXPECT_FALSE(sampler->enabled());
  EXPECT_EQ(sampler->targetTexture->name(), "sample16");
  // 16 is bit 4, so this camera sees layer 4 alone.
  EXPECT_EQ(sampler->cullingMask.bits, 16u);
  EXPECT_EQ(sampler->clearFlags, engine::CameraClearFlags::Depth);

  auto* probe = rig.find<engine::Camera>("/Probe");
  ASSERT_TRUE(probe && probe->targetTexture);
  EXPECT_TRUE(probe->targetTexture->isCubemap());
  EXPECT_EQ(probe->targetTexture->width(), 8);
  EXPECT_EQ(probe->targetTexture->depthBits(), 16);
  // An empty mask is a valid value and must not be taken for a missing one.
  EXPECT_EQ(probe->cullingMask.bits, 0u);
  auto* painter = rig.find<toys::Painter>("/Probe");
  ASSERT_TRUE(painter && painter->texture);
  EXPECT_EQ(painter->texture->height(), 3);
  EXPECT_EQ(painter->texture->getPixel(1, 1), Color(0, 0, 1, 1));
  ASSERT_EQ(painter->textures.size(), 3u);
  EXPECT_EQ(painter->textures[0]->name(), "checker");
  // Compares the handles of two different objects, which shows that the texture was loaded once
  // and not merely twice with equal content.
  EXPECT_EQ(painter->textures[1], rig.find<toys::Painter>("/Sampler")->texture)
      << "one content texture for every use of its name";
  // An unset entry keeps its place in the list, so the entries after such a gap would not move up.
  EXPECT_FALSE(painter->textures[2]);
  EXPECT_TRUE(painter->target->isCubemap());
  EXPECT_EQ(painter->tint, Color(0.25f, 0.5f, 0.75f, 1));

  auto* sun = rig.find<engine::Light>("/Sun");
  ASSERT_TRUE(sun);
  EXPECT_EQ(sun->type, engine::LightType::Directional);
  EXPECT_EQ(sun->color, Color(1, 0.9f, 0.8f, 1));
  EXPECT_FLOAT_EQ(sun->intensity, 1.2f);
  EXPECT_EQ(sun->shadows, engine::LightShadows::Soft);
  EXPECT_FLOAT_EQ(sun->shadowStrength, 0.86f);
  auto* lamp = rig.find<engine::Light>("/Lamp");
  EXPECT_EQ(lamp->type, engine::LightType::Point);
  EXPECT_FLOAT_EQ(lamp->range, 12);
  EXPECT_FALSE(lamp->enabled());
  // The lamp is disabled, so only the sun is among the active lights.
  EXPECT_EQ(engine::graphics().lights(), (std::vector<engine::Light*>{sun}));

  auto* c1 = rig.find<engine::Renderer>("/Clouds/cloud_01");
  auto* c2 = rig.find<engine::Renderer>("/Clouds/cloud_02");
  ASSERT_TRUE(c1 && c2);
  // Both clouds hold the same content material, so tinting it through one would tint the other;
  // only the second cloud has a further slot.
  EXPECT_EQ(c1->sharedMaterial(), c2->sharedMaterial());
  ASSERT_EQ(c2->materialCount(), 2u);
  EXPECT_EQ(c2->sharedMaterial(1)->name(), "sky");
  EXPECT_EQ(rig.find<engine::MeshFilter>("/Clouds/cloud_01")->sharedMesh->name(), "quad");
  const engine::Mesh& tri = *rig.find<engine::MeshFilter>("/Clouds/cloud_02")->sharedMesh;
  EXPECT_EQ(tri.vertexCount(), 3);
  EXPECT_EQ(tri.uv()[1], engine::Vec2(0, 1));
  EXPECT_EQ(tri.normals()[0], engine::Vec3(0, 0, -1)) << "normals worked out when not given";

  const engine::Material& dome = *rig.find<engine::Renderer>("/Dome")->sharedMaterial();
  // A material written inline in the scene has no name, whereas a content material carries the
  // name it is asked for by.
  EXPECT_EQ(dome.name(), "");
  EXPECT_EQ(dome.shader(), engine::ShaderKind::Unlit);
  EXPECT_EQ(dome.color(), Color(0.8f, 0.9f, 1, 1));
  EXPECT_EQ(dome.getColor("_TintColor"), Color(1, 1, 1, 0.5f));
  // The same vertex count as the sphere primitive has in the mesh tests.
  EXPECT_EQ(rig.find<engine::MeshFilter>("/Dome")->sharedMesh->vertexCount(), 425);
  EXPECT_EQ(rig.find<engine::MeshFilter>("/Ground")->sharedMesh->normals()[0],
            engine::Vec3(0, 1, 0));

  auto* snow = rig.find<engine::ParticleSystem>("/Snow");
  ASSERT_TRUE(snow);
  EXPECT_FALSE(snow->emitting);
  EXPECT_EQ(snow->maxParticles, 40);
  EXPECT_FLOAT_EQ(snow->gravityModifier, 0.1f);
  EXPECT_EQ(snow->randomSeed, 7);

  auto* anim = rig.find<engine::Animation>("/Character");
  ASSERT_TRUE(anim);
  ASSERT_EQ(anim->clips.size(), 3u);
  EXPECT_EQ(anim->clips[1].name, "sm_run");
  EXPECT_EQ(anim->clips[1].wrapMode, engine::WrapMode::PingPong);
  EXPECT_FLOAT_EQ(anim->clips[1].speed, 1.25f);
  EXPECT_EQ(anim->clips[2].wrapMode, engine::WrapMode::Once);
  // The default clip is already current after loading, with no call to play.
  EXPECT_EQ(anim->currentClip(), "idle");
}

TEST(SceneFields, InlineAssetsGoWithTheSceneAndTheAmbientColourWithIt) {
  testcommon::GameRig rig = renderRig();
  rig.load("every_field");
  // Both handles are taken before the next scene is loaded. They do not keep the materials alive,
  // so each later tells whether its material was destroyed.
  const engine::MaterialRef dome = rig.find<engine::Renderer>("/Dome")->sharedMaterial();
  const engine::MaterialRef cloud =
      rig.find<engine::Renderer>("/Clouds/cloud_01")->sharedMaterial();
  ASSERT_TRUE(dome && cloud);
  // Loading another scene replaces the first one, and with it the inline assets and the ambient
  // colour it had set.
  rig.load("plain");
  EXPECT_FALSE(dome) << "an inline material belongs to its scene";
  EXPECT_TRUE(cloud) << "a content material outlives the scene";
  EXPECT_EQ(engine::graphics().settings().ambientLight(), engine::RenderSettings::kDefaultAmbient);
}

TEST(SceneFields, EachBadValueRefusesTheSceneNamingFileObjectAndField) {
  // One row for each broken scene. The place of the error has to match exactly, the message only
  // in part, so its wording may grow around the quoted piece.
  struct Case {
    const char* scene;
    // Empty for the scene-wide render settings, which belong to no object.
    const char* path;
    // The component and its field, or a key under render for the scene-wide settings.
    const char* field;
    // Where the value is a list or a nested object, this piece begins with the position inside it,
    // such as [1] or textures._Cube.
    const char* says;
  };
  const Case cases[] = {
      {"bad_texture_file", "/Holder", "Painter.texture", "no texture \"missing\""},
      {"bad_png", "/Holder", "Painter.textures", "[1]: "},
      {"bad_material_texture", "/Box", "Renderer.material", "textures._MainTex: no texture"},
      {"bad_vertex_index", "/Ground/Patch", "MeshFilter.mesh",
       "triangles[2]: vertex 7 is outside the mesh's 3 vertices"},
      {"bad_mesh_file", "/Rock", "MeshFilter.mesh", "vertex 5 is outside the mesh's 3 vertices"},
      // A mesh without triangles would draw nothing: it is refused, not drawn empty.
      {"bad_mesh_no_triangles", "/Props/Sign", "MeshFilter.mesh",
       "flat.json: triangles: expected three indices per triangle and at least one, got 0"},
      {"bad_inline_no_triangles", "/Patch", "MeshFilter.mesh",
       "a mesh needs \"vertices\" and \"triangles\""},
      {"bad_material_cube", "/Ball", "Renderer.materials",
       "textures._Cube: no render texture \"nowhere\""},
      {"bad_cube_size", "/Probe", "Camera.targetTexture", "size: a cube face needs 1 to 16384"},
      {"bad_flat_size", "/Cam", "Camera.targetTexture", "width: expected 1 to 16384 pixels"},
      {"bad_color_three", "/Sun", "Light.color", "four numbers [r, g, b, a], got 3"},
      {"bad_material_name", "/Box", "Renderer.material", "no material \"marble\""},
      {"bad_ambient", "", "render.ambientLight", "four numbers"},
      {"bad_render_key", "", "render.fog", "unknown render setting"},
      {"bad_clear_mode", "/Cam", "Camera.clearFlags", "\"solidColor\""},
      {"bad_layer", "/Cam", "Camera.cullingMask", "[1]: expected a layer number from 0 to 31"},
      {"bad_clip", "/Hero", "Animation.clips", "[1]: name: every clip needs a name"},
  };
  for (const Case& c : cases) {
    // Adds the scene's name to each failure in the loop, which would otherwise not say which row
    // it came from.
    SCOPED_TRACE(c.scene);
    // A new rig for each row, so that nothing left by one refused scene can affect the next.
    testcommon::GameRig rig = renderRig();
    const auto errors = refusal(rig.engine(), c.scene);
    // Guards the call to front() below, which is undefined on an empty list. A failure here ends
    // the whole test, so the remaining rows are not run.
    ASSERT_FALSE(errors.empty());
    // Only the first error is compared; a scene may report more.
    const engine::LoadError& err = errors.front();
    // The error names the scene file even when the fault lies in a file it uses: for
    // bad_mesh_no_triangles, flat.json appears only in the message.
    EXPECT_NE(err.file.find(std::string(c.scene) + ".json"), std::string::npos) << err.text();
    EXPECT_EQ(err.objectPath, c.path) << err.text();
    EXPECT_EQ(err.field, c.field) << err.text();
    EXPECT_NE(err.message.find(c.says), std::string::npos) << err.text();
    // The rig's own check of the scene must report a problem as well, not just the load above.
    EXPECT_FALSE(rig.loadProblems(c.scene).empty());
  }
}

}  // namespace
}  // namespace rendertest
