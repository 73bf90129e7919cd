// Materials: shared ones edited in place, a renderer's own copy, properties, content names.

#include <gtest/gtest.h>

#include "platform/core/object_copy.h"
#include "platform/render/graphics.h"
#include "platform/render/install.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "render/support/render_rig.h"

namespace rendertest {
namespace {

using engine::Color;
using engine::Engine;
using engine::Material;
using engine::MaterialRef;
using engine::Renderer;
using engine::ShaderKind;

// The asset store owns the materials made here, and the tests hold handles to them. A handle does
// not keep its material alive: it tests false once the material is gone.
class Materials : public ::testing::Test {
 protected:
  Materials() { engine::installRender(e_); }
  Renderer& renderer(const std::string& name, MaterialRef m) {
    Renderer& r = e_.world().createObject(name).addComponent<Renderer>();
    // Fills slot 0 only; the renderer has no copy of its own until material() or materials() is
    // called.
    r.setSharedMaterial(m);
    return r;
  }
  MaterialRef made(ShaderKind shader = ShaderKind::Lit) {
    return engine::graphics().assets().add(std::make_unique<Material>(shader));
  }
  Engine e_;
};

TEST_F(Materials, ASharedMaterialTintedOnceChangesEveryRendererThatUsesIt) {
  const MaterialRef cloud = made(ShaderKind::Transparent);
  Renderer& a = renderer("a", cloud);
  Renderer& b = renderer("b", cloud);
  Renderer& c = renderer("c", cloud);
  // The edit goes through one renderer's shared slot and makes no copy, so all three still draw
  // the very same material.
  a.sharedMaterial()->setColor("_TintColor", Color(0.83f, 0.83f, 0.83f, 0.25f));
  for (Renderer* r : {&a, &b, &c}) {
    EXPECT_EQ(r->drawnMaterial()->getColor("_TintColor"), Color(0.83f, 0.83f, 0.83f, 0.25f));
    EXPECT_EQ(r->drawnMaterial(), cloud);
  }
}

TEST_F(Materials, AnOwnCopyDivergesOnFirstAccessAndNeverReachesBack) {
  const MaterialRef shared = made();
  shared->setColor(Color(0.5f, 0.5f, 0.5f, 1));
  Renderer& painted = renderer("painted", shared);
  Renderer& other = renderer("other", shared);
  // ownMaterial() only reports a copy, whereas material() makes one on its first call. Using
  // material() for this check would create what it is meant to find missing.
  EXPECT_FALSE(painted.ownMaterial());

  const MaterialRef own = painted.material();
  ASSERT_TRUE(own);
  EXPECT_NE(own, shared);
  EXPECT_EQ(painted.material(), own) << "the copy is made once";
  EXPECT_EQ(own->color(), Color(0.5f, 0.5f, 0.5f, 1)) << "a copy starts as the shared one";
  EXPECT_EQ(own->name(), shared->name() + " (own)");

  // From here the two materials differ, and edits are tried in both directions: first the copy,
  // then the shared one.
  own->setColor(Color(1, 0, 0, 1));
  EXPECT_EQ(shared->color(), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(other.drawnMaterial()->color(), Color(0.5f, 0.5f, 0.5f, 1));
  // Once a renderer has its own copy, that is what it draws in place of the shared one.
  EXPECT_EQ(painted.drawnMaterial()->color(), Color(1, 0, 0, 1));

  shared->setColor(Color(0, 0, 1, 1));
  EXPECT_EQ(own->color(), Color(1, 0, 0, 1)) << "later shared changes do not reach the copy";
  EXPECT_EQ(painted.sharedMaterial(), shared) << "the shared slot still names the shared one";
}

TEST_F(Materials, OwnCopiesGoWithTheirRendererAndWithANewSharedMaterial) {
  Renderer& r = renderer("r", made());
  const MaterialRef first = r.material();
  // The own copy was made from the old shared material, so it is destroyed here instead of hiding
  // the new one.
  r.setSharedMaterial(made());
  EXPECT_FALSE(first) << "a new shared material drops the old own copy";
  const MaterialRef second = r.material();
  // The renderer goes with its object, so r must not be used after this line.
  e_.world().destroyImmediate(r.gameObject());
  EXPECT_FALSE(second);
}

TEST_F(Materials, ACopiedObjectSharesTheSharedMaterialAndGetsItsOwnCopyOfTheOwnOne) {
  const MaterialRef shared = made();
  Renderer& plain = renderer("plain", shared);
  Renderer& painted = renderer("painted", shared);
  // material() gives painted its own copy before the colour is set, so plain, which uses the same
  // shared material, is not tinted.
  painted.material()->setColor(Color(1, 0, 0, 1));
  auto* plainCopy = engine::copyObject(plain.gameObject()).getComponent<Renderer>();
  auto* paintedCopy = engine::copyObject(painted.gameObject()).getComponent<Renderer>();
  ASSERT_TRUE(plainCopy && paintedCopy);
  EXPECT_EQ(plainCopy->sharedMaterial(), shared);
  EXPECT_FALSE(plainCopy->ownMaterial());
  EXPECT_EQ(paintedCopy->sharedMaterial(), shared);
  ASSERT_TRUE(paintedCopy->ownMaterial());
  // Two renderers holding one own copy would lose it together when either is destroyed, as the end
  // of this test would show.
  EXPECT_NE(paintedCopy->ownMaterial(), painted.ownMaterial());
  EXPECT_EQ(paintedCopy->drawnMaterial()->color(), Color(1, 0, 0, 1));
  e_.world().destroyImmediate(painted.gameObject());
  EXPECT_EQ(paintedCopy->drawnMaterial()->color(), Color(1, 0, 0, 1)) << "it outlives the original";
}

TEST_F(Materials, EveryOwnMaterialOfASlotList) {
  Renderer& r = renderer("r", made());
  // Setting slot 2 of a renderer with one slot grows the list to three and leaves slot 1 empty.
  r.setSharedMaterial(made(ShaderKind::Unlit), 2);
  ASSERT_EQ(r.materialCount(), 3u);
  const auto own = r.materials();
  ASSERT_EQ(own.size(), 3u);
  EXPECT_EQ(own[0]->shader(), ShaderKind::Lit);
  EXPECT_EQ(own[1]->shader(), ShaderKind::Lit) << "an empty slot gets a lit default";
  EXPECT_EQ(own[2]->shader(), ShaderKind::Unlit);
  // After materials() every slot draws its own copy, including slot 1, which had no shared
  // material to copy.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(r.drawnMaterial(i), own[i]);
}

TEST_F(Materials, ADestroyedTextureReadThroughAMaterialIsUnset) {
  auto& assets = engine::graphics().assets();
  const engine::TextureRef tex = assets.add(std::make_unique<engine::Texture>(4, 4));
  const MaterialRef m = made();
  m->setTexture("_MainTex", tex);
  m->setTextureOffset("_MainTex", engine::Vec2(0.5f, 0));
  ASSERT_EQ(m->mainTexture().get(), tex.get());
  // The material still holds its handle to the texture, but reading through it now gives nothing.
  EXPECT_TRUE(assets.destroy(tex));
  EXPECT_FALSE(m->mainTexture());
  EXPECT_EQ(m->mainTexture().get(), nullptr);
  // Using the unset handle throws an exception rather than reading freed memory.
  EXPECT_THROW(m->mainTexture()->width(), engine::NullReference);
  EXPECT_EQ(m->getTextureOffset("_MainTex"), engine::Vec2(0.5f, 0)) << "the property stays";
  // The freed slot, reused by a new texture, is not reached through the old handle.
  const engine::TextureRef next = assets.add(std::make_unique<engine::Texture>(2, 2));
  // Shows that the slot really was reused; without this the next check could pass merely because
  // the slot was empty.
  EXPECT_EQ(next.id().index, tex.id().index);
  EXPECT_FALSE(m->mainTexture());
  EXPECT_FALSE(assets.destroy(tex)) << "destroying twice is harmless";
}

TEST_F(Materials, PropertiesAndQueues) {
  // Lives on the stack outside the asset store, since plain properties need no engine.
  Material m(ShaderKind::Lit);
  EXPECT_EQ(m.color(), Color(1, 1, 1, 1));
  EXPECT_EQ(m.getColor("_TintColor"), Color(0, 0, 0, 0)) << "a missing colour is clear";
  EXPECT_FALSE(m.hasColor("_TintColor"));
  // The version has to grow with a change; the test asks only for a higher number, not for a step
  // of one.
  const auto v0 = m.version();
  m.setColor("_TintColor", Color(1, 1, 1, 0.5f));
  EXPECT_GT(m.version(), v0);
  EXPECT_TRUE(m.hasColor("_TintColor"));
  // A texture property that was never set reads as scale 1 and offset 0, which leaves the texture
  // coordinates as they are.
  EXPECT_EQ(m.getTextureScale("_MainTex"), engine::Vec2(1, 1));
  EXPECT_EQ(m.getTextureOffset("_MainTex"), engine::Vec2(0, 0));
  m.setTextureScale("_MainTex", engine::Vec2(0.25f, 0.25f));
  EXPECT_EQ(m.getTextureScale("_MainTex"), engine::Vec2(0.25f, 0.25f));
  EXPECT_FALSE(m.mainTexture());

  EXPECT_EQ(m.renderQueue(), engine::kOpaqueQueue);
  m.setShader(ShaderKind::Transparent);
  EXPECT_EQ(m.renderQueue(), engine::kTransparentQueue) << "a default queue follows the shader";
  m.setRenderQueue(2500);
  m.setShader(ShaderKind::Unlit);
  EXPECT_EQ(m.renderQueue(), 2500) << "a queue that was set stays";
  // -1 takes back the set queue, and the default follows the current shader again, which by now is
  // Unlit and so opaque.
  m.setRenderQueue(-1);
  EXPECT_EQ(m.renderQueue(), engine::kOpaqueQueue);
}

TEST(ContentMaterials, ANameIsOneSharedMaterialReadFromTheMaterialsFolder) {
  // The values expected below are those of the rig's content, so cloud and ground cannot be edited
  // there without changing this test.
  testcommon::GameRig rig = renderRig();
  auto& assets = engine::graphics().assets();
  std::string err;
  const MaterialRef a = assets.material("cloud", err);
  const MaterialRef b = assets.material("cloud", err);
  ASSERT_TRUE(a) << err;
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->shader(), ShaderKind::Transparent);
  EXPECT_EQ(a->renderQueue(), engine::kTransparentQueue);
  EXPECT_EQ(a->getColor("_TintColor"), Color(0.5f, 0.5f, 0.5f, 0.25f));
  ASSERT_TRUE(a->mainTexture());
  EXPECT_EQ(a->mainTexture()->name(), "checker");
  EXPECT_EQ(a->getTextureScale("_MainTex"), engine::Vec2(2, 2));
  const MaterialRef ground = assets.material("ground", err);
  ASSERT_TRUE(ground) << err;
  EXPECT_EQ(ground->renderQueue(), 1990);
  // A cube property holds either a render texture or a plain one, and the getter for the other
  // kind gives an unset handle.
  EXPECT_TRUE(ground->getRenderTexture("_Cube"));
  EXPECT_FALSE(ground->getTexture("_Cube"));

  // Destroyed by code, a content material is read again on its next use.
  assets.destroy(a);
  const MaterialRef again = assets.material("cloud", err);
  ASSERT_TRUE(again);
  // The old handle stays dead, so code that destroys a content material has to ask for it again by
  // name.
  EXPECT_NE(again, a);

  EXPECT_FALSE(assets.material("marble", err)) << "the folder exists: unknown names are refused";
  EXPECT_NE(err.find("no material \"marble\""), std::string::npos) << err;
}

TEST(ContentMaterials, ContentWithoutAMaterialsFolderTakesAnyNameAsALitWhiteMaterial) {
  // This engine is set up without the rig's content, so there is no materials folder to check a
  // name against.
  Engine e;
  engine::installRender(e);
  std::string err;
  const MaterialRef concrete = engine::graphics().assets().material("concrete", err);
  ASSERT_TRUE(concrete) << err;
  EXPECT_EQ(concrete->name(), "concrete");
  EXPECT_EQ(concrete->shader(), ShaderKind::Lit);
  EXPECT_EQ(concrete->color(), Color(1, 1, 1, 1));
  // A made-up material is also kept under its name, so later uses share it.
  EXPECT_EQ(engine::graphics().assets().material("concrete", err), concrete);
  EXPECT_TRUE(e.log().lines().empty()) << "old scenes load as they did, without a word";
}

}  // namespace
}  // namespace rendertest
