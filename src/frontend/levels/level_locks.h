#pragma once
// The highest unlocked level, "Level", as the level pages and menus show it.

#include <vector>

#include "platform/core/ref.h"

namespace frontend {

/// Turns an absent or 0 "Level" into 1, stored at once.
void fixStoredLevel();

/// Hides the lock icon of every unlocked level (icon i belongs to level i + 1), reading
/// "Level" again before every pass. Icons past the end of the list are never reached, however
/// high "Level" is.
void hideUnlockedLocks(const std::vector<engine::ObjectRef>& locksimg);

}  // namespace frontend
