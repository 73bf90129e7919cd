#pragma once
// The touch-controls package: named virtual axes and buttons that on-screen controls and
// scripts feed, read by name; sampled once per frame.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/engine.h"
#include "platform/input/button_states.h"

namespace engine {

class TouchControls : public Module {
 public:
  /// An axis's value; a name no control has set falls back to the desktop axis of that name
  /// ("Mouse X", "Horizontal", ...), else 0.
  [[nodiscard]] float getAxis(std::string_view name) const;
  /// The same value: virtual axes carry no smoothing of their own.
  [[nodiscard]] float getAxisRaw(std::string_view name) const;
  /// Held in this frame.
  [[nodiscard]] bool getButton(std::string_view name) const;
  /// Went down in this frame.
  [[nodiscard]] bool getButtonDown(std::string_view name) const;
  /// Went up in this frame.
  [[nodiscard]] bool getButtonUp(std::string_view name) const;

  /// Holds or releases a named button from the next frame on.
  void setButton(std::string_view name, bool held);
  /// Sets a named axis from the next frame on.
  void setAxis(std::string_view name, float value);

  /// Phase 2: this frame's buttons and axes.
  void sampleInput();
  void joinFrame(FrameHooks& frame) override;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Names = std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>>;
  int find(const Names& names, std::string_view name) const;
  std::size_t intern(Names& names, std::string_view name);

  Names buttonNames_;
  ButtonStates buttons_;
  Names axisNames_;
  std::vector<float> axes_;
  std::vector<float> pendingAxes_;
};

/// The touch controls of the running engine (added when missing).
TouchControls& touchControls();

}  // namespace engine
