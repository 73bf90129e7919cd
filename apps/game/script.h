#pragma once
// Play scripts: one command a line, words split on blanks, quoted words may hold blanks.

#include <string>
#include <vector>

namespace play {

struct ScriptLine {
  std::string file;
  int line = 0;
  std::vector<std::string> words;
  /// "FILE:LINE".
  std::string where() const { return file + ":" + std::to_string(line); }
};

/// Splits a script's text into command lines; false with "FILE:LINE: message" on a bad line.
bool parseScript(const std::string& file, const std::string& text, std::vector<ScriptLine>& out,
                 std::string& error);

}  // namespace play
