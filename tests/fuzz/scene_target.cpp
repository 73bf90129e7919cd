// The scene loader on fuzzed scene and template text, with the shipped game's types; what
// loads is built and played for two frames, so that physics input is fuzzed too.
#include <filesystem>
#include <vector>

#include "fuzz/targets.h"
#include "game_types.h"
#include "platform/core/engine.h"

namespace fuzz {

void scene(std::string_view input) {
  static const std::string dir = [] {
    const std::string d = scratchDir() + "/content";
    std::filesystem::create_directories(d + "/scenes");
    std::filesystem::create_directories(d + "/templates");
    writeFile(d + "/scenes/build.json", R"({"scenes": ["fuzz"]})");
    return d;
  }();
  const auto [sceneText, templateText] = splitAt(input, "@template");
  writeFile(dir + "/scenes/fuzz.json", sceneText);
  writeFile(dir + "/templates/fuzz.json", templateText);

  // A fresh engine each time: nothing of one input reaches the next.
  engine::EngineConfig config;
  config.contentDir = dir;
  std::string error;
  auto e = engine::Engine::create(config, error);
  if (!e) std::abort();  // the content folder holds nothing that could be refused
  setupGame(*e);
  if (!e->scenes().loadBuildList(error)) std::abort();
  std::vector<engine::LoadError> errors;
  if (e->scenes().loadNow("fuzz", 0, errors))
    for (int i = 0; i < 2; ++i) e->frame(1.0f / 60);
  requireNoGuardCatch("scene");
}

}  // namespace fuzz
