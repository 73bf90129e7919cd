// Play-script commands and expectations of the UI, audio and link areas: button taps, pointer
// events, immediate-mode presses, texts, the audio pause and opened links.
#include <fmt/format.h>

#include "game/finger.h"
#include "game/numbers.h"
#include "game/session.h"
#include "platform/audio/audio.h"
#include "platform/ui/button.h"
#include "platform/ui/gui.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/text.h"

namespace play {

namespace {

// Why the button on `o` cannot be pressed now; empty when it can.
std::string whyNotPressable(const engine::GameObject& o, const engine::Button& b) {
  // The first reason that applies is returned, so a button that is both inactive and locked is
  // reported as not active.
  if (!o.activeInHierarchy()) return "the button is not active";
  if (!b.enabled()) return "the button is disabled";
  if (!b.interactable) return "the button is not interactable";
  return {};
}

// `tap PATH ifactive` is a finger on a button that may not be there: a hidden or locked button
// takes no press, and the run goes on.
Outcome tapCommand(Session& s, const ScriptLine& l) {
  std::string err;
  if (!s.ensureScene(err)) return Outcome::error(err);
  const std::string& path = l.words[1];
  const bool ifActive = l.words.size() == 3;
  // The third word can only be `ifactive`. Anything else is refused before the object is looked
  // up, so a typo cannot pass as a plain tap.
  if (ifActive && l.words[2] != "ifactive") return Outcome::error("usage: tap PATH [ifactive]");
  engine::GameObject* o = s.object(path);
  // A missing object or a missing Button is an error even with `ifactive`, which excuses only a
  // button that exists but cannot be pressed now.
  if (!o) return Outcome::error("no object at " + path);
  auto* b = o->getComponent<engine::Button>();
  if (!b) return Outcome::error(path + " has no Button");
  if (const std::string why = whyNotPressable(*o, *b); !why.empty()) {
    // Without `ifactive` a button that cannot be pressed is unmet, not an error. With it, the
    // reason goes on the timeline, so the skipped press can still be seen in the output.
    if (!ifActive) return Outcome::unmet("tap " + path + ": " + why);
    s.timelineLine("tap", path + ": not pressed, " + why);
    return Outcome::ok();
  }
  // Presses the button itself, with no pointer position, so what lies on top of it on the screen
  // plays no part.
  b->press();
  return Outcome::ok();
}

Outcome pointerCommand(Session& s, const ScriptLine& l) {
  std::string err;
  if (!s.ensureScene(err)) return Outcome::error(err);
  // Has no value until one of the three words matches. The last branch returns, so it is never
  // read unset.
  engine::EventTriggerType type;
  const std::string& kind = l.words[1];
  if (kind == "down")
    type = engine::EventTriggerType::PointerDown;
  else if (kind == "drag")
    type = engine::EventTriggerType::Drag;
  else if (kind == "up")
    type = engine::EventTriggerType::PointerUp;
  else
    return Outcome::error("usage: pointer down|drag|up PATH X Y");
  double x = 0, y = 0;
  // Both coordinates are parsed before the object is looked up, so a bad number is reported first.
  if (!parseFloat(l.words[3], x) || !parseFloat(l.words[4], y))
    return Outcome::error("pointer takes screen pixels X Y");
  const std::string& path = l.words[2];
  engine::GameObject* o = s.object(path);
  if (!o) return Outcome::error("no object at " + path);
  if (!o->activeInHierarchy())
    return Outcome::unmet(fmt::format("pointer {} {}: the element is not active", kind, path));
  // sendPointer gives the number of receivers. Zero means that nothing on the element listens,
  // which is reported as a script error so that the event does not vanish unnoticed.
  if (sendPointer(*o, type, engine::Vec2(x, y)) == 0)
    return Outcome::error(path + " takes no pointer events (no EventTrigger or touch control)");
  return Outcome::ok();
}

// Needs the immediate-mode module but no scene: controls are named by their text, label or index
// and not by an object path.
Outcome guiCommand(Session& s, const ScriptLine& l) {
  engine::gui::GuiModule* g = s.engine().module<engine::gui::GuiModule>();
  if (!g) return Outcome::error("the immediate-mode controls are not installed");
  if (l.words[1] == "press" && l.words.size() == 3) {
    g->pressButton(l.words[2]);
    return Outcome::ok();
  }
  double v = 0;
  // The number is parsed as part of the condition, so a value that is not a number falls through
  // to the usage error and the slider is not moved.
  if (l.words[1] == "slider" && l.words.size() == 4 && parseFloat(l.words[3], v)) {
    g->moveSlider(l.words[2], static_cast<float>(v));
    return Outcome::ok();
  }
  return Outcome::error("usage: gui press \"TEXT\" | gui slider \"LABEL-OR-INDEX\" V");
}

Check textCondition(Session& s, const std::vector<std::string>& a) {
  engine::GameObject* o = s.object(a[0]);
  if (!o) return {false, "", "no object at " + a[0]};
  const auto* t = o->getComponent<engine::Text>();
  if (!t) return {false, "", a[0] + " has no Text"};
  // The comparison is exact, including case and spaces. The text found is quoted, so an empty one
  // or a trailing space shows in the message.
  return {t->text == a[1], "\"" + t->text + "\""};
}

Check audioCondition(Session&, const std::vector<std::string>& a) {
  if (a[0] != "paused" && a[0] != "playing") return {false, "", "usage: audio paused|playing"};
  const bool paused = engine::audio().paused();
  // Compares two truths: for `audio playing` the right side is false, so the condition holds when
  // `paused` is false too.
  return {paused == (a[0] == "paused"), paused ? "paused" : "playing"};
}

// Searches the events from the start of the timeline, so a link opened at an earlier point still
// counts, and checking it does not use it up.
Check openedCondition(Session& s, const std::vector<std::string>& a) {
  int opened = 0;
  std::string last;
  for (const engine::TimelineEvent& e : s.engine().timeline().events()) {
    if (e.kind != "open") continue;
    if (e.text == a[0]) return {true, "\"" + e.text + "\""};
    // A match has already returned, so only other links are counted. After two of them the message
    // gives the number 2 and the address of the later one.
    ++opened;
    last = e.text;
  }
  if (opened == 0) return {false, "no link opened"};
  return {false, fmt::format("{} other links, the last \"{}\"", opened, last)};
}

}  // namespace

// Command counts include the command word, condition counts do not: `pointer down PATH X Y` is 5,
// `text PATH "S"` is 2. The handlers index their words relying on these minimums.
void addUiLanguage(Language& lang) {
  lang.commands["tap"] = {tapCommand, 2, 3, "tap PATH [ifactive]"};
  lang.commands["pointer"] = {pointerCommand, 5, 5, "pointer down|drag|up PATH X Y"};
  lang.commands["gui"] = {guiCommand, 3, 4, "gui press \"TEXT\" | gui slider \"LABEL-OR-INDEX\" V"};
  lang.conditions["text"] = {textCondition, 2, 2, "text PATH \"S\""};
  lang.conditions["audio"] = {audioCondition, 1, 1, "audio paused|playing"};
  lang.conditions["opened"] = {openedCondition, 1, 1, "opened \"URL\""};
}

}  // namespace play
