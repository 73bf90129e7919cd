/*
 * Leaves prints behind a walker, with a step sound and a timed removal. The two component classes
 * differ in where the velocity comes from; each passes it to physicsStep, which publishes speed
 * and cover in that class's own shared record and calls FootPrints when the thresholds are passed.
 * FootPrints gives up on a missed ray, on ground without the snow tag or when the last print is
 * too recent, and only a print that was really made switches the foot and restarts the delay.
 */
#include "sceneeffects/snow/SnowFootprints.h"

#include <glm/geometric.hpp>

#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_module.h"
#include "sceneeffects/snow/SnowGlobalControl.h"
#include "sceneeffects/snow/surface_alignment.h"
#include "shared/names.h"

namespace sceneeffects {

using engine::Engine;
using engine::GameObject;
using engine::Vec3;

void FootprintWalker::awake() {
  mytransform = &gameObject();
}

void FootprintWalker::FootPrints() {
  Engine& e = Engine::current();
  // 1. The pick happens on every attempt; with no clips there is no sound, but still a print.
  engine::AudioClip clip;
  if (!footSounds.empty())
    clip = footSounds[e.random().range(0, static_cast<int>(footSounds.size()))];

  // 2. Straight down from the walker.
  const GameObject* walker = mytransform.get();
  if (!walker) return;
  engine::RaycastHit hit;
  // With offset y 0.1 and groundDistance 0.3 the ray ends 0.2 below the walker's position. The
  // same offset is added to the hit point when the print is placed.
  if (!engine::physics().raycast(walker->transform().position() + offset, Vec3(0, -1, 0),
                                 groundDistance, hit))
    return;
  // 3.
  if (!hit.collider->gameObject().compareTag(tags::kSnowGround)) return;
  // 4.
  const float now = static_cast<float>(e.time().time());
  // Strictly later: with lastPrint 10 and footDelay 0.5, time 10.5 is refused and 10.6 passes.
  if (!(now > lastPrint + footDelay)) return;

  // 5.
  reflected = alignToSurface(hit.normal);
  ry = walker->transform().eulerAngles().y;
  // 6.
  GameObject* print =
      e.scenes().instantiate(rightLeft ? footprintR : footprintL, hit.point + offset, reflected);
  // Leaving here keeps rightLeft and lastPrint as they were, so a later attempt uses the same foot
  // without a new delay.
  if (!print) return;  // the loader has said why
  // Turned about the print's own up axis after the alignment, so on a slope it follows the
  // walker's heading and still lies on the surface.
  print->transform().rotateAround(Vec3(0, 1, 0), ry, engine::Space::Self);
  feet = print;
  // 7.
  rightLeft = !rightLeft;
  // 8.
  if (clip) {
    if (auto* source = gameObject().getComponent<engine::AudioSource>()) {
      source->clip = clip;
      source->play();
    }
  }
  // 9.
  lastPrint = now;
  // 10.
  e.world().destroy(*print, static_cast<float>(decayRate));
}

// Can be defined in this file because both fixedUpdate methods that instantiate it are here.
// Shared needs the members playerVelocity and acum.
template <class Shared>
void FootprintWalker::physicsStep(Shared& s, const Vec3& velocity) {
  // 1. The walker's speed (the walker itself is stored by the caller).
  const float speed = glm::length(velocity);
  // Published before the threshold test, so readers also get the speed of a slow walker or one
  // with prints switched off.
  s.playerVelocity = speed;
  // 2.
  s.acum = SnowGlobalControl::shared().varAcum;
  // 3.
  if (speed > minSpeed && s.acum > 0.45f && footPrintsEnabled) FootPrints();
}

SnowFootprintsShared& SnowFootprints::shared() {
  return engine::classFieldsOf<SnowFootprintsShared>();
}

void SnowFootprints::fixedUpdate() {
  auto* controller = gameObject().getComponent<engine::CharacterController>();
  // The shared record then keeps the values of the last step that had a controller.
  if (!controller) return;  // no walker to measure
  // One record serves all walkers of this class; with several, the last one to step overwrites the
  // others.
  shared().playerCharacter = controller;
  physicsStep(shared(), controller->velocity());
}

void SnowFootprints::describe(engine::TypeBuilder<SnowFootprints>& t) {
  t.name("SnowFootprints");
  describeFields(t);
  t.classField("playerVelocity", &SnowFootprintsShared::playerVelocity)
      .classField("acum", &SnowFootprintsShared::acum)
      .classField("playerCharacter", &SnowFootprintsShared::playerCharacter);
}

SnowFootprintsForRigidBodyShared& SnowFootprintsForRigidBody::shared() {
  return engine::classFieldsOf<SnowFootprintsForRigidBodyShared>();
}

void SnowFootprintsForRigidBody::fixedUpdate() {
  auto* body = gameObject().getComponent<engine::Rigidbody>();
  if (!body) return;  // no walker to measure
  shared().playerRigidbody = body;
  physicsStep(shared(), body->velocity());
}

void SnowFootprintsForRigidBody::describe(engine::TypeBuilder<SnowFootprintsForRigidBody>& t) {
  t.name("SnowFootprints(ForRigidBody)");
  describeFields(t);
  t.classField("playerVelocity", &SnowFootprintsForRigidBodyShared::playerVelocity)
      .classField("acum", &SnowFootprintsForRigidBodyShared::acum)
      .classField("playerRigidbody", &SnowFootprintsForRigidBodyShared::playerRigidbody);
}

}  // namespace sceneeffects
