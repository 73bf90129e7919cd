// The preference store's open path on fuzzed file bytes: a thin driver that opens the file,
// reads and writes one key, and clears away whatever the store left beside it.
#include <filesystem>
#include <string>

#include "fuzz/targets.h"
#include "platform/services/prefs_store.h"

namespace fuzz {

void prefs(std::string_view input) {
  namespace fs = std::filesystem;
  static const std::string dir = scratchDir() + "/prefs";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string file = dir + "/prefs.sqlite";
  writeFile(file, input);
  std::string error;
  if (auto store = engine::PrefsStore::open(file, {}, error)) {
    (void)store->getInt("coin");
    (void)store->hasKey("Level");
    (void)store->setInt("coin", 5);  // its result, where it has one, is not what is fuzzed
  }
  requireNoGuardCatch("prefs");
}

}  // namespace fuzz
