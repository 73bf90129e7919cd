#include "sceneeffects/register.h"

namespace sceneeffects {

void registerTypes(engine::TypeRegistry& /*types*/) {
  // No components yet.
}

}  // namespace sceneeffects
