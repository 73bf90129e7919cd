#include "platform/packages/tween/install.h"

namespace engine {

void installTween(Engine&) {}

}  // namespace engine
