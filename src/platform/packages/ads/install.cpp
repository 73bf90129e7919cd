#include "platform/packages/ads/install.h"

namespace engine {

void installAds(Engine&) {}

}  // namespace engine
