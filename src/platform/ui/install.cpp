#include "platform/ui/install.h"

namespace engine {

void installUi(Engine&) {}

}  // namespace engine
