// Textures on materials: "_MainTex" with its offset and scale, uploads only when a texture
// changed, and a camera's render texture shown on another object.

#include <gtest/gtest.h>

#include "gl/support/gl_rig.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace gltest {
namespace {

using engine::Vec2;

// The material on /Picture, the object that /Eye looks at. Tests change it in place, and the next
// render of /Eye shows the change.
engine::Material& pictureMaterial(GlRig& rig) {
  return *rig.on<engine::Renderer>("/Picture").sharedMaterial();
}

TEST(MainTexture, AnOffsetMovesTheTextureByThatShareOfItsSize) {
  // The picture fills the 16 x 16 view; the texture repeats, so an offset of half its width
  // shows the picture moved round by 8 pixels.
  struct Case {
    Vec2 offset;
    // The expected shift in pixels: the offset times 16, with whole turns dropped. An offset of
    // 1.5 is 24 pixels, which looks the same as 8.
    int dx, dy;
  };
  const Case cases[] = {{{0.5f, 0}, 8, 0},
                        {{0, 0.5f}, 0, 8},
                        {{-0.25f, 0}, -4, 0},
                        {{0.25f, 0.75f}, 4, 12},
                        {{1.5f, 0}, 8, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset (" << c.offset.x << ", " << c.offset.y << ")");
    // The scene is loaded anew for each case, so the plain picture is never taken with an earlier
    // case's offset.
    GlRig rig("textured");
    SKIP_WITHOUT_GL();
    const Picture plain = rig.render("/Eye");
    pictureMaterial(rig).setTextureOffset("_MainTex", c.offset);
    const Picture moved = rig.render("/Eye");
    // Each moved pixel must equal the plain one dx, dy further on. Adding 16 before the remainder
    // keeps it from going negative: x = 0 with dx = -4 gives 12.
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        ASSERT_TRUE(near(moved.at(x, y), plain.at((x + c.dx + 16) % 16, (y + c.dy + 16) % 16), 1))
            << "pixel (" << x << ", " << y << ")";
  }
}

TEST(MainTexture, TheTextureShowsRightWayUpAndAScaleRepeatsIt) {
  GlRig rig("textured");
  SKIP_WITHOUT_GL();
  // tiles.png: texel (x, y) from the top-left is (40 + 60x, 40 + 60y, 200 - 40x); the file's
  // top row is the texture's top row.
  const auto texel = [](int x, int yFromTop) {
    // The largest index, 3, gives 220, 220 and 80, so the values fit in a byte.
    return engine::Color32{static_cast<std::uint8_t>(40 + 60 * x),
                           static_cast<std::uint8_t>(40 + 60 * yFromTop),
                           static_cast<std::uint8_t>(200 - 40 * x), 255};
  };
  const Picture p = rig.render("/Eye");
  // Each texel covers 4 x 4 pixels; filtering mixes an eighth of the next one in.
  EXPECT_TRUE(near(p.at(2, 13), texel(0, 0), 10)) << "top-left";
  // Neighbouring texels differ by at most 60 in a channel, and an eighth of that is 7.5, hence the
  // tolerance of 10.
  EXPECT_TRUE(near(p.at(13, 2), texel(3, 3), 10)) << "bottom-right";
  // At scale 2 the texture fits twice each way into the 16 pixels, so the picture repeats every 8.
  pictureMaterial(rig).setTextureScale("_MainTex", Vec2(2, 2));
  const Picture twice = rig.render("/Eye");
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      ASSERT_TRUE(near(twice.at(x, y), twice.at(x + 8, y), 1)) << x << ", " << y;
      ASSERT_TRUE(near(twice.at(x, y), twice.at(x, y + 8), 1)) << x << ", " << y;
    }
  // A texel is now only 2 pixels wide, so more of its neighbours mixes in. The tolerance of 40
  // allows for that and still stays below the step of 60 between texels.
  EXPECT_TRUE(near(twice.at(1, 6), texel(0, 0), 40)) << "each copy is the whole texture";
}

TEST(MainTexture, ATextureUploadsOnlyWhenItChanged) {
  GlRig rig("textured");
  SKIP_WITHOUT_GL();
  engine::Texture& tiles = *pictureMaterial(rig).mainTexture();
  rig.render("/Eye");
  // The first render has to send the texture, so counting starts after it and the checks below
  // look only at the difference.
  const auto first = engine::graphics().drawStats().textureUploads;
  rig.render("/Eye");
  rig.render("/Eye");
  EXPECT_EQ(engine::graphics().drawStats().textureUploads, first) << "unchanged: not sent again";
  // Writes straight into the texture's pixels, which alone does not mark it as changed.
  for (engine::Color32& texel : tiles.pixels32()) texel = {255, 255, 255, 255};
  rig.render("/Eye");
  EXPECT_EQ(engine::graphics().drawStats().textureUploads, first)
      << "written pixels wait for apply";
  tiles.apply();
  const Picture p = rig.render("/Eye");
  EXPECT_EQ(engine::graphics().drawStats().textureUploads, first + 1);
  EXPECT_TRUE(near(p.at(5, 9), bytes(1, 1, 1)));
}

TEST(MainTexture, AMeshUploadsOnlyWhenItChanged) {
  GlRig rig("textured");
  SKIP_WITHOUT_GL();
  rig.render("/Eye");
  const auto first = engine::graphics().drawStats().meshUploads;
  rig.render("/Eye");
  EXPECT_EQ(engine::graphics().drawStats().meshUploads, first);
  // Asking for mesh() gives this object a copy of its own, where sharedMesh would be the one it
  // shares.
  engine::Mesh& own = *rig.on<engine::MeshFilter>("/Picture").mesh();
  std::vector<engine::Vec3> v = own.vertices();
  for (engine::Vec3& p : v) p.x *= 0.5f;
  // vertices() was copied into v, so the edit reaches the mesh only through this call. The halved
  // quad no longer reaches column 1, and the black background shows there.
  own.setVertices(v);
  const Picture p = rig.render("/Eye");
  EXPECT_EQ(engine::graphics().drawStats().meshUploads, first + 1) << "the own copy, once";
  EXPECT_TRUE(near(p.at(1, 8), bytes(0, 0, 0))) << "the narrower own mesh is drawn";
}

TEST(MainTexture, ADestroyedTextureDrawsAsWhite) {
  GlRig rig("textured");
  SKIP_WITHOUT_GL();
  // The material still refers to the texture after it is destroyed, and drawing has to cope with
  // that.
  engine::graphics().assets().destroy(pictureMaterial(rig).mainTexture());
  const Picture p = rig.render("/Eye");
  EXPECT_TRUE(near(p.at(3, 3), bytes(1, 1, 1)));
}

TEST(MainTexture, ACamerasRenderTextureShowsOnAnotherObject) {
  GlRig rig("textured");
  SKIP_WITHOUT_GL();
  engine::RenderTexture& rt32 = rig.renderTexture("rt32");
  engine::GameObject& mirror = rig.create("Monitor");
  auto& cam = mirror.addComponent<engine::Camera>();
  // Disabled, so the camera draws only when render() is called below.
  cam.setEnabled(false);
  cam.targetTexture = engine::RenderTextureRef(rt32.id());
  cam.clearFlags = engine::CameraClearFlags::SolidColor;
  cam.backgroundColor = engine::Color(1, 0.5f, 0, 1);
  // With no layer drawn, the target holds nothing but the background colour. Every texel is then
  // the same, and the check does not depend on how the texture is mapped.
  cam.cullingMask = engine::LayerMask::nothing();
  // The target must be filled before /Eye draws the picture that shows it.
  cam.render();
  pictureMaterial(rig).setTexture("_MainTex", engine::RenderTextureRef(rt32.id()));
  const Picture p = rig.render("/Eye");
  EXPECT_TRUE(near(p.at(8, 8), bytes(1, 0.5f, 0)));
}

TEST(MainTexture, ARenderTextureNeverDrawnReadsAsTransparentBlackAndTheViewGoesOn) {
  GlRig rig("textured");
  SKIP_WITHOUT_GL();
  // Its GPU copy is made in the middle of the pass; what is drawn after it must still land in
  // the camera's own target.
  pictureMaterial(rig).setTexture("_MainTex",
                                  engine::RenderTextureRef(rig.renderTexture("rt32").id()));
  // Slightly in front of the picture and up to the right, so pixel (12, 12) shows the sticker
  // while (3, 3) still shows the picture.
  engine::GameObject& sticker = rig.create("Sticker", engine::Vec3(0.5f, 0.5f, -0.1f));
  sticker.transform().setLocalScale(engine::Vec3(0.5f));
  sticker.addComponent<engine::MeshFilter>().sharedMesh =
      rig.on<engine::MeshFilter>("/Picture").sharedMesh;
  // The transparent kind is drawn after the opaque picture, and so after the render texture's GPU
  // copy is made. With alpha 1 its green covers what lies behind.
  auto glass = std::make_unique<engine::Material>(engine::ShaderKind::Transparent);
  glass->setColor(engine::Color(0, 1, 0, 1));
  sticker.addComponent<engine::Renderer>().setSharedMaterial(
      engine::graphics().assets().add(std::move(glass)));
  const Picture p = rig.render("/Eye");
  EXPECT_TRUE(near(p.at(3, 3), bytes(0, 0, 0)));
  EXPECT_TRUE(near(p.at(12, 12), bytes(0, 1, 0)));
}

}  // namespace
}  // namespace gltest
