/*
 * Counts callbacks on the component itself, ping also noting the current engine's game time, and
 * registers the names by which tweens find these methods.
 */
#include "tween/support/tween_fixture.h"

namespace tweentest {

void CallCounter::ping() {
  ++pings;
  pingTimes.push_back(engine::Engine::current().time().time());
}

void CallCounter::reset() {
  ++resets;
}

void CallCounter::describe(engine::TypeBuilder<CallCounter>& t) {
  t.name("CallCounter").method("ping", &CallCounter::ping).method("reset", &CallCounter::reset);
}

void Silent::describe(engine::TypeBuilder<Silent>& t) {
  t.name("Silent");
}

}  // namespace tweentest
