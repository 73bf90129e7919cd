/*
 * Finds the element under a pointer by listing the active rectangles in drawing order and walking
 * that list backwards, so the topmost match wins. The search then climbs from that element to the
 * first object able to take the press. Catching and receiving are separate tests: an image with no
 * handler still blocks what lies beneath it.
 */
#include "platform/ui/canvas.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace engine {

namespace {

// An inactive object cuts off its whole subtree; one without a RectTransform is left out, but its
// children are still visited.
void collect(const World& world, GameObject& obj, std::vector<RectTransform*>& out) {
  if (!obj.activeInHierarchy()) return;
  if (auto* rt = obj.getComponent<RectTransform>()) out.push_back(rt);
  for (ObjectId id : obj.transform().children())
    if (GameObject* child = world.get(id)) collect(world, *child, out);
}

bool catchesPointer(const GameObject& obj) {
  return obj.getComponent<Image>() || obj.getComponent<Text>() || obj.getComponent<Slider>() ||
         obj.getComponent<Button>() || pointerHandlerCount(obj) > 0;
}

// A button that is enabled but not interactable still receives the pointer; Button::press is what
// refuses it.
bool receivesPointer(const GameObject& obj) {
  const auto* button = obj.getComponent<Button>();
  return (button && button->enabled()) || pointerHandlerCount(obj) > 0;
}

float cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

}  // namespace

void canvasOrder(const World& world, std::vector<RectTransform*>& out) {
  out.clear();
  for (ObjectId id : world.rootIds())
    if (GameObject* root = world.get(id); root && !root->hidden()) collect(world, *root, out);
}

bool containsPoint(const RectTransform& element, Vec2 point) {
  Vec3 c[4];
  element.worldCorners(c);
  // Inside a convex quad: on the same side of all four edges (either winding, since a negative
  // scale mirrors it).
  int positive = 0, negative = 0;
  for (int i = 0; i < 4; ++i) {
    const Vec2 a(c[i].x, c[i].y), b(c[(i + 1) % 4].x, c[(i + 1) % 4].y);
    const float side = cross(b - a, point - a);
    positive += side > 0;
    negative += side < 0;
  }
  // For a square from (0, 0) to (100, 100), the point (50, 50) gives four negative sides and is
  // inside; (150, 50) gives both signs and is outside. A zero side counts for neither sign, and
  // four zeros, as from a zero-size element, mean outside.
  return positive == 0 ? negative > 0 : negative == 0;
}

PointerTarget pointerTargetAt(const World& world, Vec2 point,
                              std::vector<RectTransform*>& scratch) {
  canvasOrder(world, scratch);
  PointerTarget target;
  for (auto it = scratch.rbegin(); it != scratch.rend(); ++it) {
    GameObject& obj = (*it)->gameObject();
    if (!catchesPointer(obj) || !containsPoint(**it, point)) continue;
    target.element = &obj;
    break;
  }
  for (GameObject* o = target.element; o; o = o->transform().parent())
    if (receivesPointer(*o)) {
      target.receiver = o;
      break;
    }
  return target;
}

}  // namespace engine
