/*
 * Parks suspended coroutines and timed method steps in one waiting list and ends their waits from
 * a frame pass and a physics step pass. Awaiters hand their coroutine to suspend; a pass swaps the
 * list into a scratch list, resumes what is due and moves the rest back. Entries belong to a
 * component, whose routineCount_ follows them, and are dropped if it is gone or inactive when they
 * come due. Delayed calls have their own list, handled after the routines of a frame.
 */
#include "platform/core/routine.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/engine.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Engine::current().log().error(fmt::format("routine failed: {}", e.what()));
  } catch (...) {
    Engine::current().log().error("routine failed");
  }
}

Scheduler::~Scheduler() {
  endAll();
}

void Scheduler::suspend(RoutineHandle h, WaitKind kind, double amount,
                        std::function<bool()> until) {
  h.promise().detached = true;
  const Time& t = engine_.time();
  const double start = kind == WaitKind::Realtime ? t.realtimeSinceStartup() : t.time();
  waiting_.push_back({h, h.promise().owner, kind, start, amount, t.frameCount(), std::move(until)});
  if (Component* c = engine_.world().get(h.promise().owner)) ++c->routineCount_;
}

// Does nothing the second time: clearing handle and starts leaves the entry dead, so the count
// goes down once and the coroutine is destroyed once.
void Scheduler::drop(Entry& e) {
  if (!live(e)) return;
  if (Component* c = engine_.world().get(e.owner))
    if (c->routineCount_ > 0) --c->routineCount_;
  if (e.handle) e.handle.destroy();
  e.handle = {};
  e.starts = 0;
}

void Scheduler::addStep(Component& c, const MethodInfo& m, float seconds) {
  const Time& t = engine_.time();
  const double now = t.time();
  const double amount = std::max(0.0f, seconds);
  // A wait longer than the slack cannot end before time moves on, so every start made while
  // the clock stands (a loading phase under time scale 0 starts one a frame) ends in one frame.
  const bool needsTime = amount > Time::slack(amount);
  constexpr int kLookBack = 32;  // the shared entry is among the newest ones
  int looked = 0;
  for (auto it = waiting_.rbegin(); it != waiting_.rend() && looked < kLookBack; ++it, ++looked) {
    Entry& e = *it;
    // Two starts of 0.5 seconds made at time 3 by one owner for one step share an entry with
    // starts 2. Without needsTime the frame must match too, as a start made a frame later must
    // come due a frame later.
    if (e.step == &m && e.starts > 0 && e.owner == c.id() && e.start == now && e.amount == amount &&
        (needsTime || e.frame == t.frameCount())) {
      ++e.starts;
      return;
    }
  }
  Entry e{{}, c.id(), WaitKind::Seconds, now, amount, t.frameCount(), {}};
  e.step = &m;
  e.starts = 1;
  waiting_.push_back(std::move(e));
  // One per entry, however many starts it gathers, to match the single decrement in drop.
  ++c.routineCount_;
}

void Scheduler::runSteps(Entry& e) {
  // Each start acts in turn. The entry stays counted on its owner until the last one has
  // acted, so that one which ends the owner, or stops its routines, ends the rest.
  while (e.starts > 0) {
    Component* owner = engine_.world().get(e.owner);
    if (!owner || !owner->gameObject().activeInHierarchy()) break;
    owner->gameObject().world().guarded(*owner, [&] { e.step->afterWait(*owner); });
    if (!live(e)) return;  // dropped while it acted
    // The last start is left for drop: with 3 starts the step acts at 3, 2 and 1, and only then is
    // the owner's count lowered.
    if (e.starts == 1) break;
    --e.starts;
  }
  drop(e);
}

std::size_t Scheduler::waitingStarts() const {
  std::size_t n = 0;
  for (const Entry& e : waiting_) n += e.handle ? 1 : e.starts;
  return n;
}

bool Scheduler::resumeOne(Entry& e) {
  Component* owner = engine_.world().get(e.owner);
  if (!owner || !owner->gameObject().activeInHierarchy()) {
    drop(e);
    return true;
  }
  RoutineHandle h = e.handle;
  // The count is lowered first, as a new wait counts itself again. The handle is cleared before
  // resuming, so that endRoutinesOf called from inside the routine cannot destroy it while it
  // runs.
  --owner->routineCount_;
  e.handle = {};
  h.promise().detached = false;
  h.resume();  // may suspend again (re-registering itself) or finish
  if (h.done()) h.destroy();
  return true;
}

void Scheduler::resumeFrame() {
  const Time& t = engine_.time();
  const std::uint64_t frame = t.frameCount();
  // Entries added while resuming wait for a later frame; walk a stable copy.
  scratch_.clear();
  scratch_.swap(waiting_);
  for (std::size_t i = 0; i < scratch_.size(); ++i) {
    Entry& e = scratch_[i];
    if (!live(e)) continue;
    bool due = false;
    // A wait begun in this frame is never due in it, even one of zero seconds.
    if (e.frame < frame) {
      switch (e.kind) {
        case WaitKind::Seconds:
          due = t.time() - e.start + Time::slack(e.amount) >= e.amount;
          break;
        case WaitKind::Realtime:
          due = t.realtimeSinceStartup() - e.start + Time::slack(e.amount) >= e.amount;
          break;
        case WaitKind::NextFrame:
          due = true;
          break;
        case WaitKind::FixedStep:
          due = false;
          break;
        case WaitKind::Until: {
          Component* owner = engine_.world().get(e.owner);
          if (!owner || !owner->gameObject().activeInHierarchy()) {
            due = true;  // resumeOne drops it
            break;
          }
          try {
            // A condition that throws reads as false and is asked again next frame.
            due = e.until && e.until();
          } catch (...) {
            due = false;
          }
          break;
        }
      }
    }
    if (due && e.step) {
      runSteps(e);
    } else if (due) {
      resumeOne(e);
    } else {
      waiting_.push_back(std::move(e));
      // Moving only copies a coroutine handle, so the old entry is cleared; otherwise
      // endRoutinesOf, which also walks scratch_, would drop the routine twice.
      e.handle = {};
      e.starts = 0;
    }
  }
  scratch_.clear();

  if (delayed_.empty()) return;
  delayedScratch_.clear();
  delayedScratch_.swap(delayed_);
  // Calls that come due in one frame run by due time, 1.0 before 1.2; equal times keep their list
  // order.
  std::stable_sort(delayedScratch_.begin(), delayedScratch_.end(),
                   [](const Delayed& a, const Delayed& b) { return a.due < b.due; });
  for (Delayed& d : delayedScratch_) {
    Component* c = engine_.world().get(d.component);
    if (!c) continue;  // dropped with its object
    if (d.frame < frame && t.time() + Time::slack(d.delay) >= d.due) {
      callMethod(*c, *d.method, {});
    } else {
      delayed_.push_back(d);
    }
  }
  delayedScratch_.clear();
}

// There is no frame test here, so a wait made in one physics step can end at the next within the
// same frame.
void Scheduler::resumeFixedStep() {
  if (waiting_.empty()) return;
  scratch_.clear();
  scratch_.swap(waiting_);
  for (Entry& e : scratch_) {
    if (!live(e)) continue;
    if (e.kind == WaitKind::FixedStep) {
      resumeOne(e);
    } else {
      waiting_.push_back(std::move(e));
      e.handle = {};
      e.starts = 0;
    }
  }
  scratch_.clear();
}

void Scheduler::endRoutinesOf(Component& c) {
  for (Entry& e : waiting_)
    if (e.owner == c.id()) drop(e);
  // Only waiting_ is compacted; entries in scratch_ are just marked dead, since a pass may hold
  // references into it.
  std::erase_if(waiting_, [](const Entry& e) { return !live(e); });
  // Also those held in a pass that is under way.
  for (Entry& e : scratch_)
    if (e.owner == c.id()) drop(e);
  c.routineCount_ = 0;
}

void Scheduler::endAll() {
  for (Entry& e : waiting_) drop(e);
  waiting_.clear();
  for (Entry& e : scratch_) drop(e);
  delayed_.clear();
}

// A negative delay becomes 0, and the frame stored here still holds the call back to a later
// frame.
void Scheduler::addDelayed(ComponentId c, const MethodInfo* method, float delay) {
  const Time& t = engine_.time();
  delay = std::max(0.0f, delay);
  delayed_.push_back({c, method, t.time() + delay, delay, t.frameCount()});
}

void WaitSeconds::await_suspend(RoutineHandle h) const {
  Engine::current().scheduler().suspend(h, WaitKind::Seconds, seconds);
}
void WaitRealtime::await_suspend(RoutineHandle h) const {
  Engine::current().scheduler().suspend(h, WaitKind::Realtime, seconds);
}
void NextFrame::await_suspend(RoutineHandle h) const {
  Engine::current().scheduler().suspend(h, WaitKind::NextFrame, 0);
}
void WaitFixedStep::await_suspend(RoutineHandle h) const {
  Engine::current().scheduler().suspend(h, WaitKind::FixedStep, 0);
}
// Not const like the other awaiters, since it moves its condition into the waiting entry.
void WaitUntil::await_suspend(RoutineHandle h) {
  Engine::current().scheduler().suspend(h, WaitKind::Until, 0, std::move(condition));
}

}  // namespace engine
