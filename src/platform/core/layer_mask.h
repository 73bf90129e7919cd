#pragma once
// A set of layers (0 to 31) as a bit mask: what a camera draws, what a query sees.

#include <cstdint>
#include <string>

#include "platform/core/field_traits.h"

namespace engine {

struct LayerMask {
  /// Bit i stands for layer i.
  std::uint32_t bits = ~0u;

  /// Every layer.
  static LayerMask everything() { return {~0u}; }
  /// No layer.
  static LayerMask nothing() { return {0}; }
  /// True when layer `layer` (0 to 31) is in the set.
  bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
  friend bool operator==(LayerMask, LayerMask) = default;
};

/// Scenes write a mask as a list of layer numbers ([0, 4]), as a whole number (the bits; -1 is
/// every layer), or as "everything" or "nothing".
template <>
struct FieldTraits<LayerMask> {
  static std::string name() { return "layer mask"; }
  static bool fromJson(LayerMask& v, const nlohmann::json& j, RefResolver&, std::string& e);
  static Value toValue(LayerMask v) { return std::int64_t{v.bits}; }
  static std::string toText(LayerMask v);
};

}  // namespace engine
