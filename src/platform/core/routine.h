#pragma once
// Routines: C++20 coroutines owned by a component, resumed by the engine after their waits.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/type_info.h"

namespace engine {

/// The return type of a routine. Write a timed step as `Routine step(float s)`.
class Routine {
 public:
  struct promise_type {
    ComponentId owner{};
    bool detached = false;  // handed to the scheduler

    template <class Self, class... Args>
    requires std::is_base_of_v<Component, std::remove_cvref_t<Self>>
    explicit promise_type(Self& self, Args&&...) : owner(self.id()) {}

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    // A routine that finished before its first wait is freed here; otherwise the scheduler owns it.
    if (handle_ && !handle_.promise().detached) handle_.destroy();
  }

 private:
  std::coroutine_handle<promise_type> handle_;
};

using RoutineHandle = std::coroutine_handle<Routine::promise_type>;

enum class WaitKind { Seconds, Realtime, NextFrame, FixedStep, Until };

/// Keeps the waiting routines and the delayed calls and resumes them at their phase.
class Scheduler {
 public:
  explicit Scheduler(Engine& engine) : engine_(engine) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  /// Registers a suspended routine with its wait.
  void suspend(RoutineHandle h, WaitKind kind, double amount, std::function<bool()> until = {});
  /// Phase 6: resumes routines whose waits are over, then runs due delayed calls.
  void resumeFrame();
  /// End of each physics step: resumes routines waiting for it.
  void resumeFixedStep();
  /// Ends, without resuming, every routine owned by this component.
  void endRoutinesOf(Component& c);
  /// Ends every routine (scene replaced or engine shut down).
  void endAll();
  /// Calls `method` on the component after `delay` scaled seconds.
  void addDelayed(ComponentId c, const MethodInfo* method, float delay);
  /// Starts a timed step that runs no routine (`m.afterWait`): it acts once `seconds` of scaled
  /// time have passed. Starts of the same step on the same component at the same moment, whose
  /// waits therefore end in the same frame, share one entry that counts them.
  void addStep(Component& c, const MethodInfo& m, float seconds);
  /// Number of waiting entries: routines, and timed steps with their shared starts.
  std::size_t waitingCount() const { return waiting_.size(); }
  /// Number of starts waiting: every routine, and every start a shared step entry stands for.
  std::size_t waitingStarts() const;

 private:
  struct Entry {
    RoutineHandle handle;
    ComponentId owner;
    WaitKind kind;
    double start;
    double amount;
    std::uint64_t frame;
    std::function<bool()> until;
    const MethodInfo* step = nullptr;  // a timed step without a routine
    std::uint32_t starts = 0;          // how many starts of `step` this entry stands for
  };
  static bool live(const Entry& e) { return e.handle || e.starts > 0; }
  void runSteps(Entry& e);
  struct Delayed {
    ComponentId component;
    const MethodInfo* method;
    double due;
    double delay;
    std::uint64_t frame;
  };
  bool resumeOne(Entry& e);
  void drop(Entry& e);

  Engine& engine_;
  std::vector<Entry> waiting_;
  std::vector<Entry> scratch_;
  std::vector<Delayed> delayed_;
  std::vector<Delayed> delayedScratch_;
};

/// Waits `seconds` of scaled time; 0 resumes in the next frame.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineHandle h) const;
  void await_resume() const noexcept {}
};

/// Waits `seconds` of unscaled real time.
struct WaitRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineHandle h) const;
  void await_resume() const noexcept {}
};

/// Resumes in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineHandle h) const;
  void await_resume() const noexcept {}
};

/// Resumes at the end of the next physics step.
struct WaitFixedStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineHandle h) const;
  void await_resume() const noexcept {}
};

/// Resumes in the first later frame in which `condition` holds.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineHandle h);
  void await_resume() const noexcept {}
};

template <class T>
TypeBuilder<T>& TypeBuilder<T>::timedStep(std::string n, Routine (T::*fn)(float)) {
  MethodInfo m;
  m.name = std::move(n);
  m.kind = MethodKind::TimedStep;
  m.invoke = [fn](Component& c, const CallArg& a) {
    Routine r = (static_cast<T&>(c).*fn)(std::get<float>(a));
  };
  m.member = fn;
  info_.methods_.push_back(std::move(m));
  return *this;
}

}  // namespace engine
