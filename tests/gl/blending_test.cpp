// Transparent materials: blended over what is behind, after the opaque ones of their queue,
// ordered by render queue, then far to near.

#include <gtest/gtest.h>

#include "gl/support/gl_rig.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace gltest {
namespace {

TEST(Blending, ATransparentQuadBlendsOverAnOpaqueOneInRenderQueueOrder) {
  // Red opaque wall at the back; green (alpha 0.5) near; blue (alpha 0.5, through "_TintColor")
  // between them.
  struct Case {
    const char* what;
    bool glass;
    int wall, nearQueue, farQueue;
    engine::Color expected;
  };
  const Case cases[] = {
      {"only the wall", false, 2000, 3000, 3000, {1, 0, 0, 1}},
      {"one queue: far to near", true, 2000, 3000, 3000, {0.25f, 0.5f, 0.25f, 1}},
      {"the near one's lower queue draws it first",
       true,
       2000,
       3000,
       3001,
       {0.25f, 0.25f, 0.5f, 1}},
      {"an opaque queue above the glass draws over it", true, 3500, 3000, 3000, {1, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GlRig rig("blend");
    SKIP_WITHOUT_GL();
    rig.on<engine::Renderer>("/Wall").sharedMaterial()->setRenderQueue(c.wall);
    rig.on<engine::Renderer>("/Near").sharedMaterial()->setRenderQueue(c.nearQueue);
    rig.on<engine::Renderer>("/Far").sharedMaterial()->setRenderQueue(c.farQueue);
    rig.object("/Near").setActive(c.glass);
    rig.object("/Far").setActive(c.glass);
    const Picture p = rig.render("/Eye");
    const engine::Color32 e = engine::toColor32(c.expected);
    EXPECT_TRUE(near(p.at(8, 8), {e.r, e.g, e.b, p.at(8, 8).a}));
    EXPECT_TRUE(near(p.at(0, 15), {e.r, e.g, e.b, p.at(0, 15).a}));
  }
}

TEST(Blending, TheTargetsAlphaCoversWhatWasBlendedOverIt) {
  GlRig rig("blend");
  SKIP_WITHOUT_GL();
  rig.object("/Wall").setActive(false);
  rig.object("/Far").setActive(false);
  rig.camera("/Eye").backgroundColor = engine::Color(0, 0, 0, 0);
  EXPECT_TRUE(near(rig.render("/Eye").at(8, 8), bytes(0, 0.5f, 0, 0.5f)));
}

}  // namespace
}  // namespace gltest
