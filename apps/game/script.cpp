/*
 * Reads the text line by line and cuts each line into words with a character loop whose state is
 * `quoted` and `inWord`. Line numbers count from 1 and include blank lines, so messages match the
 * file.
 */
#include "game/script.h"

#include <sstream>

namespace play {

bool parseScript(const std::string& file, const std::string& text, std::vector<ScriptLine>& out,
                 std::string& error) {
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    ScriptLine line{file, number, {}};
    std::string word;
    bool quoted = false;
    bool inWord = false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
      const char ch = raw[i];
      if (quoted) {
        if (ch == '"') {
          quoted = false;
        } else {
          word += ch;
        }
        continue;
      }
      // "#" opens a comment, except "#N" at the start of a word: a build index.
      const bool buildIndex =
          !inWord && i + 1 < raw.size() && raw[i + 1] >= '0' && raw[i + 1] <= '9';
      if (ch == '#' && !buildIndex && !inWord) break;
      if (ch == '"') {
        quoted = true;
        // Marking the word as begun here lets "" yield an empty word; a quote in mid-word joins
        // on, so a"b c" is one word.
        inWord = true;
        continue;
      }
      if (ch == ' ' || ch == '\t' || ch == '\r') {
        if (inWord) line.words.push_back(word);
        word.clear();
        inWord = false;
        continue;
      }
      word += ch;
      inWord = true;
    }
    if (quoted) {
      error = line.where() + ": unterminated quote";
      return false;
    }
    if (inWord) line.words.push_back(word);
    // Blank and comment lines are dropped, so each stored line has a words[0], which checkScript
    // reads without a test.
    if (!line.words.empty()) out.push_back(std::move(line));
  }
  return true;
}

}  // namespace play
