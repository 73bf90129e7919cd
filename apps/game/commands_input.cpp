// Play-script commands of the input area: keys, touch-controls buttons and axes, and taps on
// 3D objects.
#include <fmt/format.h>

#include "game/numbers.h"
#include "game/session.h"
#include "platform/input/input.h"
#include "platform/packages/touchcontrols/touch_controls.h"

namespace play {

namespace {

// Leaves `down` untouched when the word is neither of the two, so callers must check the result
// first.
bool parseUpDown(const std::string& word, bool& down) {
  if (word == "down")
    down = true;
  else if (word == "up")
    down = false;
  else
    return false;
  return true;
}

// Needs no scene: key, button and axis act on the input state and run no frames themselves, so a
// script can set them before the frames that should see them.
Outcome keyCommand(Session&, const ScriptLine& l) {
  bool down = false;
  if (!parseUpDown(l.words[1], down)) return Outcome::error("usage: key down|up NAME");
  // setKey refuses a name it does not know, which makes a misspelt key an error and not a silent
  // no-op.
  if (!engine::input().setKey(l.words[2], down))
    return Outcome::error(fmt::format("unknown key \"{}\"", l.words[2]));
  return Outcome::ok();
}

Outcome buttonCommand(Session&, const ScriptLine& l) {
  bool down = false;
  if (!parseUpDown(l.words[1], down)) return Outcome::error("usage: button down|up NAME");
  // The word count cannot catch an empty quoted name, so it is refused here.
  if (l.words[2].empty()) return Outcome::error("a button needs a name");
  engine::touchControls().setButton(l.words[2], down);
  return Outcome::ok();
}

Outcome axisCommand(Session&, const ScriptLine& l) {
  double v = 0;
  // The value is parsed as a double and narrowed to float when stored. No range is applied here.
  if (!parseFloat(l.words[2], v)) return Outcome::error("axis takes NAME and a number");
  const std::string& name = l.words[1];
  // Desktop axis names go to the desktop set, which the touch controls fall back to.
  if (engine::Input::isAxisName(name))
    engine::input().setAxis(name, static_cast<float>(v));
  else
    engine::touchControls().setAxis(name, static_cast<float>(v));
  return Outcome::ok();
}

Outcome clickCommand(Session& s, const ScriptLine& l) {
  std::string err;
  if (!s.ensureScene(err)) return Outcome::error(err);
  engine::GameObject* o = s.object(l.words[1]);
  if (!o) return Outcome::error("no object at " + l.words[1]);
  // An inactive object ends as unmet and not as an error: the line is well formed, but the game is
  // not in the state the script expects.
  if (!o->activeInHierarchy())
    return Outcome::unmet(fmt::format("click {}: the object is not active", l.words[1]));
  // Calls the press handler on the object's components directly. No screen position takes part, so
  // whether a camera sees the object or something covers it is not considered.
  s.engine().world().dispatch(*o, [](engine::Component& c) { c.onPointerPress(); });
  return Outcome::ok();
}

}  // namespace

// The counts include the command word, and the handlers index up to words[2] relying on them.
void addInputLanguage(Language& lang) {
  lang.commands["key"] = {keyCommand, 3, 3, "key down|up NAME"};
  lang.commands["button"] = {buttonCommand, 3, 3, "button down|up NAME"};
  lang.commands["axis"] = {axisCommand, 3, 3, "axis NAME V"};
  lang.commands["click"] = {clickCommand, 2, 2, "click PATH"};
}

}  // namespace play
