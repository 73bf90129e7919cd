/*
 * Repairs the stored "Level" and turns it into hidden lock icons; fixStoredLevel goes first, so a
 * new player finds level 1 open.
 */
#include "frontend/levels/level_locks.h"

#include "platform/core/engine.h"
#include "shared/pref_keys.h"
#include "shared/scene_links.h"

namespace frontend {

void fixStoredLevel() {
  auto& prefs = engine::Engine::current().prefs();
  if (prefs.getInt(keys::kLevel) == 0) prefs.setInt(keys::kLevel, 1);
}

void hideUnlockedLocks(const std::vector<engine::ObjectRef>& locksimg) {
  auto& prefs = engine::Engine::current().prefs();
  // With "Level" 3 and eight icons, entries 0, 1 and 2 are hidden.
  for (int i = 0; i < prefs.getInt(keys::kLevel) && i < static_cast<int>(locksimg.size()); ++i)
    links::setActive(locksimg[i], false);
}

}  // namespace frontend
