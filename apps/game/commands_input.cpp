// Play-script commands and expectations of this engine area.
#include "game/session.h"

namespace play {

void addInputLanguage(Language&) {}

}  // namespace play
