#include "platform/render/install.h"

namespace engine {

void installRender(Engine&) {}

}  // namespace engine
