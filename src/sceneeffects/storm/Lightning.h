#pragma once
// Switches a flash object on and off at random intervals, with a random thunder clip shortly
// after each flash.

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"

namespace sceneeffects {

class Lightning : public engine::Component {
 public:
  float offMin = 5;
  float offMax = 30;
  float onMin = 0.1f;
  float onMax = 1;
  /// The flash object; registered as "Lightning" (a member may not share its class's name).
  engine::ObjectRef lightningObject;
  std::vector<engine::AudioClip> Thunder;

  void start() override;
  /// The flash loop: dark, flash, dark, for the life of the object.
  virtual engine::Routine light();
  /// One thunder, a little after a flash.
  virtual engine::Routine soundfx();
  static void describe(engine::TypeBuilder<Lightning>& t);
};

}  // namespace sceneeffects
