/*
 * Breaks an object into chunks and later removes it. A timer, a bullet that uses up the health, a
 * hard impact, a press or a call to Destroys() all lead to Crushing(), which hides the whole
 * object, shows and throws the chunks, and schedules DestructObject(). The stored level number
 * changes two things: whether touching the ground loses the level, and how much is removed at the
 * end.
 */
#include "levelplay/outcomes/destruction.h"

#include <glm/geometric.hpp>

#include "levelplay/controller/gamecntroler.h"
#include "levelplay/outcomes/BulletsDamage.h"
#include "levelplay/outcomes/collisiondetectionscript.h"
#include "levelplay/outcomes/game_over_steps.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "shared/names.h"
#include "shared/pref_keys.h"
#include "shared/scene_links.h"

namespace levelplay {

using engine::Engine;
using engine::Vec3;

void destruction::start() {
  if (AutoDestroy) invoke(&destruction::Crushing, AutoDestTime);
  // A random pitch makes copies of the same object sound different when they break.
  if (auto* source = gameObject().getComponent<engine::AudioSource>())
    source->pitch = Engine::current().random().range(0.7f, 1.1f);
  for (const auto& o : HidingObjs) links::setActive(o, true);
}

void destruction::onCollisionEnter(const engine::Collision& collision) {
  // A contact without an object still counts by its speed.
  const engine::GameObject* other = collision.gameObject;
  const int level = Engine::current().prefs().getInt(keys::kLevelConditions);
  // On these levels a ground contact also starts the loss, 1.0 s away. The same contact is still
  // judged as a hit below.
  if ((level == 22 || level == 23) && other && other->compareTag(tags::kGround)) {
    if (auto* hazard = links::on<collisiondetectionscript>(collisiondetec))
      hazard->gameover();
    else
      engine::debugLog(
          describeSelf() +
          ": collisiondetec (with a collisiondetectionscript) is not set; no game over");
  }
  // A bullet takes health and its impact speed is ignored. With 100 health and 34 damage the
  // values run 66, 32, -2, so the third hit breaks the object. Anything else breaks it in one blow
  // when faster than strength, whatever the health; a speed of exactly 5 against the default does
  // not.
  if (const auto* bullet = other ? other->getComponent<BulletsDamage>() : nullptr) {
    Health = Health - bullet->Damage;
    if (Health <= 0) Crushing();
  } else if (glm::length(collision.relativeVelocity) > strength) {
    Crushing();
  }
}

void destruction::onPointerPress() {
  if (!BreakByClick) return;
  Crushing();
  // Clearing the flag lets a press break the object once.
  BreakByClick = false;
}

void destruction::Destroys() {
  Crushing();
}

void destruction::Crushing() {
  for (const auto& o : HidingObjs) links::setActive(o, false);
  links::setActive(FX, true);
  if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->play();
  // Only the parts are switched off, since the object itself still has its sound playing and its
  // removal to run.
  if (auto* renderer = gameObject().getComponent<engine::Renderer>()) renderer->setEnabled(false);
  if (auto* collider = gameObject().getComponent<engine::Collider>()) collider->setEnabled(false);
  if (auto* body = gameObject().getComponent<engine::Rigidbody>()) body->setKinematic(true);
  auto& random = Engine::current().random();
  for (const auto& chunk : Chunks) {
    engine::GameObject* c = chunk.get();
    if (!c) continue;
    c->setActive(true);
    auto* body = c->getComponent<engine::Rigidbody>();
    // A chunk without a Rigidbody is shown but not thrown.
    if (!body) continue;
    // Drawn anew for each chunk so that they tumble differently: with ChunksRotation 20 the torque
    // lies between -100 and 100 on each of the two axes.
    const float r1 = random.range(-5.0f, 5.0f);
    const float r2 = random.range(-5.0f, 5.0f);
    body->addRelativeForce(Vec3(0, 0, -ExplosionForce), engine::ForceMode::Force);
    body->addRelativeTorque(Vec3(0, 0, -ChunksRotation * r1), engine::ForceMode::Force);
    body->addRelativeTorque(Vec3(-ChunksRotation * r2, 0, 0), engine::ForceMode::Force);
  }
  // With DestroyAftertime off, the hidden object and its chunks stay in the scene.
  if (DestroyAftertime) invoke(&destruction::DestructObject, time);
}

void destruction::DestructObject() {
  engine::World& world = gameObject().world();
  const int level = Engine::current().prefs().getInt(keys::kLevelConditions);
  engine::GameObject* parent = gameObject().transform().parent();
  if (level == 18 && parent) {
    // Removing the target container itself would leave the level unwinnable.
    const gamecntroler* controller = findController();
    // Level 18 removes the parent along with this object. If the parent is the container, control
    // falls through and this object goes alone; without a controller the parent counts as an
    // ordinary one.
    const bool parentIsContainer = controller && controller->targetContainer() == parent;
    if (!parentIsContainer) {
      world.destroy(*parent);
      return;
    }
  }
  world.destroy(gameObject());
}

void destruction::describe(engine::TypeBuilder<destruction>& t) {
  t.name("destruction")
      .field("Chunks", &destruction::Chunks)
      .field("HidingObjs", &destruction::HidingObjs)
      .field("Health", &destruction::Health)
      .field("ExplosionForce", &destruction::ExplosionForce)
      .field("ChunksRotation", &destruction::ChunksRotation)
      .field("strength", &destruction::strength)
      .field("BreakByClick", &destruction::BreakByClick)
      .field("DestroyAftertime", &destruction::DestroyAftertime)
      .field("time", &destruction::time)
      .field("FX", &destruction::FX)
      .field("collisiondetec", &destruction::collisiondetec)
      .field("AutoDestroy", &destruction::AutoDestroy)
      .field("AutoDestTime", &destruction::AutoDestTime)
      .method("Destroys", &destruction::Destroys)
      .delayedCall("Crushing", &destruction::Crushing)
      .delayedCall("DestructObject", &destruction::DestructObject);
}

}  // namespace levelplay
