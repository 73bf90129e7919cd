// The particle cloud styles and their screen controls: the selection buttons, hiding the styles
// not selected, and the density and darkness sliders applied to every style.

#include <string>

#include <gtest/gtest.h>

#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/gui.h"
#include "sceneeffects/sky/transparency.h"
#include "sceneeffects/sky/visibility.h"
#include "sky/support/sky_scene.h"

namespace skytest {
namespace {

using engine::Color;
using sceneeffects::transparency;
using sceneeffects::visibility;

std::string style(int n) {
  return "/cloud" + std::to_string(n);
}

engine::Renderer& rendererOf(testcommon::GameRig& rig, const std::string& path) {
  return rig.on<engine::Renderer>(path);
}

engine::gui::GuiModule& controls() {
  return *engine::gui::controlPass();
}

// Finds the first drawn control with this kind and exact text, or null. The loop is bounded by
// drawnCount(), not by the list's size. The pointer leads into the GUI's own list, so read it
// before running more frames.
const engine::gui::DrawnControl* drawn(const std::string& text, engine::gui::ControlKind kind) {
  const auto& all = controls().drawn();
  for (std::size_t i = 0; i < controls().drawnCount(); ++i)
    if (all[i].kind == kind && all[i].text == text) return &all[i];
  return nullptr;
}

// Counts the buttons in one column. Exact comparison works because the positions are whole
// multiples of 30, which a float holds exactly; 90 is the column of style 3.
int buttonsAt(float x) {
  int n = 0;
  const auto& all = controls().drawn();
  for (std::size_t i = 0; i < controls().drawnCount(); ++i)
    if (all[i].kind == engine::gui::ControlKind::Button && all[i].rect.x == x) ++n;
  return n;
}

// The act fields hold the button labels: "x" marks the selected style, and the others carry their
// number. Style 5 is selected from the start.
TEST(CloudStyles, OnTheFirstFrameEveryStyleButTheFifthHides) {
  testcommon::GameRig rig = skyRig("cloud_styles");
  rig.frames(1);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(rendererOf(rig, style(n)).enabled(), n == 5) << n;
  EXPECT_EQ(visibility::shared().act5, "x");
  EXPECT_EQ(rig.problems(), 0);

  // Style 5 keeps what the scene gave it, off included.
  testcommon::GameRig off = skyRig("cloud_styles");
  // Switched off before the first frame and still off after three: being selected only spares a
  // style from hiding, it does not switch its renderer on.
  rendererOf(off, style(5)).setEnabled(false);
  off.frames(3);
  EXPECT_FALSE(rendererOf(off, style(5)).enabled());
}

TEST(CloudStyles, EachStyleDrawsItsButtonAndAPressSelectsIt) {
  testcommon::GameRig rig = skyRig("cloud_styles");
  rig.frames(1);
  for (int n = 1; n <= 6; ++n) {
    // The selected style's button has to be looked up by "x". For n = 3 the label is "3" and the
    // button stands at x = 90.
    const std::string label = n == 5 ? "x" : std::to_string(n);
    const auto* b = drawn(label, engine::gui::ControlKind::Button);
    ASSERT_NE(b, nullptr) << n;
    EXPECT_EQ(b->rect.x, 30.0f * n);
    EXPECT_EQ(b->rect.y, 30);
    EXPECT_EQ(b->rect.width, 20);
    EXPECT_EQ(b->rect.height, 20);
  }
  // The press is named by label and takes effect in the following frame. There it shows style 3,
  // but style 5 stays visible until the frame after, so for one frame both are on. Hence the
  // checks between the two single frames.
  controls().pressButton("3");
  rig.frames(1);
  EXPECT_TRUE(rendererOf(rig, style(3)).enabled()) << "shown at once";
  EXPECT_TRUE(rendererOf(rig, style(5)).enabled()) << "hides on the next frame";
  const visibility::ClassFields& acts = visibility::shared();
  EXPECT_EQ(acts.act3, "x");
  EXPECT_EQ(acts.act5, "5");
  // These are strings, so + joins them: the four unselected labels are checked in one comparison.
  EXPECT_EQ(acts.act1 + acts.act2 + acts.act4 + acts.act6, "1246");
  rig.frames(1);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(rendererOf(rig, style(n)).enabled(), n == 3) << n;
  EXPECT_EQ(rig.problems(), 0);
}

// The renderer is switched off by hand first, so only the press can bring it back. The selection
// itself must not toggle off.
TEST(CloudStyles, PressingTheSelectedStyleShowsItAgainAndKeepsTheSelection) {
  testcommon::GameRig rig = skyRig("cloud_styles");
  rig.frames(1);
  rendererOf(rig, style(5)).setEnabled(false);
  controls().pressButton("x");
  rig.frames(2);
  EXPECT_TRUE(rendererOf(rig, style(5)).enabled());
  EXPECT_EQ(visibility::shared().act5, "x");
  EXPECT_EQ(visibility::shared().act3, "3");
}

// The rate is shared by all styles and holds the value of the emitter that started last, 30 from
// cloud6. Density scales that one, not each style's own: 30 * 1.5 = 45 even for cloud1, which
// began at 12. At density 1 no rate is written.
TEST(CloudStyles, DensityGivesEveryStyleTheSameRateFromTheLastStartedEmitter) {
  testcommon::GameRig rig = skyRig("cloud_styles");
  rig.frames(1);
  EXPECT_EQ(visibility::shared().rate, 30) << "cloud6 starts last";
  EXPECT_EQ(rig.on<engine::ParticleSystem>(style(1)).emissionRate, 12) << "density 1: untouched";
  controls().moveSlider("Clouds Density:", 1.5f);
  rig.frames(2);
  EXPECT_EQ(transparency::shared().density, 1.5f);
  for (int n = 1; n <= 6; ++n) {
    EXPECT_FLOAT_EQ(rig.on<engine::ParticleSystem>(style(n)).emissionRate, 45) << n;
    EXPECT_FLOAT_EQ(rig.on<visibility>(style(n)).tr, 1.5f);
  }
  // One line per style, so no style logs the same change twice within these frames.
  EXPECT_EQ(rig.logCount("1.5"), 6);
  controls().moveSlider("Clouds Density:", 3);
  rig.frames(2);
  EXPECT_EQ(transparency::shared().density, 1.5f) << "the slider stops at its end";
}

// Each colour channel becomes 1 minus the darkness, here 1 - 0.4 = 0.6, while alpha comes from the
// shared material. The tint goes to a material of the renderer's own, so other users of the shared
// one keep their colour.
TEST(CloudStyles, DarknessTintsEachStylesOwnMaterialAndKeepsItsAlpha) {
  testcommon::GameRig rig = skyRig("cloud_styles");
  rig.frames(1);
  controls().moveSlider("Clouds Darkness:", 0.4f);
  rig.frames(2);
  for (int n = 1; n <= 6; ++n) {
    engine::Renderer& r = rendererOf(rig, style(n));
    ASSERT_TRUE(r.ownMaterial()) << n;
    const float alpha = r.sharedMaterial()->getColor("_TintColor").w;
    const Color tint = r.ownMaterial()->getColor("_TintColor");
    EXPECT_NEAR(tint.x, 0.6f, 1e-6) << n;
    EXPECT_NEAR(tint.y, 0.6f, 1e-6) << n;
    EXPECT_NEAR(tint.z, 0.6f, 1e-6) << n;
    EXPECT_EQ(tint.w, alpha) << n;
    EXPECT_NE(r.sharedMaterial()->getColor("_TintColor").x, tint.x) << "the shared one stays";
  }
  EXPECT_EQ(rig.logCount("1", engine::LogLevel::Info), 6) << "the darkness branch logs tr";
  // Back at zero the channels are 1 - 0 = 1 exactly, so plain equality holds. The own material
  // stays in use.
  controls().moveSlider("Clouds Darkness:", 0);
  rig.frames(2);
  for (int n = 1; n <= 6; ++n) {
    engine::Renderer& r = rendererOf(rig, style(n));
    const Color tint = r.ownMaterial()->getColor("_TintColor");
    EXPECT_EQ(tint, Color(1, 1, 1, r.sharedMaterial()->getColor("_TintColor").w)) << n;
  }
}

TEST(CloudStyles, TheSlidersAndLabelsStandWhereTheyAreDrawn) {
  testcommon::GameRig rig = skyRig("cloud_styles");
  rig.frames(1);
  const auto* density = drawn("Clouds Density:", engine::gui::ControlKind::Slider);
  const auto* darkness = drawn("Clouds Darkness:", engine::gui::ControlKind::Slider);
  ASSERT_NE(density, nullptr);
  ASSERT_NE(darkness, nullptr);
  EXPECT_EQ(density->rect.x, 300);
  EXPECT_EQ(density->rect.y, 45);
  EXPECT_EQ(density->rect.width, 130);
  EXPECT_EQ(density->value, 1);
  EXPECT_EQ(darkness->rect.x, 600);
  EXPECT_EQ(darkness->value, 0);
  // The label is found by its whole text, so a change of wording has to be made here too.
  const auto* note = drawn(
      "It takes time to reduce cloudes density (old particle have to die). Due to the particle "
      "based system, total number of unique clouds is unlimited",
      engine::gui::ControlKind::Label);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->rect.x, 760);
  EXPECT_EQ(note->rect.height, 80);
}

// The scene adds a second cloud3 and a "puff" to the six styles. The second cloud3 draws a button
// of its own, making seven; puff draws none and never hides, yet its emitter still sets the shared
// rate.
TEST(CloudStyles, AnotherNameDrawsNoButtonAndASecondCloud3FollowsStyle3) {
  testcommon::GameRig rig = skyRig("cloud_styles_extra");
  rig.frames(1);
  EXPECT_EQ(buttonsAt(90), 2) << "both cloud3 objects draw at (90, 30)";
  EXPECT_EQ(controls().drawnCount(), 5u + 7u) << "three labels, two sliders, seven buttons";
  engine::GameObject* second = nullptr;
  // Both objects share the path /cloud3, which rig.object() resolves to one of them; the loop
  // picks the other by address.
  for (engine::GameObject* o : rig.world().roots())
    if (o->name() == "cloud3" && o != &rig.object("/cloud3")) second = o;
  ASSERT_NE(second, nullptr);
  auto* secondRenderer = second->getComponent<engine::Renderer>();
  EXPECT_FALSE(secondRenderer->enabled()) << "style 3 is not selected";
  EXPECT_TRUE(rendererOf(rig, "/puff").enabled()) << "never hidden";
  EXPECT_EQ(visibility::shared().rate, 18) << "puff starts last";

  controls().pressButton("3");
  rig.frames(2);
  EXPECT_TRUE(rendererOf(rig, "/cloud3").enabled()) << "the first button drawn takes the press";
  EXPECT_FALSE(secondRenderer->enabled()) << "shown only by its own button";
  // The label is shared by both cloud3 buttons, so both now read "x". Two presses are queued
  // because the first button drawn takes one and the second button gets the other.
  controls().pressButton("x");
  controls().pressButton("x");
  rig.frames(2);
  EXPECT_TRUE(secondRenderer->enabled()) << "its own button shows it";
  controls().pressButton("1");
  rig.frames(2);
  EXPECT_FALSE(secondRenderer->enabled()) << "and it hides with style 3";
  EXPECT_FALSE(rendererOf(rig, "/cloud3").enabled());
  EXPECT_TRUE(rendererOf(rig, "/puff").enabled());
  EXPECT_EQ(rig.problems(), 0);
}

// Density, darkness and selection belong to the classes, not to the objects, so new objects pick
// them up in their first frame: 30 * 0.5 = 15 for the rate and 1 - 0.2 = 0.8 for the tint.
TEST(CloudStyles, TheSlidersAndTheSelectionOutliveASceneLoad) {
  testcommon::GameRig rig = skyRig("cloud_styles");
  rig.frames(1);
  controls().moveSlider("Clouds Density:", 0.5f);
  controls().moveSlider("Clouds Darkness:", 0.2f);
  controls().pressButton("2");
  rig.frames(2);
  rig.load("cloud_styles");
  // Read before any frame runs, since applying the density brings tr up to date with it.
  EXPECT_EQ(rig.on<visibility>(style(4)).tr, 1) << "a new object starts at 1";
  rig.frames(1);
  EXPECT_EQ(transparency::shared().density, 0.5f);
  for (int n = 1; n <= 6; ++n) {
    EXPECT_FLOAT_EQ(rig.on<engine::ParticleSystem>(style(n)).emissionRate, 15) << n;
    EXPECT_NEAR(rendererOf(rig, style(n)).ownMaterial()->getColor("_TintColor").x, 0.8f, 1e-6);
    EXPECT_EQ(rendererOf(rig, style(n)).enabled(), n == 2) << n;
  }
}

// Adds a second cloud4 that has the component but no emitter. The log must name the object's path,
// and a press must still switch between the complete styles afterwards.
TEST(CloudStyles, AStyleObjectWithoutItsEmitterIsLoggedAndTheOthersRunOn) {
  testcommon::GameRig rig = skyRig("cloud_styles");
  rig.create("cloud4").addComponent<visibility>();
  rig.frames(1);
  EXPECT_TRUE(rig.logged("visibility on /cloud4: its object has no ParticleSystem"));
  controls().pressButton("3");
  rig.frames(2);
  EXPECT_TRUE(rendererOf(rig, style(3)).enabled());
  EXPECT_FALSE(rendererOf(rig, style(5)).enabled());
}

}  // namespace
}  // namespace skytest
