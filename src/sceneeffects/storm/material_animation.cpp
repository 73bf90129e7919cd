/*
 * Drives "_MainTex" from the game clock: one component steps through the cells of a sprite sheet,
 * the other slides the texture sideways. Both work out the offset afresh from the current time on
 * each update, so no frame counter has to be kept in step.
 */
#include "sceneeffects/storm/material_animation.h"

#include "platform/render/material.h"

namespace sceneeffects {

using engine::Engine;

void Animatedsprite::update() {
  SetSpriteAnimation(colCount, rowCount, rowNumber, colNumber, totalCells, fps);
}

// The parameters hide the fields of the same names, so the sheet is laid out by the arguments,
// while offset is still the member and keeps the last result.
void Animatedsprite::SetSpriteAnimation(int colCount, int rowCount, int rowNumber, int colNumber,
                                        int totalCells, int fps) {
  // A sheet without cells has nothing to show, and its divisions would be by zero.
  if (colCount <= 0 || rowCount <= 0 || totalCells <= 0) return;
  auto* renderer = gameObject().getComponent<engine::Renderer>();
  if (!renderer) return;
  int index = static_cast<int>(Engine::current().time().time() * fps);
  index = index % totalCells;
  const engine::Vec2 size(1.0f / static_cast<float>(colCount), 1.0f / static_cast<float>(rowCount));
  const int uIndex = index % colCount;
  const int vIndex = index / colCount;
  // Row 0 gets the highest v offset, hence 1 - size.y. On a 4 x 4 sheet with 4 cells at 10 fps,
  // 0.75 s gives index 7 % 4 = 3, so column 3, row 0 and offset (0.75, 0.75).
  offset = engine::Vec2(size.x * static_cast<float>(uIndex + colNumber),
                        (1.0f - size.y) - size.y * static_cast<float>(vIndex + rowNumber));
  engine::MaterialRef own = renderer->material();
  own->setTextureOffset("_MainTex", offset);
  own->setTextureScale("_MainTex", size);
}

void Animatedsprite::describe(engine::TypeBuilder<Animatedsprite>& t) {
  t.name("Animatedsprite")
      .field("colCount", &Animatedsprite::colCount)
      .field("rowCount", &Animatedsprite::rowCount)
      .field("rowNumber", &Animatedsprite::rowNumber)
      .field("colNumber", &Animatedsprite::colNumber)
      .field("totalCells", &Animatedsprite::totalCells)
      .field("fps", &Animatedsprite::fps)
      .field("offset", &Animatedsprite::offset);
}

void animatedtexture::start() {
  rend = gameObject().getComponent<engine::Renderer>();
}

void animatedtexture::update() {
  // Without a renderer found by start, the component stays idle.
  engine::Renderer* r = rend.get();
  if (!r) return;
  const auto shift = static_cast<float>(Engine::current().time().time() * scrollSpeed);
  r->material()->setTextureOffset("_MainTex", engine::Vec2(shift, 0));
}

void animatedtexture::describe(engine::TypeBuilder<animatedtexture>& t) {
  t.name("animatedtexture")
      .field("scrollSpeed", &animatedtexture::scrollSpeed)
      .state("rend", &animatedtexture::rend);
}

}  // namespace sceneeffects
