#include "frontend/register.h"

namespace frontend {

void registerTypes(engine::TypeRegistry& /*types*/) {
  // No components yet.
}

}  // namespace frontend
