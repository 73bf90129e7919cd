// Web requests against a server inside the test: success with its byte count, failures as
// results within their timeouts, and a game thread that never waits for the network.

#include <chrono>
#include <optional>

#include <gtest/gtest.h>

#include "common/local_server.h"
#include "platform/services/settings.h"
#include "platform/services/web_request.h"
#include "services_web/support/temp_dir.h"

namespace webtest {
namespace {

using engine::WebRequest;
using Clock = std::chrono::steady_clock;

double since(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

/// Polls as a frame loop would, one check a frame, until done or `limit` seconds.
bool pollUntilDone(const WebRequest& r, double limit) {
  const auto t0 = Clock::now();
  while (!r.isDone() && since(t0) < limit)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return r.isDone();
}

TEST(WebRequestTest, AnAnsweredRequestIsDoneWithItsByteCount) {
  const std::string body(70000, 'x');
  LocalServer server(LocalServer::Mode::Answer, body);
  WebRequest r;
  EXPECT_FALSE(r.isDone());
  ASSERT_TRUE(r.start(server.url("/ping"), {1, 5}));
  ASSERT_TRUE(pollUntilDone(r, 5));
  EXPECT_EQ(r.bytes(), body.size());
  EXPECT_EQ(r.error(), "");
  EXPECT_EQ(r.status(), 200);
  EXPECT_EQ(r.text(), body);
  EXPECT_EQ(server.accepted(), 1);
}

TEST(WebRequestTest, TimeoutsComeFromTheSettings) {
  TempDir dir;
  const std::string path =
      dir.write("settings.json", R"({"probe": {"connectTimeout": 0.3, "timeout": 0.4}})").string();
  std::string error;
  const std::optional<engine::Settings> settings = engine::Settings::load(path, "", error);
  ASSERT_TRUE(settings) << error;
  const WebRequest::Timeouts probe = WebRequest::Timeouts::probe(*settings);
  EXPECT_EQ(probe.connect, 0.3);
  EXPECT_EQ(probe.total, 0.4);
  LocalServer answer(LocalServer::Mode::Answer, "pong");
  WebRequest ok;
  ASSERT_TRUE(ok.start(answer.url(), probe));
  ASSERT_TRUE(pollUntilDone(ok, 5));
  EXPECT_EQ(ok.bytes(), 4u);
  EXPECT_EQ(ok.text(), "pong");

  LocalServer silent(LocalServer::Mode::Silent);
  WebRequest late;
  const auto t0 = Clock::now();
  ASSERT_TRUE(late.start(silent.url(), probe));
  ASSERT_TRUE(pollUntilDone(late, 5));
  EXPECT_GT(since(t0), 0.35);
  EXPECT_LT(since(t0), 1.5);
  EXPECT_NE(late.error(), "");
}

TEST(WebRequestTest, FailuresEndAsDoneWithAnErrorWithinTheTimeout) {
  LocalServer silent(LocalServer::Mode::Silent);
  const struct {
    const char* what;
    std::string url;
    double limit;
  } cases[] = {
      {"closed port", "http://127.0.0.1:" + std::to_string(closedPort()) + "/", 2},
      {"server that never answers", silent.url(), 2},
  };
  for (const auto& c : cases) {
    WebRequest r;
    const auto t0 = Clock::now();
    ASSERT_TRUE(r.start(c.url, {0.5, 0.6})) << c.what;
    EXPECT_LT(since(t0), 0.2) << c.what << ": start must not wait for the network";
    ASSERT_TRUE(pollUntilDone(r, c.limit)) << c.what;
    EXPECT_LT(since(t0), c.limit) << c.what;
    EXPECT_EQ(r.bytes(), 0u) << c.what;
    EXPECT_NE(r.error(), "") << c.what;
    EXPECT_EQ(r.status(), 0) << c.what;
  }
}

TEST(WebRequestTest, AHugeAnswerStreamsOnTheWorkerAndEndsAtTheTimeout) {
  LocalServer flood(LocalServer::Mode::Flood);
  WebRequest r;
  const auto t0 = Clock::now();
  ASSERT_TRUE(r.start(flood.url(), {1, 1.0}));
  // The game thread's polls return while the body pours in.
  bool pollsWhileStreaming = false;
  while (!r.isDone() && since(t0) < 5) {
    if (flood.sent() > (4 << 20) && !r.isDone()) pollsWhileStreaming = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(r.isDone());
  EXPECT_TRUE(pollsWhileStreaming) << flood.sent() << " bytes sent";
  EXPECT_LT(since(t0), 3);
  EXPECT_NE(r.error(), "");
  EXPECT_GT(r.bytes(), std::size_t{1} << 20);
  EXPECT_LE(r.text().size(), std::size_t{1} << 20) << "the kept body is capped";
}

TEST(WebRequestTest, AnAnswerThatIsNoHttpEndsWithAnError) {
  LocalServer garbage(LocalServer::Mode::Garbage, std::string(5000, '\x01') + "\r\n\r\n");
  WebRequest r;
  ASSERT_TRUE(r.start(garbage.url(), {1, 2}));
  ASSERT_TRUE(pollUntilDone(r, 5));
  EXPECT_NE(r.error(), "");
}

TEST(WebRequestTest, OtherSchemesAreRefusedAtOnce) {
  for (const char* url : {"ftp://127.0.0.1/", "file:///etc/hostname", "127.0.0.1", ""}) {
    WebRequest r;
    EXPECT_FALSE(r.start(url, {0.5, 0.5})) << url;
    EXPECT_TRUE(r.isDone()) << url;
    EXPECT_NE(r.error(), "") << url;
    EXPECT_EQ(r.bytes(), 0u) << url;
  }
}

TEST(WebRequestTest, DestroyingOrRestartingARunningRequestDoesNotWaitForIt) {
  LocalServer silent(LocalServer::Mode::Silent);
  const auto t0 = Clock::now();
  {
    WebRequest r;
    ASSERT_TRUE(r.start(silent.url(), {30, 30}));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_LT(since(t0), 1.0);
  LocalServer answer(LocalServer::Mode::Answer, "abc");
  WebRequest r;
  ASSERT_TRUE(r.start(silent.url(), {30, 30}));
  ASSERT_TRUE(r.start(answer.url(), {1, 5}));  // replaces the first
  ASSERT_TRUE(pollUntilDone(r, 5));
  EXPECT_EQ(r.bytes(), 3u);
  WebRequest moved(std::move(r));
  EXPECT_EQ(moved.bytes(), 3u);
  WebRequest c;
  ASSERT_TRUE(c.start(silent.url(), {30, 30}));
  c.cancel();
  EXPECT_TRUE(c.isDone());
  EXPECT_EQ(c.error(), "cancelled");
}

}  // namespace
}  // namespace webtest
