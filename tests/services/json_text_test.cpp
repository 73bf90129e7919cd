// JSON text as content and settings are read: nesting bounded, repeated keys noted with where
// they sit, numbers beyond a double read as infinite, and nothing thrown.

#include "platform/services/json_text.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(JsonTextTest, NestingIsBoundedOutsideStringsOnly) {
  const std::string deepest = std::string(kMaxJsonNesting, '[') + std::string(kMaxJsonNesting, ']');
  const struct {
    std::string text;
    bool ok;
    const char* says;
  } cases[] = {
      {deepest, true, ""},
      {"[" + deepest + "]", false, "t.json:1: nested deeper than 128 arrays and objects"},
      {"\n\n[" + deepest + "]", false, "t.json:3: nested deeper"},
      // Brackets inside strings, escaped quotes included, are text.
      {"{\"a\": \"" + std::string(500, '[') + "\\\"" + std::string(500, '{') + "\"}", true, ""},
  };
  for (const auto& c : cases) {
    JsonText out;
    std::string error;
    EXPECT_EQ(parseJsonText(c.text, "t.json", out, error), c.ok) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(JsonTextTest, RepeatedKeysAreNotedWithTheirPlace) {
  JsonText out;
  std::string error;
  ASSERT_TRUE(parseJsonText(R"({"a": 1, "list": [{}, {"x": 1, "x": 2, "y": 0, "y": 1}],
                                "a": 2, "o": {"k": {"k": 1}}})",
                            "t.json", out, error))
      << error;
  const auto* top = out.duplicatesOf(out.value);
  ASSERT_NE(top, nullptr);
  ASSERT_EQ(top->size(), 1u);
  EXPECT_EQ(top->front().key, "a");
  EXPECT_EQ(top->front().path, "");
  const auto* inner = out.duplicatesOf(out.value["list"][1]);
  ASSERT_NE(inner, nullptr);
  ASSERT_EQ(inner->size(), 2u);
  EXPECT_EQ((*inner)[0].key, "x");
  EXPECT_EQ((*inner)[0].path, "list[1]");
  EXPECT_EQ((*inner)[1].key, "y");
  // The same key in nested objects is no repeat; copies do not share the notes.
  EXPECT_EQ(out.duplicatesOf(out.value["o"]), nullptr);
  const nlohmann::json copy = out.value;
  EXPECT_EQ(out.duplicatesOf(copy), nullptr);
}

TEST(JsonTextTest, NumbersBeyondADoubleReadAsInfinite) {
  JsonText out;
  std::string error;
  ASSERT_TRUE(parseJsonText(R"({"a": [601e4000, -1e999, 11e999], "s": "1e999", "b": 2})", "t.json",
                            out, error))
      << error;
  EXPECT_EQ(out.value["a"][0].get<double>(), HUGE_VAL);
  EXPECT_EQ(out.value["a"][1].get<double>(), -HUGE_VAL);
  EXPECT_EQ(out.value["a"][2].get<double>(), HUGE_VAL);
  EXPECT_EQ(out.value["s"], "1e999");
  EXPECT_EQ(out.value["b"], 2);
  // Each such number costs a parse: a text full of them is refused.
  std::string many = "[";
  for (int i = 0; i < 40; ++i) many += (i ? ", " : "") + std::to_string(i + 1) + "e999";
  EXPECT_FALSE(parseJsonText(many + "]", "t.json", out, error));
  EXPECT_NE(error.find("t.json: number overflow"), std::string::npos) << error;
}

TEST(JsonTextTest, MalformedTextNamesItsLineAndMessagesNeverThrow) {
  JsonText out;
  std::string error;
  EXPECT_FALSE(parseJsonText("{\n\"a\": ,\n}", "t.json", out, error));
  EXPECT_EQ(error.rfind("t.json:2: malformed JSON: ", 0), 0u) << error;
  EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
  EXPECT_EQ(jsonForMessage(nlohmann::json(std::string("\xff\xfe"))),
            "\"\xEF\xBF\xBD\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace engine
