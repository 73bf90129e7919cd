// The reward probe against a real HTTP server on 127.0.0.1 that the test starts and stops:
// libcurl's request on its worker thread, polled by the frames, ended by the probe's timeout.

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/local_server.h"
#include "common/test_engine.h"
#include "frontend/showroom/selectcar.h"

namespace showroomtest {
namespace {

using Clock = std::chrono::steady_clock;
using webtest::LocalServer;

double since(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

/// The showroom with the probe pointed at `url` and the given total timeout.
class LiveShowroom : public testcommon::GameRig {
 public:
  LiveShowroom(const std::string& url, double timeout) : GameRig(testcommon::shippedContent()) {
    engine().settings() = engine::Settings::fromJson(
        {{"probe", {{"url", url}, {"connectTimeout", 1}, {"timeout", timeout}}}});
    prefs().setInt("ONCE", 100);
    prefs().setInt("coin", 100);
    load("showroom", 1);
    frames(1);
  }
  frontend::selectcar& showroom() { return on<frontend::selectcar>("/showroom"); }
  /// Runs frames, as a device would, until `done` or `limit` seconds of wall time; false then.
  template <class F>
  bool frameUntil(F done, double limit) {
    const auto t0 = Clock::now();
    while (!done()) {
      if (since(t0) > limit) return false;
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
};

TEST(LiveProbe, AnAnswerFromTheServerGrantsTheReward) {
  LocalServer server(LocalServer::Mode::Answer, "<html>pong</html>");
  LiveShowroom rig(server.url("/ping"), 5);
  rig.showroom().adButton1();
  ASSERT_TRUE(rig.frameUntil([&] { return rig.prefs().getInt("coin") == 600; }, 10));
  EXPECT_EQ(server.accepted(), 1);
  EXPECT_FALSE(rig.active("/Canvas/adimage"));
  rig.frames(1);
  EXPECT_EQ(rig.on<engine::Text>("/Canvas/coins").text, "600");
}

TEST(LiveProbe, AServerThatNeverAnswersFailsAtTheTimeout) {
  LocalServer silent(LocalServer::Mode::Silent);
  LiveShowroom rig(silent.url("/ping"), 0.5);
  const auto t0 = Clock::now();
  rig.showroom().adButton1();
  ASSERT_TRUE(rig.frameUntil([&] { return rig.active("/Canvas/adimage"); }, 10));
  EXPECT_GT(since(t0), 0.4);
  EXPECT_EQ(rig.prefs().getInt("coin"), 100);
  EXPECT_FALSE(rig.logged("no connection"));
}

TEST(LiveProbe, AHugeAnswerNeverHoldsAFrame) {
  LocalServer flood(LocalServer::Mode::Flood);
  LiveShowroom rig(flood.url("/ping"), 5.0);
  rig.showroom().adButton1();
  // Frames go on while the body pours in; the request stops at the body cap, long before its
  // timeout, and the page did answer, so the reward is granted.
  long frames = 0;
  ASSERT_TRUE(rig.frameUntil(
      [&] {
        ++frames;
        return rig.prefs().getInt("coin") != 100 || rig.active("/Canvas/adimage");
      },
      4));
  EXPECT_GT(frames, 1);
  EXPECT_EQ(rig.prefs().getInt("coin"), 600) << flood.sent() << " bytes sent";
}

TEST(LiveProbe, AnAnswerThatIsNoHttpFails) {
  LocalServer garbage(LocalServer::Mode::Garbage, std::string(4096, '\x7f') + "\r\n\r\n");
  LiveShowroom rig(garbage.url("/ping"), 2);
  rig.showroom().adButton1();
  ASSERT_TRUE(rig.frameUntil([&] { return rig.active("/Canvas/adimage"); }, 10));
  EXPECT_EQ(rig.prefs().getInt("coin"), 100);
}

TEST(LiveProbe, AProbeStillRunningWhenTheSceneGoesTouchesNothing) {
  LocalServer silent(LocalServer::Mode::Silent);
  LiveShowroom rig(silent.url("/ping"), 0.3);
  rig.showroom().adButton1();
  rig.frames(2);
  rig.load("main_scene");
  const auto t0 = Clock::now();
  while (since(t0) < 0.6) {
    rig.frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(rig.prefs().getInt("coin"), 100);
  EXPECT_EQ(rig.problems(), 0);
}

}  // namespace
}  // namespace showroomtest
