/*
 * Maps a target's name to its function and holds what the targets share. A target that needs files
 * writes its input below scratchDir(), cutting it in two with splitAt() where it feeds two files.
 * It then runs the reader and ends with requireNoGuardCatch(), which compares the running count of
 * guard catches with the one kept from the check before.
 */
#include "fuzz/targets.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/services/json_text.h"

namespace fuzz {

namespace {
// The count at the last check; it starts at 0, so a catch before the first check aborts too.
std::uint64_t gCaughtBefore = 0;
}  // namespace

Target targetNamed(std::string_view name) {
  if (name == "scene") return scene;
  if (name == "script") return script;
  if (name == "settings") return settings;
  if (name == "prefs") return prefs;
  return nullptr;
}

void requireNoGuardCatch(std::string_view target) {
  const std::uint64_t now = engine::guardCatches();
  if (now != gCaughtBefore) {
    std::fprintf(stderr, "%.*s: a last guard caught a JSON exception\n",
                 static_cast<int>(target.size()), target.data());
    std::abort();
  }
  gCaughtBefore = now;
}

const std::string& scratchDir() {
  // Never destroyed: the exit handler that removes the folder still needs its name.
  static const std::string* dir = [] {
    // Memory-backed where there is such a folder: the store syncs every write.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? "/dev/shm"
                                           : std::filesystem::temp_directory_path();
    const auto d = base / ("fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    auto* name = new std::string(d.string());
    // Runs on a normal exit; std::abort() skips it, so the folder stays after a failure. The
    // error_code overload reports a failed removal without throwing out of the exit handler.
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(*dir, ec);
    });
    return name;
  }();
  return *dir;
}

void writeFile(const std::string& path, std::string_view text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::pair<std::string_view, std::string_view> splitAt(std::string_view input,
                                                      std::string_view marker) {
  // Both newlines are part of the match, so a marker on the input's very first line is not found.
  // "a\n@template\nb" splits into "a" and "b".
  const std::string line = "\n" + std::string(marker) + "\n";
  const auto at = input.find(line);
  if (at == std::string_view::npos) return {input, {}};
  return {input.substr(0, at), input.substr(at + line.size())};
}

}  // namespace fuzz
