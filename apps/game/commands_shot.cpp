// `shot FILE [WxH]`: the screen as it stands (the screen cameras by depth, then the overlay) as
// a PNG picture, 1280 x 720 unless a size is given.
#include <fmt/format.h>

#include "game/numbers.h"
#include "game/session.h"
#include "platform/render/graphics.h"
#include "platform/render/png_file.h"

namespace play {

namespace {

constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;

Outcome shotCommand(Session& s, const ScriptLine& l) {
  int width = kDefaultWidth, height = kDefaultHeight;
  if (l.words.size() == 3 && !parseSize(l.words[2], width, height))
    return Outcome::error("shot: size " + l.words[2] + " is not WxH (1 to 16384 pixels each)");
  std::string err;
  if (!s.ensureScene(err)) return Outcome::error(err);
  std::vector<engine::Color32> pixels;
  if (!engine::graphics().captureScreen(width, height, pixels, err))
    return Outcome::error("shot: " + err);
  if (!engine::writePng(l.words[1], width, height, pixels, err))
    return Outcome::error("shot: " + err);
  s.say(fmt::format("shot {} ({} x {})", l.words[1], width, height));
  return Outcome::ok();
}

}  // namespace

void addShotLanguage(Language& lang) {
  lang.commands["shot"] = {shotCommand, 2, 3, "shot FILE [WxH]"};
}

}  // namespace play
