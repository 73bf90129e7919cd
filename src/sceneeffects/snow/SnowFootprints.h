#pragma once
// Footprints of a walker: while the snow cover is thick enough and the walker fast enough,
// alternating right and left prints where a downward ray meets the ground, a step sound, and
// each print's removal after a set time. One class for a walker moved by a character
// controller, one for a walker moved by a rigid body.

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"

namespace sceneeffects {

/// What both footprint classes have: their fields and the print attempt.
class FootprintWalker : public engine::Component {
 public:
  bool footPrintsEnabled = false;
  engine::TemplateRef footprintR;
  engine::TemplateRef footprintL;
  float footDelay = 0;
  int decayRate = 0;
  float minSpeed = 0;
  float groundDistance = 0;
  engine::Vec3 offset{0, 0, 0};
  std::vector<engine::AudioClip> footSounds;
  float lastPrint = 0;
  bool rightLeft = true;
  engine::ObjectRef mytransform;
  engine::ObjectRef feet;
  engine::Quat reflected{1, 0, 0, 0};  ///< not a scene field: the engine has no rotation fields
  float ry = 0;

  void awake() override;
  /// One print attempt.
  virtual void FootPrints();

 protected:
  /// The physics step once the walker's velocity is known: publishes the speed and the cover
  /// in the class's shared record `s`, and tries a print when both are high enough.
  template <class Shared>
  void physicsStep(Shared& s, const engine::Vec3& velocity);
  /// Registers the fields above on a footprint class.
  template <class T>
  static void describeFields(engine::TypeBuilder<T>& t);
};

/// SnowFootprints' class-wide fields.
struct SnowFootprintsShared {
  float playerVelocity = 0;  ///< walker speed of the last physics step; the plough reads it
  float acum = 0;            ///< cover copied in the last physics step
  engine::Ref<engine::CharacterController> playerCharacter;
};

/// For a walker moved by a character controller.
class SnowFootprints : public FootprintWalker {
 public:
  /// The class-wide fields.
  static SnowFootprintsShared& shared();

  void fixedUpdate() override;
  static void describe(engine::TypeBuilder<SnowFootprints>& t);
};

/// SnowFootprints(ForRigidBody)'s class-wide fields.
struct SnowFootprintsForRigidBodyShared {
  float playerVelocity = 0;
  float acum = 0;
  engine::Ref<engine::Rigidbody> playerRigidbody;
};

/// For a walker moved by a rigid body; registered as "SnowFootprints(ForRigidBody)".
class SnowFootprintsForRigidBody : public FootprintWalker {
 public:
  /// The class-wide fields.
  static SnowFootprintsForRigidBodyShared& shared();

  void fixedUpdate() override;
  static void describe(engine::TypeBuilder<SnowFootprintsForRigidBody>& t);
};

template <class T>
void FootprintWalker::describeFields(engine::TypeBuilder<T>& t) {
  t.field("footPrintsEnabled", &FootprintWalker::footPrintsEnabled)
      .field("footprintR", &FootprintWalker::footprintR)
      .field("footprintL", &FootprintWalker::footprintL)
      .field("footDelay", &FootprintWalker::footDelay)
      .field("decayRate", &FootprintWalker::decayRate)
      .field("minSpeed", &FootprintWalker::minSpeed)
      .field("groundDistance", &FootprintWalker::groundDistance)
      .field("offset", &FootprintWalker::offset)
      .field("footSounds", &FootprintWalker::footSounds)
      .field("lastPrint", &FootprintWalker::lastPrint)
      .field("rightLeft", &FootprintWalker::rightLeft)
      .state("mytransform", &FootprintWalker::mytransform)
      .state("feet", &FootprintWalker::feet)
      .state("ry", &FootprintWalker::ry)
      .method("FootPrints", &FootprintWalker::FootPrints);
}

}  // namespace sceneeffects
