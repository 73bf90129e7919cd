#include "platform/packages/firstperson/install.h"

namespace engine {

void installFirstPerson(Engine&) {}

}  // namespace engine
