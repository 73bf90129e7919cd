#pragma once
// Scatter settings for a terrain: a template, how many copies and how much random turn. Nothing
// reads them.

#include "platform/core/engine.h"

namespace sceneeffects {

class TerrainRand : public engine::Component {
 public:
  engine::TemplateRef prefab;
  int count = 1000;
  float randomRotationX = 0;
  float randomRotationY = 0;
  float randomRotationZ = 0;

  static void describe(engine::TypeBuilder<TerrainRand>& t);
};

}  // namespace sceneeffects
