#pragma once
// Lets a scene or script read and set a component's enabled flag as the field "enabled".

#include "platform/core/component.h"
#include "platform/core/field_traits.h"

namespace engine {

/// A member that stands for its owner's enabled flag; scenes may start a component disabled.
class EnabledField {
 public:
  explicit EnabledField(Component& owner) : owner_(&owner) {}
  EnabledField(const EnabledField&) = delete;
  EnabledField& operator=(const EnabledField&) = delete;

  /// The owner's enabled flag.
  bool get() const { return owner_->id().isNull() ? unplaced_ : owner_->enabled(); }
  /// Enables or disables the owner; a component not yet placed in a world (a scene check's
  /// scratch copy) only takes the value.
  void set(bool enabled) {
    if (owner_->id().isNull())
      unplaced_ = enabled;
    else
      owner_->setEnabled(enabled);
  }

 private:
  Component* owner_;
  bool unplaced_ = true;
};

template <>
struct FieldTraits<EnabledField> {
  static std::string name() { return "bool"; }
  static bool fromJson(EnabledField& v, const nlohmann::json& j, RefResolver& r, std::string& e) {
    bool b = true;
    if (!FieldTraits<bool>::fromJson(b, j, r, e)) return false;
    v.set(b);
    return true;
  }
  static Value toValue(const EnabledField& v) { return v.get(); }
  static std::string toText(const EnabledField& v) { return v.get() ? "true" : "false"; }
  static void copy(EnabledField& d, const EnabledField& s, const CopyRemap&) { d.set(s.get()); }
};

}  // namespace engine
