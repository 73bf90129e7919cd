// The settings reader on a fuzzed settings file and override, then every kind of read.
#include <string>

#include "fuzz/targets.h"
#include "platform/services/settings.h"

namespace fuzz {

void settings(std::string_view input) {
  static const std::string main = scratchDir() + "/settings.json";
  static const std::string over = scratchDir() + "/override.json";
  const auto [mainText, overText] = splitAt(input, "@override");
  writeFile(main, mainText);
  writeFile(over, overText);
  std::string error;
  const auto s = engine::Settings::load(main, overText.empty() ? "" : over, error);
  if (s) {
    (void)s->getString("links.rate");
    (void)s->getNumber("probe.timeout", 1);
    (void)s->getBool("ads.fill", true);
    (void)s->has("probe");
  }
  requireNoGuardCatch("settings");
}

}  // namespace fuzz
