#pragma once
// Texture animation on a renderer's own material: a sprite sheet played cell by cell, and a
// texture scrolled sideways.

#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/render/renderer.h"

namespace sceneeffects {

class Animatedsprite : public engine::Component {
 public:
  int colCount = 4;
  int rowCount = 4;
  int rowNumber = 0;
  int colNumber = 0;
  int totalCells = 4;
  int fps = 10;
  engine::Vec2 offset{0, 0};

  void update() override;
  /// Shows the cell of the sheet that the game time reaches on "_MainTex".
  virtual void SetSpriteAnimation(int colCount, int rowCount, int rowNumber, int colNumber,
                                  int totalCells, int fps);
  static void describe(engine::TypeBuilder<Animatedsprite>& t);
};

class animatedtexture : public engine::Component {
 public:
  float scrollSpeed = 0.5f;
  engine::Ref<engine::Renderer> rend;

  void start() override;
  void update() override;
  static void describe(engine::TypeBuilder<animatedtexture>& t);
};

}  // namespace sceneeffects
