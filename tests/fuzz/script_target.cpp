// The play-script parser and the checks every script passes before its first line runs.
#include <string>
#include <vector>

#include "fuzz/targets.h"
#include "game/script.h"
#include "game/session.h"

namespace fuzz {

void script(std::string_view input) {
  static const play::Language language = play::makeLanguage();
  std::vector<play::ScriptLine> lines;
  std::string error;
  if (play::parseScript("fuzz.play", std::string(input), lines, error))
    (void)play::checkScript(language, lines, error);
  requireNoGuardCatch("script");
}

}  // namespace fuzz
