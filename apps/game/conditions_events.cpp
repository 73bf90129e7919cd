// The expectation on what the timeline recorded: quitting, sounds, vibration, orientation, ad
// calls and the other events that are not log lines.
#include <fmt/format.h>

#include "game/session.h"

namespace play {

namespace {

using Args = std::vector<std::string>;

// Script names of event kinds, and the timeline kinds they stand for.
struct KindName {
  const char* script;
  const char* timeline;
};
constexpr KindName kKinds[] = {
    {"quit", "quit"},           {"sound", "sound"},   {"vibration", "vibrate"},
    {"orientation", "screen"},  {"ad", "ad"},         {"open", "open"},
    {"audio", "audio"},         {"scene", "scene"},   {"pref", "pref"},
    {"timescale", "timescale"}, {"cursor", "cursor"},
};

Check eventCondition(Session& s, const Args& a) {
  const char* kind = nullptr;
  for (const KindName& k : kKinds)
    if (a[0] == k.script) kind = k.timeline;
  if (!kind) {
    std::string names;
    for (const KindName& k : kKinds) names += (names.empty() ? "" : ", ") + std::string(k.script);
    return {false, "", "unknown event kind " + a[0] + " (one of " + names + ")"};
  }
  int others = 0;
  for (const engine::TimelineEvent& e : s.eventsSinceMark()) {
    if (e.kind != kind) continue;
    if (e.text.find(a[1]) != std::string::npos) return {true, "\"" + e.text + "\""};
    ++others;
  }
  return {false, fmt::format("{} other {} events", others, a[0])};
}

}  // namespace

void addEventConditions(Language& lang) {
  lang.conditions["event"] = {eventCondition, 2, 2, "event KIND \"S\""};
}

}  // namespace play
