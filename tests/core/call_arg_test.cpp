// One conversion of a written argument (a scene's "arg", a script word) into a method's argument.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/call_arg.h"
#include "platform/core/type_info.h"

namespace coretest {
namespace {

using engine::CallArg;
using engine::MethodKind;
using engine::WrittenArg;

// One row: a method kind, the argument as written, and either the converted value or the full
// refusal text. Rows that expect a refusal leave the value empty, because it is compared only when
// the argument fits.
struct SceneArg {
  MethodKind kind;
  const char* arg;  // the JSON of "arg"; null: the binding has none
  CallArg expected;
  // Compared as a whole string, so it includes the method's name, which the test sets to "m".
  const char* error;  // empty: it fits
};

class SceneArgTest : public ::testing::TestWithParam<SceneArg> {};

TEST_P(SceneArgTest, FitsOrSaysWhatTheMethodTakes) {
  const SceneArg& p = GetParam();
  engine::MethodInfo m;
  m.name = "m";
  m.kind = p.kind;
  // A named local, because the call below takes a pointer to it. A written "null" still gives a
  // pointer to a JSON null, while a missing argument gives a null pointer, and the two count as
  // different: NoArg accepts the second and refuses the first.
  const nlohmann::json value = p.arg ? nlohmann::json::parse(p.arg) : nlohmann::json();
  // Starts as a value that no row expects, so a conversion that reports success without writing
  // its result fails. The NoArg row needs the 7 replaced by the empty state.
  CallArg out = 7;
  std::string err;
  const bool fits = engine::callArgFor(m, WrittenArg::fromJson(p.arg ? &value : nullptr), out, err);
  EXPECT_EQ(fits, std::string(p.error).empty()) << err;
  if (fits)
    EXPECT_EQ(out, p.expected);
  else
    EXPECT_EQ(err, p.error);
}

// Variant equality also compares which alternative is held, so a written 3 must become the int 3
// for IntArg but the float 3.0f for FloatArg.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SceneArgTest,
    ::testing::Values(SceneArg{MethodKind::NoArg, nullptr, std::monostate{}, ""},
                      SceneArg{MethodKind::NoArg, "1", {}, "m takes no argument"},
                      SceneArg{MethodKind::NoArg, "null", {}, "m takes no argument"},
                      SceneArg{MethodKind::IntArg, "3", 3, ""},
                      SceneArg{MethodKind::IntArg, "-2", -2, ""},
                      SceneArg{MethodKind::IntArg, "2.5", {}, "m takes a whole number \"arg\""},
                      SceneArg{MethodKind::IntArg, "\"3\"", {}, "m takes a whole number \"arg\""},
                      SceneArg{MethodKind::IntArg, nullptr, {}, "m takes a whole number \"arg\""},
                      SceneArg{MethodKind::FloatArg, "3", 3.0f, ""},
                      SceneArg{MethodKind::FloatArg, "0.25", 0.25f, ""},
                      SceneArg{MethodKind::FloatArg, "true", {}, "m takes a number \"arg\""},
                      SceneArg{MethodKind::TimedStep, "1.5", 1.5f, ""},
                      SceneArg{MethodKind::TimedStep, nullptr, {}, "m takes a number \"arg\""},
                      SceneArg{MethodKind::StringArg, "\"hi\"", std::string("hi"), ""},
                      SceneArg{MethodKind::StringArg, "5", {}, "m takes a text \"arg\""},
                      SceneArg{MethodKind::StringArg, "[]", {}, "m takes a text \"arg\""}));

TEST(CallArgTest, AWordThatReadsSeveralWaysServesEachKind) {
  // Filled by hand with all three readings at once. The method's kind alone then decides which one
  // is used: whole for IntArg, number for FloatArg and TimedStep, text for StringArg.
  WrittenArg word;
  word.present = true;
  word.whole = 5;
  word.number = 5.0f;
  word.text = "5";
  const std::pair<MethodKind, CallArg> kinds[] = {{MethodKind::IntArg, 5},
                                                  {MethodKind::FloatArg, 5.0f},
                                                  {MethodKind::TimedStep, 5.0f},
                                                  {MethodKind::StringArg, std::string("5")}};
  for (const auto& [kind, expected] : kinds) {
    engine::MethodInfo m;
    m.name = "m";
    m.kind = kind;
    CallArg out;
    std::string err;
    ASSERT_TRUE(engine::callArgFor(m, word, out, err)) << err;
    EXPECT_EQ(out, expected);
  }
  // The kind is left at its default, which the expected message shows to be one without an
  // argument. A word that is present is refused there, however many readings it has.
  engine::MethodInfo none;
  none.name = "quiet";
  CallArg out;
  std::string err;
  EXPECT_FALSE(engine::callArgFor(none, word, out, err));
  EXPECT_EQ(err, "quiet takes no argument");
}

}  // namespace
}  // namespace coretest
