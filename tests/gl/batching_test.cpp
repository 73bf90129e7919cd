// Many alike objects draw as one instanced draw: one mesh and one kind of material, whatever
// their colours; particles draw as quads turned to the view.

#include <gtest/gtest.h>

#include "gl/support/gl_rig.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"

namespace gltest {
namespace {

TEST(Batching, AThousandQuadsOfOneMaterialDrawInOneCallEvenWithTheirOwnColours) {
  GlRig rig("sixteen");
  SKIP_WITHOUT_GL();
  engine::GameObject& model = rig.object("/cloud_00");
  std::vector<engine::GameObject*> quads;
  for (int i = 0; i < 1000; ++i) {
    engine::GameObject& q = rig.create("q");
    q.transform().setPosition(engine::Vec3((i % 40) * 0.05f - 1, (i / 40) * 0.08f - 1, 0.1f));
    q.transform().setLocalScale(engine::Vec3(0.1f));
    q.addComponent<engine::MeshFilter>().sharedMesh =
        model.getComponent<engine::MeshFilter>()->sharedMesh;
    q.addComponent<engine::Renderer>().setSharedMaterial(
        model.getComponent<engine::Renderer>()->sharedMaterial());
    quads.push_back(&q);
  }
  const auto before = engine::graphics().drawStats();
  rig.camera("/CloudCam").render();
  auto after = engine::graphics().drawStats();
  EXPECT_EQ(after.drawCalls - before.drawCalls, 1u);
  EXPECT_GE(after.instances - before.instances, 1000u);

  // Own copies with their own tints still share the draw.
  for (int i = 0; i < 1000; i += 3)
    quads[i]->getComponent<engine::Renderer>()->material()->setColor(engine::Color(1, 0, 0, 0.5f));
  rig.camera("/CloudCam").render();
  const auto tinted = engine::graphics().drawStats();
  EXPECT_EQ(tinted.drawCalls - after.drawCalls, 1u);
  // Another mesh is another draw.
  std::string err;
  quads[500]->getComponent<engine::MeshFilter>()->sharedMesh =
      engine::graphics().assets().mesh("box", err);
  rig.camera("/CloudCam").render();
  EXPECT_GE(engine::graphics().drawStats().drawCalls - tinted.drawCalls, 2u);
}

TEST(Batching, ParticlesDrawAsQuadsTurnedToTheView) {
  GlRig rig("quad");
  SKIP_WITHOUT_GL();
  rig.object("/Quad").setActive(false);
  engine::GameObject& puff = rig.create("Puff", engine::Vec3(0, 0, 1));
  auto& ps = puff.addComponent<engine::ParticleSystem>();
  ps.startSpeed = 0;
  ps.startSize = 1;
  ps.emitting = false;
  puff.addComponent<engine::Renderer>().setSharedMaterial(
      rig.on<engine::Renderer>("/Quad").sharedMaterial());
  EXPECT_TRUE(near(rig.render("/Eye").at(8, 8), {0, 0, 0, 255})) << "no particle yet";
  ps.emit(1);
  // 2 m away, 1 m wide: the middle 4 x 4 pixels; the eye turned a little still sees it square.
  rig.object("/Eye").transform().setEulerAngles(engine::Vec3(0, 0, 30));
  const Picture p = rig.render("/Eye");
  EXPECT_TRUE(near(p.at(8, 8), bytes(0.2f, 0.6f, 1)));
  EXPECT_TRUE(near(p.at(2, 8), {0, 0, 0, 255}));
}

}  // namespace
}  // namespace gltest
