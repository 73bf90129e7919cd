// Web requests against a server inside the test: success with its byte count, failures as
// results within their timeouts, and a game thread that never waits for the network.

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "common/local_server.h"
#include "platform/services/settings.h"
#include "platform/services/web_request.h"
#include "services_web/support/temp_dir.h"

namespace webtest {
namespace {

using engine::WebRequest;
using Clock = std::chrono::steady_clock;

// The steady clock does not jump when the system time is set, so the limits below hold.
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

// The body of 70000 bytes is long enough to arrive in several pieces, so the count and the text
// show that they are joined without loss.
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

// Reads both timeouts from a settings file, then uses them twice: against a server that answers,
// where they must do no harm, and against a silent one, where the total of 0.4 seconds must end
// the request.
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
  // Taken before start, so the measured time covers the whole request.
  const auto t0 = Clock::now();
  ASSERT_TRUE(late.start(silent.url(), probe));
  ASSERT_TRUE(pollUntilDone(late, 5));
  // The lower bound shows that the request really waited and did not fail at once; it sits a
  // little under 0.4 to allow for timer slack. The upper bound leaves room for a slow machine.
  EXPECT_GT(since(t0), 0.35);
  EXPECT_LT(since(t0), 1.5);
  EXPECT_NE(late.error(), "");
}

// Failures count as finished requests: start still returns true, and the error comes later through
// polling, with no bytes and status 0.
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
    // The limit lies well under both timeouts, so a start that waited for the silent server would
    // be caught.
    EXPECT_LT(since(t0), 0.2) << c.what << ": start must not wait for the network";
    ASSERT_TRUE(pollUntilDone(r, c.limit)) << c.what;
    EXPECT_LT(since(t0), c.limit) << c.what;
    EXPECT_EQ(r.bytes(), 0u) << c.what;
    EXPECT_NE(r.error(), "") << c.what;
    EXPECT_EQ(r.status(), 0) << c.what;
  }
}

TEST(WebRequestTest, AnEndlessBodyIsCutAtTheCapAndTheTransferStops) {
  constexpr std::size_t kCap = std::size_t{1} << 20;
  LocalServer flood(LocalServer::Mode::Flood);
  WebRequest r;
  // A long total timeout: without the cap the request would pour in until it ran out.
  ASSERT_TRUE(r.start(flood.url(), {2, 30}));
  // Five seconds is far less than the 30-second timeout, so finishing here means that the cap
  // ended the transfer.
  ASSERT_TRUE(pollUntilDone(r, 5)) << flood.sent() << " bytes sent and still going";
  // Reaching the cap is a success with truncated() set, not an error.
  EXPECT_EQ(r.error(), "");
  EXPECT_EQ(r.status(), 200);
  EXPECT_TRUE(r.truncated());
  EXPECT_EQ(r.text().size(), kCap);
  // bytes() counts what arrived, which may run past the cap by part of the last piece, while
  // text() stops exactly at it.
  EXPECT_GE(r.bytes(), kCap);
  EXPECT_LT(r.bytes(), 2 * kCap);
  // The server's sends stop once the request has let go (what the kernel buffered aside).
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // Two readings 300 ms apart must agree: a client still taking data would let the server send
  // more in between.
  const long long settled = flood.sent();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(flood.sent(), settled);
  EXPECT_LT(settled, 64ll << 20);
}

TEST(WebRequestTest, ABodyUpToTheCapIsKeptWhole) {
  constexpr std::size_t kCap = std::size_t{1} << 20;
  // One byte below the cap, the cap itself and one above it: just the last may be marked
  // truncated, so a body that fits exactly still counts as whole.
  for (const std::size_t size : {kCap - 1, kCap, kCap + 1}) {
    SCOPED_TRACE(size);
    const std::string body(size, 'b');
    LocalServer server(LocalServer::Mode::Answer, body);
    WebRequest r;
    ASSERT_TRUE(r.start(server.url(), {1, 5}));
    ASSERT_TRUE(pollUntilDone(r, 5));
    EXPECT_EQ(r.error(), "");
    // substr stops at the end of the string, so the two smaller bodies are compared in full.
    EXPECT_EQ(r.text(), body.substr(0, kCap));
    EXPECT_EQ(r.truncated(), size > kCap);
  }
}

// Bad values must not be replaced by defaults or rounded into range: start refuses them, and the
// error names the setting and the upper limit. The cases cover zero, negative, too large, infinite
// and not-a-number values as well as JSON values of the wrong type.
TEST(WebRequestTest, TimeoutsThatCannotBeHonouredAreRefusedByName) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* setting;
    // A JSON value, so numbers, text, a boolean and null can share one table.
    nlohmann::json value;
  } cases[] = {
      {"timeout", 0},
      {"timeout", -1},
      {"timeout", 1e300},
      {"timeout", 3600.5},
      {"timeout", inf},
      {"timeout", -inf},
      {"timeout", std::nan("")},
      {"timeout", "2"},
      {"timeout", true},
      {"connectTimeout", 0},
      {"connectTimeout", 1e300},
      {"connectTimeout", nullptr},
  };
  for (const auto& c : cases) {
    const auto settings = engine::Settings::fromJson({{"probe", {{c.setting, c.value}}}});
    const WebRequest::Timeouts t = WebRequest::Timeouts::probe(settings);
    // JSON has no infinity or NaN, so dump writes those cases as null in the trace.
    SCOPED_TRACE(std::string(c.setting) + " = " + c.value.dump());
    WebRequest r;
    // Nothing has to listen at this address, because the refusal comes before any connection.
    EXPECT_FALSE(r.start("http://127.0.0.1:9/", t));
    EXPECT_TRUE(r.isDone());
    EXPECT_NE(r.error().find("probe." + std::string(c.setting) + " is "), std::string::npos)
        << r.error();
    EXPECT_NE(r.error().find("at most 3600"), std::string::npos) << r.error();
  }
  // The bounds themselves, and timeouts built in code, named as such.
  EXPECT_EQ((WebRequest::Timeouts{0.001, 3600}.problem()), "");
  // With no settings at all, the defaults must be valid themselves.
  EXPECT_EQ(
      WebRequest::Timeouts::probe(engine::Settings::fromJson(nlohmann::json::object())).problem(),
      "");
  // Values built in code have no setting behind them, so the message says "connect timeout"
  // instead of a "probe." name.
  EXPECT_NE((WebRequest::Timeouts{0, 5}.problem()).find("connect timeout is 0"), std::string::npos);
  EXPECT_NE((WebRequest::Timeouts{5, 1e300}.problem()).find("total timeout is 1e+300"),
            std::string::npos);
}

TEST(WebRequestTest, AnAnswerThatIsNoHttpEndsWithAnError) {
  // The bytes contain no status line, so they cannot be read as an HTTP reply.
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
    // Checked without polling: a refused request must be done the moment start returns.
    EXPECT_TRUE(r.isDone()) << url;
    EXPECT_NE(r.error(), "") << url;
    EXPECT_EQ(r.bytes(), 0u) << url;
  }
}

// With timeouts of 30 seconds, a destructor or restart that waited for the transfer would overrun
// the limits here by far.
TEST(WebRequestTest, DestroyingOrRestartingARunningRequestDoesNotWaitForIt) {
  LocalServer silent(LocalServer::Mode::Silent);
  const auto t0 = Clock::now();
  {
    WebRequest r;
    ASSERT_TRUE(r.start(silent.url(), {30, 30}));
    // Gives the request time to connect, so that it is destroyed while under way.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_LT(since(t0), 1.0);
  LocalServer answer(LocalServer::Mode::Answer, "abc");
  WebRequest r;
  ASSERT_TRUE(r.start(silent.url(), {30, 30}));
  // The result must be the second server's three bytes; nothing from the replaced request may
  // show.
  ASSERT_TRUE(r.start(answer.url(), {1, 5}));  // replaces the first
  ASSERT_TRUE(pollUntilDone(r, 5));
  EXPECT_EQ(r.bytes(), 3u);
  // A finished result has to survive the move.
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
