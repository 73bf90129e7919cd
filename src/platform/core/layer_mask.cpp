/*
 * Reads a layer mask from a word, a number or a list of layers, and writes it back as text, with
 * one bit per layer from 0 to 31.
 */
#include "platform/core/layer_mask.h"

namespace engine {

bool FieldTraits<LayerMask>::fromJson(LayerMask& v, const nlohmann::json& j, RefResolver&,
                                      std::string& e) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "everything" || s == "nothing") {
      v = s == "everything" ? LayerMask::everything() : LayerMask::nothing();
      return true;
    }
  }
  if (j.is_number_integer()) {
    std::int64_t n = 0;
    if (detail::readWhole(j, -1, 0xFFFFFFFFll, n, e)) {
      // Both -1 and 4294967295 give all 32 bits set.
      v.bits = n == -1 ? ~0u : static_cast<std::uint32_t>(n);
      return true;
    }
    e = "a layer mask number must lie from -1 to 4294967295";
    return false;
  }
  if (j.is_array()) {
    // Gathered in a local so that a bad entry leaves `v` unchanged. The list [0, 3] gives 1 | 8 =
    // 9; repeating a layer changes nothing, and an empty list gives an empty mask.
    LayerMask m{0};
    for (std::size_t i = 0; i < j.size(); ++i) {
      std::int64_t layer = 0;
      if (!j[i].is_number_integer() || !detail::readWhole(j[i], 0, 31, layer, e)) {
        e = "[" + std::to_string(i) + "]: expected a layer number from 0 to 31";
        return false;
      }
      m.bits |= 1u << layer;
    }
    v = m;
    return true;
  }
  e = "expected a list of layers, a mask number, \"everything\" or \"nothing\", got " +
      detail::jsonTypeName(j);
  return false;
}

std::string FieldTraits<LayerMask>::toText(LayerMask v) {
  if (v.bits == ~0u) return "everything";
  std::string s = "[";
  // Bits 9 come out as "[0, 3]" and an empty mask as "[]".
  for (int i = 0; i < 32; ++i)
    if (v.contains(i)) s += (s.size() > 1 ? ", " : "") + std::to_string(i);
  return s + "]";
}

}  // namespace engine
