// The play language as the runner assembles it.
#include <gtest/gtest.h>

#include "game/session.h"

namespace {

TEST(PendingLanguage, HoldsOnlyWhatNoOtherPartProvides) {
  play::Language built;
  play::addCoreLanguage(built);
  play::addCoreConditions(built);
  play::addGameLanguage(built);
  play::Language pending;
  play::addPendingLanguage(pending);
  EXPECT_FALSE(pending.commands.empty());
  for (const auto& [name, spec] : pending.commands)
    EXPECT_EQ(built.commands.count(name), 0u) << name << " is built, not pending";
  for (const auto& [name, spec] : pending.conditions)
    EXPECT_EQ(built.conditions.count(name), 0u) << name << " is built, not pending";
}

}  // namespace
