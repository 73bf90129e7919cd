// The play language as the runner assembles it.
#include <gtest/gtest.h>

#include "game/session.h"

namespace {

// The word limits count the command's own name: 2 is `shot FILE`, 3 adds the size. The count is
// asserted first because at() throws when the key is missing.
TEST(GameLanguage, ShotIsBuiltWithAnOptionalSize) {
  play::Language built;
  play::addCoreLanguage(built);
  play::addCoreConditions(built);
  play::addGameLanguage(built);
  ASSERT_EQ(built.commands.count("shot"), 1u);
  const play::CommandSpec& shot = built.commands.at("shot");
  EXPECT_EQ(shot.minWords, 2u);
  EXPECT_EQ(shot.maxWords, 3u);
  EXPECT_EQ(shot.usage, "shot FILE [WxH]");
}

}  // namespace
