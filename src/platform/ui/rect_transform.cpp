/*
 * Works out where an element sits on the screen from its anchor, pivot and size. A position is
 * computed on request from the parent's rectangle, which in turn asks for its own parent's, up to
 * the screen; nothing is cached, so a moved ancestor shows in the next call. Rotation and scale
 * enter in worldCorners alone.
 */
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {

// Ancestors without a RectTransform are passed over. Falling back to the screen size needs a
// running engine.
ScreenRect parentRect(const RectTransform& rt) {
  for (GameObject* p = rt.transform().parent(); p; p = p->transform().parent())
    if (const auto* parent = p->getComponent<RectTransform>()) return parent->rect();
  const Device& d = Engine::current().device();
  return {0, 0, static_cast<float>(d.screenWidth()), static_cast<float>(d.screenHeight())};
}

}  // namespace

Vec2 RectTransform::position() const {
  const ScreenRect p = parentRect(*this);
  return Vec2(p.x + anchor.x * p.width, p.y + anchor.y * p.height) + anchoredPosition;
}

// With the pivot at (400, 300), a target of (500, 300) adds (100, 0) to the offset; the anchor
// stays as it is.
void RectTransform::setPosition(const Vec2& screenPoint) {
  anchoredPosition += screenPoint - position();
}

ScreenRect RectTransform::rect() const {
  const Vec2 p = position();
  return {p.x - pivot.x * size.x, p.y - pivot.y * size.y, size.x, size.y};
}

void RectTransform::worldCorners(Vec3 (&out)[4]) const {
  const Vec2 p = position();
  const Quat rotation = transform().rotation();
  const Vec3 scale = transform().lossyScale();
  // Measured from the pivot, so that scale and rotation leave it in place: size (100, 50) with a
  // centred pivot spans (-50, -25) to (50, 25).
  const Vec2 lo = -pivot * size;
  const Vec2 hi = (Vec2(1, 1) - pivot) * size;
  const Vec2 offsets[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
  for (int i = 0; i < 4; ++i) {
    const Vec3 local(offsets[i].x * scale.x, offsets[i].y * scale.y, 0);
    out[i] = Vec3(p.x, p.y, 0) + rotation * local;
  }
}

void RectTransform::describe(TypeBuilder<RectTransform>& t) {
  t.name("RectTransform")
      .field("anchor", &RectTransform::anchor)
      .field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("size", &RectTransform::size)
      .field("pivot", &RectTransform::pivot);
}

}  // namespace engine
