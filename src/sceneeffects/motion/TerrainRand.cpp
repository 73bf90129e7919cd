/*
 * Only binds the scatter settings to their field names; with no start() or update(), the component
 * does nothing by itself.
 */
#include "sceneeffects/motion/TerrainRand.h"

namespace sceneeffects {

void TerrainRand::describe(engine::TypeBuilder<TerrainRand>& t) {
  t.name("TerrainRand")
      .field("prefab", &TerrainRand::prefab)
      .field("count", &TerrainRand::count)
      .field("randomRotationX", &TerrainRand::randomRotationX)
      .field("randomRotationY", &TerrainRand::randomRotationY)
      .field("randomRotationZ", &TerrainRand::randomRotationZ);
}

}  // namespace sceneeffects
