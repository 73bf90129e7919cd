// Replays fuzz inputs through a target in an ordinary build: `fuzz_replay TARGET PATH...`,
// each PATH a file or a folder of them. A crash ends the run; so does a last guard's catch.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/targets.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 3) {
    std::fprintf(stderr, "usage: fuzz_replay scene|script|settings|prefs PATH...\n");
    return 2;
  }
  const fuzz::Target target = fuzz::targetNamed(argv[1]);
  if (!target) {
    std::fprintf(stderr, "fuzz_replay: unknown target %s\n", argv[1]);
    return 2;
  }
  std::vector<fs::path> files;
  for (int i = 2; i < argc; ++i) {
    if (fs::is_directory(argv[i])) {
      for (const auto& e : fs::recursive_directory_iterator(argv[i]))
        if (e.is_regular_file()) files.push_back(e.path());
    } else if (fs::is_regular_file(argv[i])) {
      files.push_back(argv[i]);
    } else {
      std::fprintf(stderr, "fuzz_replay: no input at %s\n", argv[i]);
      return 2;
    }
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    std::ifstream in(f, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::fprintf(stderr, "%s\n", f.c_str());
    target(bytes);
  }
  std::printf("%zu inputs replayed through %s\n", files.size(), argv[1]);
  return files.empty() ? 1 : 0;
}
