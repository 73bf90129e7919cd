// The play-script command `web`: how requests to an address answer, and after how long of
// unscaled frame time, so that a script ties a request's end to its frames.
#include "game/numbers.h"
#include "game/session.h"
#include "platform/services/web_answers.h"

namespace play {

namespace {

constexpr const char* kWebUsage =
    "web URL|probe answer \"TEXT\" [after S] | web URL|probe empty|refused [after S] | "
    "web URL|probe silent | web URL|probe network";

Outcome webCommand(Session& s, const ScriptLine& l) {
  using Kind = engine::WebAnswers::Kind;
  // "probe" stands for the connectivity probe's address in the settings.
  const std::string url =
      l.words[1] == "probe" ? s.engine().settings().getString("probe.url") : l.words[1];
  const std::string& how = l.words[2];
  auto& answers = s.engine().webAnswers();
  const std::size_t n = l.words.size();
  if ((how == "network" || how == "silent") && n != 3)
    return Outcome::error(std::string("usage: ") + kWebUsage);
  if (how == "network") {
    answers.clear(url);
    return Outcome::ok();
  }
  engine::WebAnswers::Answer answer;
  std::size_t next = 3;
  if (how == "answer") {
    if (n < 4) return Outcome::error(std::string("usage: ") + kWebUsage);
    answer.kind = Kind::Body;
    answer.body = l.words[3];
    next = 4;
  } else if (how == "empty") {
    answer.kind = Kind::Empty;
  } else if (how == "refused") {
    answer.kind = Kind::Refused;
  } else if (how == "silent") {
    answer.kind = Kind::Silent;
  } else {
    return Outcome::error(std::string("usage: ") + kWebUsage);
  }
  if (n == next + 2 && l.words[next] == "after") {
    if (!parseFloat(l.words[next + 1], answer.after) || answer.after < 0)
      return Outcome::error("after takes seconds");
  } else if (n != next) {
    return Outcome::error(std::string("usage: ") + kWebUsage);
  }
  answers.set(url, std::move(answer));
  return Outcome::ok();
}

}  // namespace

void addWebLanguage(Language& lang) {
  lang.commands["web"] = {webCommand, 3, 6, kWebUsage};
}

}  // namespace play
