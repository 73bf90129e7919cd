// Commands whose engine parts are not built yet: they stop the run and say so.
#include "game/session.h"

namespace play {

void addPendingLanguage(Language& lang) {
  constexpr std::size_t kMany = 64;
  const auto notYet = [](Session&, const ScriptLine& l) {
    return Outcome::error("\"" + l.words[0] + "\" is not available yet");
  };
  for (const char* name : {"shot"}) lang.commands[name] = {notYet, 1, kMany, name};
}

}  // namespace play
