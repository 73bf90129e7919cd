/*
 * Activates the rocks and jolts a camera for as long as something stays in the trigger. The player
 * tag gates only the rocks; the shake follows any collider.
 */
#include "levelplay/props/landsliding.h"

#include "platform/physics/collider.h"
#include "shared/names.h"
#include "shared/scene_links.h"

namespace levelplay {

void landsliding::onTriggerStay(engine::Collider& other) {
  if (other.gameObject().compareTag(tags::kPlayer)) links::setActive(landslidingrocks, true);
  engine::GameObject* cam = shakecam.get();
  if (!cam) return;
  // Taken afresh at each call, so a jolt starts from where the camera is now and not from a fixed
  // rest position. The offset is at most ShakeIntensity long, 1 unit by default.
  OriginalPos = cam->transform().position();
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
