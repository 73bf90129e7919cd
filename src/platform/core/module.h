#pragma once
// Engine systems (input, physics, tweens, UI, rendering, ...) are modules. When the engine
// adds one it calls `joinFrame`, where the module hooks functions into the frame phases it
// works in (`FramePhase`, the numbered phases of a frame) at its own place (`ModuleOrder`,
// the one list of which module goes first within a phase). The frame loop only runs the
// hooks of each phase, so a new system adds a module and its place, never a hook of its own.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/fwd.h"

namespace engine {

/// Where a module's hook runs in a frame, in frame order (the numbers are the frame's phases).
enum class FramePhase : std::uint8_t {
  FrameBegin,        // 1: after the clocks have advanced
  Input,             // 2: this frame's input is sampled
  PhysicsStep,       // 4, each physics step, after the components' steps: world step, contacts
  PhysicsStepEnd,    // 4, each physics step, after the routines waiting for its end
  Update,            // 5: after the components' frame update
  Animate,           // 7: tweens (and other animation) advance by the scaled delta
  LateUpdate,        // 8: after the components' late update
  Render,            // 9: cameras render, after-render calls
  ControlPassBegin,  // 9: before the components' immediate-mode control pass
  ControlPassEnd,    // 9: after it
  FrameEnd,          // 10: after destroys and any scene replacement
};
/// Number of frame phases above.
inline constexpr std::size_t kFramePhaseCount = 11;

/// The order of modules within every phase, first to last; the one place it is stated.
enum class ModuleOrder : std::uint8_t {
  Input,          // keys and desktop axes, read by what follows
  TouchControls,  // virtual axes fall back to the desktop ones
  Ads,            // playing ads advance by the unscaled frame time
  Physics,
  Tween,
  Audio,
  Render,  // cameras render before the control pass draws over them
  Gui,
};

/// The hooks of every phase, each list in module order.
class FrameHooks {
 public:
  /// Runs `fn` in `phase` at `order`'s place; hooks of one place run in the order added.
  /// A hook added while hooks run joins once they are done.
  void add(FramePhase phase, ModuleOrder order, std::function<void()> fn);
  /// Runs the hooks of one phase.
  void run(FramePhase phase) {
    const std::vector<Hook>& list = lists_[static_cast<std::size_t>(phase)];
    if (!list.empty()) runList(list);
  }

 private:
  struct Hook {
    FramePhase phase;
    ModuleOrder order;
    std::function<void()> fn;
  };
  void runList(const std::vector<Hook>& list);
  void insert(Hook hook);
  std::vector<Hook> lists_[kFramePhaseCount];
  std::vector<Hook> waiting_;  // added while running
  int running_ = 0;
};

/// An engine system: hooks into frame phases and hears of object life.
class Module {
 public:
  virtual ~Module() = default;
  /// Adds this module's hooks; called once, when the engine adds the module.
  virtual void joinFrame(FrameHooks& /*frame*/) {}
  /// An object left the active hierarchy (deactivated or about to be destroyed).
  virtual void objectDeactivated(GameObject& /*obj*/) {}
  /// An object entered the active hierarchy.
  virtual void objectActivated(GameObject& /*obj*/) {}
  /// A component is about to be destroyed.
  virtual void componentDestroyed(Component& /*c*/) {}
};

}  // namespace engine
