/*
 * Picks a random start point, then reads Perlin noise there as the point moves with frame time.
 */
#include "sceneeffects/motion/Noise.h"

#include "platform/core/engine.h"
#include "platform/services/perlin.h"

namespace sceneeffects {

using engine::Engine;

Noise::Noise(float speed) : speed(speed) {
  engine::Random& random = Engine::current().random();
  // Drawn one after the other, x first.
  const float x = random.value();
  const float y = random.value();
  seed = engine::Vec2(x, y);
}

float Noise::Update() {
  seed += engine::Vec2(1, 1) * speed * Engine::current().time().deltaTime();
  // Maps noise from 0..1 to -1..1: 0.75 becomes 0.5.
  return 2 * engine::perlinNoise(seed.x, seed.y) - 1;
}

}  // namespace sceneeffects
