// Splitting play scripts into command lines.
#include <gtest/gtest.h>

#include "game/script.h"

namespace {

// One script text and the words expected from each line that has any. Blank and comment-only lines
// leave no entry, so "# a comment\n\nframes 2\n" expects a single line.
struct SplitCase {
  const char* text;
  std::vector<std::vector<std::string>> lines;
};

class ScriptSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(ScriptSplit, WordsCommentsAndQuotes) {
  std::vector<play::ScriptLine> out;
  std::string error;
  ASSERT_TRUE(play::parseScript("t.play", GetParam().text, out, error)) << error;
  std::vector<std::vector<std::string>> words;
  for (const auto& l : out) words.push_back(l.words);
  EXPECT_EQ(words, GetParam().lines);
}

// The cases pin down when # opens a comment: outside quotes and followed by a space it does, while
// #3, a#b and a quoted "# not a comment" stay words. Quotes are dropped, and "" still counts, so
// the last case expects four words.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptSplit,
    testing::Values(
        SplitCase{"# a comment\n\nframes 2\n", {{"frames", "2"}}},
        SplitCase{"frames 2 # run two\n", {{"frames", "2"}}},
        SplitCase{"load #3\n", {{"load", "#3"}}},
        SplitCase{"load #3 # by index\n", {{"load", "#3"}}},
        SplitCase{"#3 is a build index, not a comment\n",
                  {{"#3", "is", "a", "build", "index,", "not", "a", "comment"}}},
        SplitCase{"expect text /a/b \"two words\"\n", {{"expect", "text", "/a/b", "two words"}}},
        SplitCase{"gui press \"# not a comment\"\n", {{"gui", "press", "# not a comment"}}},
        SplitCase{"set /x T.f a#b\n", {{"set", "/x", "T.f", "a#b"}}},
        SplitCase{"expect text /a \"\"\n", {{"expect", "text", "/a", ""}}}));

TEST(ScriptSplitErrors, AnUnterminatedQuoteNamesTheLine) {
  std::vector<play::ScriptLine> out;
  std::string error;
  // The valid first line does not save the parse, and the expected 2 shows that lines count from
  // 1.
  EXPECT_FALSE(play::parseScript("t.play", "frames 1\ntap \"/a\n", out, error));
  EXPECT_EQ(error, "t.play:2: unterminated quote");
}

}  // namespace
