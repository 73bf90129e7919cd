// Commands and expectations whose engine parts are not built yet.
#include "game/session.h"

namespace play {

void addPendingLanguage(Language& lang) {
  constexpr std::size_t kMany = 64;
  const auto notYet = [](Session&, const ScriptLine& l) {
    return Outcome::error("\"" + l.words[0] + "\" is not available yet");
  };
  for (const char* name : {"tap", "key", "button", "axis", "pointer", "click", "gui", "shot"})
    if (!lang.commands.count(name)) lang.commands[name] = {notYet, 1, kMany, name};
  const auto notYetCheck = [](Session&, const std::vector<std::string>&) {
    return Check{false, "", "this expectation is not available yet"};
  };
  for (const char* name : {"text", "audio", "opened"})
    if (!lang.conditions.count(name)) lang.conditions[name] = {notYetCheck, 0, kMany, name};
}

}  // namespace play
