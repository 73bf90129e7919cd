/*
 * Poses the menu panel from a fixed table and holds the small scale, touch and spin operations
 * that the menu and splash screens share.
 */
#include "frontend/menus/menu_screen.h"

#include "platform/core/engine.h"

namespace frontend {

using engine::Vec3;

void place(const engine::ObjectRef& menu, Placement placement) {
  struct Pose {
    bool on;
    float scale;
    float x;
  };
  // Rows are picked by the enum's numeric value, so they must stay in the order of Placement:
  // Parked is 2 and gives x 789.
  static constexpr Pose kPoses[] = {
      {false, 0, 700},  // hidden
      {true, 1, 0},     // shown
      {true, 1, 789},   // parked
      {true, 0, 0},     // collapsed
  };
  const Pose& p = kPoses[static_cast<int>(placement)];
  menu->setActive(p.on);
  setScale(*menu, p.scale);
  menu->transform().setLocalPosition(Vec3(p.x, kMenuY, 0));
}

void setScale(engine::GameObject& object, float scale) {
  object.transform().setLocalScale(Vec3(scale, scale, scale));
}

void setResponds(const engine::Ref<engine::Button>& play, bool responds) {
  play->interactable = responds;
}

void setScale(const engine::Ref<engine::Button>& play, float scale) {
  setScale(play->gameObject(), scale);
}

void spin(const engine::ObjectRef& ring1, const engine::ObjectRef& ring2) {
  // Scaling by frame time keeps the speed independent of frame rate: a 0.02 s frame turns the
  // rings by +1 and -1 degree.
  const float dt = engine::Engine::current().time().deltaTime();
  ring1->transform().rotate(Vec3(0, 0, 50 * dt));
  ring2->transform().rotate(Vec3(0, 0, -50 * dt));
}

}  // namespace frontend
