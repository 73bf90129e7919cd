/*
 * Takes a play script from text to exit status: read it, parse it, check the frame rate, start the
 * engine, then let a session run the lines. A stage that fails before the session prints its
 * reason to stderr and returns 2; after that the status is the session's own.
 */
#include "game/play.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

#include "game/engine_start.h"
#include "game/session.h"
#include "platform/core/engine.h"

namespace play {

namespace {
// A folder opens like a file and reads as empty, so it is refused by name.
bool readScript(const std::string& path, std::string& text, std::string& why) {
  if (path == "-") {
    std::stringstream buf;
    buf << std::cin.rdbuf();
    text = buf.str();
    return true;
  }
  // stat follows symbolic links, so a link to a regular file is accepted.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    why = std::strerror(errno);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    why = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = std::strerror(errno);
    return false;
  }
  text.assign(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) {
    why = "read error";
    return false;
  }
  return true;
}
}  // namespace

// Core commands, core conditions and the engine modules' commands go into one language, which the
// windowed run builds through this same call.
Language makeLanguage() {
  Language language;
  addCoreLanguage(language);
  addCoreConditions(language);
  addGameLanguage(language);
  return language;
}

int runPlay(const PlayOptions& o, const GameSetup& setup) {
  std::string text;
  std::string why;
  if (!readScript(o.script, text, why)) {
    fmt::print(stderr, "{}: cannot read the script: {}\n", o.script, why);
    return 2;
  }
  // Parsing needs no engine, so a malformed script is refused before one is started.
  std::vector<ScriptLine> lines;
  std::string error;
  const std::string name = o.script == "-" ? "<stdin>" : o.script;
  if (!parseScript(name, text, lines, error)) {
    fmt::print(stderr, "{}\n", error);
    return 2;
  }
  if (o.fps <= 0 || o.fps > 10000) {
    fmt::print(stderr, "--fps must be between 1 and 10000\n");
    return 2;
  }

  auto engine = startEngine({o.prefs, o.content, o.settings, o.seed}, setup, error);
  if (!engine) {
    fmt::print(stderr, "{}\n", error);
    return 2;
  }

  const Language language = makeLanguage();
  SessionOptions so;
  so.fps = o.fps;
  so.quiet = o.quiet;
  Session session(*engine, language, so);
  return session.run(lines);
}

}  // namespace play
