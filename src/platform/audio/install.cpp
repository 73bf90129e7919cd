#include "platform/audio/install.h"

namespace engine {

void installAudio(Engine&) {}

}  // namespace engine
