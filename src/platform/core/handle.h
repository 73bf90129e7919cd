#pragma once
// Generation-checked ids: a stale id never resolves to a newer occupant of its slot.

#include <cstdint>
#include <functional>

namespace engine {

/// Slot index plus generation; the zero id is null.
struct SlotId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 marks null; live slots start at 1

  [[nodiscard]] bool isNull() const { return generation == 0; }
  friend bool operator==(SlotId, SlotId) = default;
};

struct ObjectId : SlotId {};
struct ComponentId : SlotId {};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
  std::size_t operator()(engine::ObjectId id) const noexcept {
    return (std::size_t(id.generation) << 32) ^ id.index;
  }
};

template <>
struct std::hash<engine::ComponentId> {
  std::size_t operator()(engine::ComponentId id) const noexcept {
    return (std::size_t(id.generation) << 32) ^ id.index;
  }
};
