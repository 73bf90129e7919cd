/*
 * Runs the game as a child process with a temporary folder of its own, waits for it to end and
 * returns its exit status and printed text. playOn puts its fixed options first and calls runGame,
 * which writes the script and, like runGameWith, leaves the start to spawn. The folder holds the
 * captured output, so it is removed only after spawn has read it back.
 */
#include "common/game_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

extern char** environ;

namespace testcommon {

namespace fs = std::filesystem;

namespace {
fs::path scratchDir() {
  return fs::temp_directory_path() /
         ("game_play_" + std::to_string(::getpid()) + "_" + std::to_string(std::random_device{}()));
}

GameRun spawn(const std::vector<std::string>& args, Runner runner, const fs::path& dir) {
  // The build says where its runners are.
  const fs::path game = runner == Runner::Game ? GAME_BINARY : GAME_TEST_BINARY;
  const fs::path out = dir / "out.txt";
  GameRun run;
  const std::string g = game.string();
  std::vector<std::string> all = {"game"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of `all`, so that vector must be complete by now and stay
  // unchanged until the child has started.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The actions run in the order added: descriptor 1 must already be the file when it is copied to
  // 2. Both then share one write position and do not overwrite each other.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  if (::posix_spawn(&pid, g.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // An exit with 2 gives 2; a child ended by a signal gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  } else {
    run.output = "cannot start " + g;
  }
  posix_spawn_file_actions_destroy(&actions);
  std::stringstream text;
  text << std::ifstream(out).rdbuf();
  run.output += text.str();
  return run;
}
}  // namespace

GameRun runGameWith(const std::vector<std::string>& args, Runner runner) {
  const fs::path dir = scratchDir();
  fs::create_directories(dir);
  GameRun run = spawn(args, runner, dir);
  fs::remove_all(dir);
  return run;
}

GameRun runGame(const std::string& script, const std::vector<std::string>& options, Runner runner) {
  const fs::path dir = scratchDir();
  fs::create_directories(dir);
  const fs::path file = dir / "test.play";
  std::ofstream(file) << script;
  std::vector<std::string> args = {"play", file.string()};
  args.insert(args.end(), options.begin(), options.end());
  GameRun run = spawn(args, runner, dir);
  fs::remove_all(dir);
  return run;
}

GameRun playOn(const std::string& content, const std::string& script,
               const std::vector<std::string>& extra, Runner runner) {
  std::vector<std::string> options = {"--prefs", ":memory:", "--quiet", "--content", content};
  options.insert(options.end(), extra.begin(), extra.end());
  return runGame(script, options, runner);
}

}  // namespace testcommon
