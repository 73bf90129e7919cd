#pragma once
// A breakable target: health, breaking on hits, impacts, taps or by itself, and its removal.

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace levelplay {

class destruction : public engine::Component {
 public:
  std::vector<engine::ObjectRef> Chunks;
  std::vector<engine::ObjectRef> HidingObjs;
  int Health = 100;
  float ExplosionForce = 200;
  float ChunksRotation = 20;
  float strength = 5;
  bool BreakByClick = false;
  bool DestroyAftertime = true;
  float time = 15;
  engine::ObjectRef FX;
  engine::ObjectRef collisiondetec;
  bool AutoDestroy = true;
  float AutoDestTime = 2;

  void start() override;
  void onCollisionEnter(const engine::Collision& collision) override;
  void onPointerPress() override;
  void Destroys();
  void Crushing();
  void DestructObject();

  static void describe(engine::TypeBuilder<destruction>& t);
};

}  // namespace levelplay
