// The shipped `game` knows no test components; `game-test` plays the same script with them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/game_run.h"
#include "common/test_engine.h"

namespace {

using testcommon::Runner;

TEST(ShippedGame, CannotPlaceAToyThatTheTestBuildPlaces) {
  const std::string content = testcommon::fixture("engine");
  const std::string script = "load toy_start\nframes 1\n";
  const std::vector<std::string> options = {"--prefs", ":memory:", "--quiet", "--content", content};

  const testcommon::GameRun shipped = testcommon::runGame(script, options, Runner::Game);
  EXPECT_EQ(shipped.status, 2) << shipped.output;
  // Looking for every name means the run must report all three unknown types rather than stop at
  // the first.
  for (const char* toy : {"Switchboard", "Spinner", "Ticker"})
    EXPECT_NE(shipped.output.find("unknown component type \"" + std::string(toy) + "\""),
              std::string::npos)
        << shipped.output;

  // Script and options are the same as above, so status 0 here shows that the refusal comes from
  // the choice of runner, not from a mistake in the script or the toy_start content.
  const testcommon::GameRun withToys = testcommon::runGame(script, options, Runner::GameWithToys);
  EXPECT_EQ(withToys.status, 0) << withToys.output;
}

}  // namespace
