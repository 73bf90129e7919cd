// ObjectRenderSorting: the shared material's queue, or the direct children's, set once when the
// component is created.

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "sceneeffects/storm/ObjectRenderSorting.h"

namespace stormtest {
namespace {

class Sorting : public ::testing::Test {
 protected:
  // Loads the scene before each test body, so whatever the components do on creation has happened
  // by the first expectation, without a frame being run.
  Sorting() { rig_.load("sorting"); }
  int queue(const char* path) {
    return rig_.on<engine::Renderer>(path).sharedMaterial()->renderQueue();
  }
  testcommon::GameRig rig_{testcommon::fixture("storm")};
};

TEST_F(Sorting, TheSharedMaterialTakesTheQueueForEveryRendererThatUsesIt) {
  EXPECT_EQ(queue("/Clouds"), 3100) << "set when created, before any frame";
  // Reading a second object shows that the queue was written to the common material and not to
  // something belonging to /Clouds.
  EXPECT_EQ(queue("/Copy"), 3100) << "the same shared material";
  EXPECT_FALSE(rig_.on<engine::Renderer>("/Clouds").ownMaterial()) << "no own copy made";
}

TEST_F(Sorting, ApplyToChildrenReachesTheDirectChildrenAndLeavesTheObjectsOwnMaterial) {
  // The default queue here, beside 2450 on the child, shows that the child mode goes past the
  // object's own material.
  EXPECT_EQ(queue("/Tree"), engine::kOpaqueQueue);
  EXPECT_EQ(queue("/Tree/Leaf"), 2450);
  EXPECT_EQ(queue("/Tree/Leaf/Twig"), engine::kOpaqueQueue) << "grandchildren are not reached";
  // A child without a renderer, and one whose renderer has no material, are passed over.
  EXPECT_EQ(rig_.problems(), 0);
}

TEST_F(Sorting, WithoutARendererOrMaterialItWritesItsNoteAndChangesNothing) {
  EXPECT_EQ(rig_.logCount("ObjectRenderSorting on /Bare: no renderer found"), 1);
  // /Blank has a renderer but no material, and still gets the same note as an object without a
  // renderer.
  EXPECT_EQ(rig_.logCount("ObjectRenderSorting on /Blank: no renderer found"), 1);
  EXPECT_EQ(rig_.logCount("applyToChildren"), 2);
  EXPECT_FALSE(rig_.on<engine::Renderer>("/Blank").sharedMaterial());
  // Five frames would raise the count below if the note were repeated per frame.
  rig_.frames(5);
  EXPECT_EQ(rig_.logCount("no renderer found"), 2) << "once, when created";
}

TEST_F(Sorting, CalledByNameItAppliesTheQueueItHoldsNow) {
  auto& sorting = rig_.on<sceneeffects::ObjectRenderSorting>("/Clouds");
  sorting.queue = 3200;
  EXPECT_EQ(engine::callByName(sorting, "SetRenderQueue", {}), engine::CallStatus::Ok);
  // Read through /Copy, so the later call too must write to the shared material.
  EXPECT_EQ(queue("/Copy"), 3200);
}

}  // namespace
}  // namespace stormtest
