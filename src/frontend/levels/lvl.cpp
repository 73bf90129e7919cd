/*
 * Each button method only supplies coordinates; placeSuvAndLoad does the shared work of finding
 * the object, moving it and loading the next scene.
 */
#include "frontend/levels/lvl.h"

#include <fmt/format.h>

#include "shared/names.h"
#include "shared/scene_ids.h"

namespace frontend {

using engine::Engine;
using engine::Vec3;

// Without a rotation the object keeps the angles it has. The move comes before the load because
// the object is looked up in the current world.
void lvl::placeSuvAndLoad(const Vec3& position, std::optional<Vec3> rotation) {
  if (engine::GameObject* suv = Engine::current().world().find(names::kSuv)) {
    suv->transform().setPosition(position);
    if (rotation) suv->transform().setEulerAngles(*rotation);
  } else {
    engine::debugLog(fmt::format("{}: no object named \"{}\"; its move is skipped", describeSelf(),
                                 names::kSuv));
  }
  // Reached with or without the object, so a missing "SUV" costs only the move and the button
  // still leads on.
  Engine::current().scenes().load(scenes::kBuildMenu);
}

void lvl::lvl1() {
  placeSuvAndLoad(Vec3(-14.6f, -16, -23.7f));
}

// The one level here that also turns the object, to 90 degrees about y.
void lvl::lvl2() {
  placeSuvAndLoad(Vec3(-36.41f, -16, -45.1f), Vec3(0, 90, 0));
}

void lvl::lvl3() {
  placeSuvAndLoad(Vec3(100, -16, -14));
}

void lvl::lvl4() {
  placeSuvAndLoad(Vec3(220.6f, -4.1f, 76.5f));
}

void lvl::lvl5() {
  placeSuvAndLoad(Vec3(222.6f, -4.1f, 85.5f));
}

void lvl::lvl6() {
  placeSuvAndLoad(Vec3(-192.6f, -16, 92.5f));
}

void lvl::lvl7() {
  placeSuvAndLoad(Vec3(-178.6f, -16, 92.5f));
}

void lvl::lvl8() {
  placeSuvAndLoad(Vec3(-14.6f, -16, -55.5f));
}

void lvl::describe(engine::TypeBuilder<lvl>& t) {
  t.name("lvl")
      .method("lvl1", &lvl::lvl1)
      .method("lvl2", &lvl::lvl2)
      .method("lvl3", &lvl::lvl3)
      .method("lvl4", &lvl::lvl4)
      .method("lvl5", &lvl::lvl5)
      .method("lvl6", &lvl::lvl6)
      .method("lvl7", &lvl::lvl7)
      .method("lvl8", &lvl::lvl8);
}

}  // namespace frontend
