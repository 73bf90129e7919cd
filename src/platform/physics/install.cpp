#include "platform/physics/install.h"

namespace engine {

void installPhysics(Engine&) {}

}  // namespace engine
