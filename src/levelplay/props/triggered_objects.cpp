/*
 * Holds three triggers that activate a linked object for the player. Two act once per entry, while
 * the landslide acts on each stay call and also shakes a camera. None of them deactivates what it
 * has shown.
 */
#include "levelplay/props/triggered_objects.h"

#include "platform/physics/collider.h"
#include "shared/names.h"
#include "shared/scene_links.h"

namespace levelplay {

void barrelroll::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag(tags::kPlayer)) links::setActive(barrel, true);
}

void barrelroll::describe(engine::TypeBuilder<barrelroll>& t) {
  t.name("barrelroll").field("barrel", &barrelroll::barrel);
}

void rocksactivater::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag(tags::kPlayer)) links::setActive(fallingrocks, true);
}

void rocksactivater::describe(engine::TypeBuilder<rocksactivater>& t) {
  t.name("rocksactivater").field("fallingrocks", &rocksactivater::fallingrocks);
}

void landsliding::onTriggerStay(engine::Collider& other) {
  // Repeated on each stay, so rocks hidden by other code come back while the player is inside.
  if (other.gameObject().compareTag(tags::kPlayer)) links::setActive(landslidingrocks, true);
  engine::GameObject* cam = shakecam.get();
  // The shake is optional: with no camera linked, only the rocks are handled.
  if (!cam) return;
  OriginalPos = cam->transform().position();
  // The random offset is added to the position just read, so successive jolts build on each other
  // unless something else moves the camera back between calls.
  cam->transform().setPosition(OriginalPos + engine::Engine::current().random().insideUnitSphere() *
                                                 ShakeIntensity);
}

void landsliding::describe(engine::TypeBuilder<landsliding>& t) {
  t.name("landsliding")
      .field("landslidingrocks", &landsliding::landslidingrocks)
      .field("shakecam", &landsliding::shakecam)
      .field("OriginalPos", &landsliding::OriginalPos)
      .field("ShakeIntensity", &landsliding::ShakeIntensity);
}

}  // namespace levelplay
