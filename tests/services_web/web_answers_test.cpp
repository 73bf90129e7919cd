// Scripted answers: an address they hold is answered on their clock, with the request's own
// timeout; any other address goes to the network.

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "common/local_server.h"
#include "platform/services/web_answers.h"
#include "platform/services/web_request.h"

namespace webtest {
namespace {

using engine::WebAnswers;
using engine::WebRequest;
using Kind = WebAnswers::Kind;

// Held by the answer table in most tests here, so no request for it has to leave the machine.
constexpr const char* kUrl = "https://probe.example.org/ping";

struct AnswerCase {
  const char* name;
  WebAnswers::Answer answer;
  double doneAt;  // clock seconds after the start
  bool failed;
  std::size_t bytes;
};

class ScriptedAnswer : public testing::TestWithParam<AnswerCase> {};

// Time moves just when the test sets the clock, so no case sleeps. The start at 100 shows that
// delays count from the request's start and not from zero.
TEST_P(ScriptedAnswer, ArrivesWhenTheClockReachesIt) {
  const AnswerCase& c = GetParam();
  WebAnswers answers;
  answers.setClock(100);
  answers.set(kUrl, c.answer);
  WebRequest r;
  ASSERT_TRUE(r.start(kUrl, {5, 10}, &answers));
  // A case due at 0 must be done straight after start, without the clock moving.
  if (c.doneAt > 0) {
    EXPECT_FALSE(r.isDone());
    // For "Body", due at 0.5, the request must still be open at 100.49 and done at 100.5.
    answers.setClock(100 + c.doneAt - 0.01);
    EXPECT_FALSE(r.isDone());
    EXPECT_EQ(r.bytes(), 0u);
    EXPECT_EQ(r.error(), "");
    answers.setClock(100 + c.doneAt);
  }
  ASSERT_TRUE(r.isDone());
  EXPECT_EQ(r.error().empty(), !c.failed) << r.error();
  EXPECT_EQ(r.bytes(), c.bytes);
  // The huge body reports all 3145728 bytes in bytes() but keeps 1048576 of them in text().
  EXPECT_EQ(r.text().size(), std::min(c.bytes, std::size_t{1} << 20)) << "the kept body is capped";
  EXPECT_EQ(r.status(), c.failed ? 0 : 200);
}

// The last two cases end at 10, the total timeout given to start: one has no answer at all, the
// other has one due at 30, which comes too late.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ScriptedAnswer,
    testing::Values(
        AnswerCase{"Body", {Kind::Body, "pong", 0.5}, 0.5, false, 4},
        AnswerCase{"BodyAtOnce", {Kind::Body, "pong", 0}, 0, false, 4},
        AnswerCase{
            "HugeBodyIsCapped", {Kind::Body, std::string(3 << 20, 'x'), 1}, 1, false, 3 << 20},
        AnswerCase{"Empty", {Kind::Empty, "", 1}, 1, false, 0},
        AnswerCase{"Refused", {Kind::Refused, "", 0.25}, 0.25, true, 0},
        AnswerCase{"SilentEndsAtTheTimeout", {Kind::Silent, "", 0}, 10, true, 0},
        AnswerCase{"LaterThanTheTimeout", {Kind::Body, "pong", 30}, 10, true, 0}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

TEST(ScriptedAnswers, AnAddressTheyDoNotHoldGoesToTheNetwork) {
  LocalServer server(LocalServer::Mode::Answer, "abc");
  WebAnswers answers;
  // The table is not empty, so the request goes to the network because its address differs, not
  // because there is nothing to look up.
  answers.set(kUrl, {Kind::Refused, "", 0});
  WebRequest r;
  ASSERT_TRUE(r.start(server.url(), {1, 5}, &answers));
  // Up to 1000 waits of 5 ms, about five seconds, because this request runs in real time.
  for (int i = 0; i < 1000 && !r.isDone(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(r.text(), "abc");
  EXPECT_EQ(server.accepted(), 1);

  answers.set(server.url(), {Kind::Refused, "", 0});
  // Clearing must bring the address back to the network; were the refusal still held, the text
  // would not be "abc".
  answers.clear(server.url());
  WebRequest again;
  ASSERT_TRUE(again.start(server.url(), {1, 5}, &answers));
  for (int i = 0; i < 1000 && !again.isDone(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(again.text(), "abc");
}

// The table holds a ready answer for this address, yet the scheme check comes first and start
// itself returns false.
TEST(ScriptedAnswers, OtherSchemesAreRefusedAtOnceWhateverTheAnswer) {
  WebAnswers answers;
  answers.set("ftp://probe.example.org/", {Kind::Body, "pong", 0});
  WebRequest r;
  EXPECT_FALSE(r.start("ftp://probe.example.org/", {5, 10}, &answers));
  EXPECT_TRUE(r.isDone());
  EXPECT_NE(r.error(), "");
}

// A request takes its answer when it starts: replacing the table's entry does not change it, and
// neither does destroying the table.
TEST(ScriptedAnswers, ARequestKeepsItsAnswerAndOutlivesTheTable) {
  auto answers = std::make_unique<WebAnswers>();
  answers->set(kUrl, {Kind::Body, "first", 1});
  WebRequest r;
  ASSERT_TRUE(r.start(kUrl, {5, 10}, answers.get()));
  answers->set(kUrl, {Kind::Refused, "", 0});  // for later requests only
  answers->setClock(1);
  // Shared ownership keeps the clock's value readable after the table is gone.
  const std::shared_ptr<const double> clock = answers->clock();
  answers.reset();
  ASSERT_TRUE(r.isDone());
  EXPECT_EQ(r.text(), "first");
  EXPECT_EQ(*clock, 1);
}

TEST(ScriptedAnswers, ACancelledRequestIsDoneAtOnce) {
  WebAnswers answers;
  answers.set(kUrl, {Kind::Body, "pong", 5});
  WebRequest r;
  ASSERT_TRUE(r.start(kUrl, {5, 10}, &answers));
  // The answer is due at 5 and the clock has not moved, so the cancel alone makes the request
  // done.
  r.cancel();
  EXPECT_TRUE(r.isDone());
  EXPECT_EQ(r.error(), "cancelled");
  EXPECT_EQ(r.bytes(), 0u);
}

TEST(ScriptedAnswers, ATimeoutThatCannotBeHonouredIsRefusedBeforeAnyAnswer) {
  WebAnswers answers;
  answers.set(kUrl, {Kind::Silent, "", 0});
  WebRequest r;
  // The total timeout of 0 is refused even though the answer is scripted and no network is
  // involved.
  EXPECT_FALSE(r.start(kUrl, {5, 0}, &answers));
  EXPECT_TRUE(r.isDone());
  EXPECT_NE(r.error().find("total timeout is 0"), std::string::npos) << r.error();
}

}  // namespace
}  // namespace webtest
