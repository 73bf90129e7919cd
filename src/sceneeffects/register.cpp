#include "sceneeffects/register.h"

#include "sceneeffects/sky/CloudCam.h"
#include "sceneeffects/sky/VisSky.h"
#include "sceneeffects/sky/transparency.h"
#include "sceneeffects/sky/visibility.h"

namespace sceneeffects {

void registerTypes(engine::TypeRegistry& types) {
  types.add<VisSky>();
  types.add<CloudCam>();
  types.add<transparency>();
  types.add<visibility>();
}

}  // namespace sceneeffects
