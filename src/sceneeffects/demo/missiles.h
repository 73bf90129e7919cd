#pragma once
// A missile that flies straight along its own x axis for 6 s, and a launcher that fires one
// every `fireRate` seconds.

#include "platform/core/engine.h"

namespace sceneeffects {

class Script_missile : public engine::Component {
 public:
  float timeKill = 0;
  float randomSpeed = 0;

  void start() override;
  void update() override;
  static void describe(engine::TypeBuilder<Script_missile>& t);
};

class script_missile_Launcher : public engine::Component {
 public:
  engine::TemplateRef projectile;
  int fireRate = 2;
  float nextFire = 0;

  void update() override;
  static void describe(engine::TypeBuilder<script_missile_Launcher>& t);
};

}  // namespace sceneeffects
