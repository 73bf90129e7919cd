#include "platform/input/install.h"

namespace engine {

void installInput(Engine&) {}

}  // namespace engine
