#pragma once
// A slider: a value kept within its minimum and maximum.

#include <vector>

#include "platform/core/enabled_field.h"
#include "platform/core/engine.h"
#include "platform/core/value_display.h"
#include "platform/ui/value_binding.h"

namespace engine {

/// The value stays within [minValue, maxValue]; while the minimum is not below the maximum the
/// range is empty and the value is kept as it is.
class Slider : public ValueDisplay {
 public:
  /// Whether the player may move it.
  bool interactable = true;
  /// Methods called with the new value whenever it changes.
  std::vector<ValueBinding> onValueChanged;

  /// The lower end of the range.
  float minValue() const override { return minValue_; }
  /// The upper end of the range.
  float maxValue() const override { return maxValue_; }
  /// Sets the lower end; the value is kept within the new range.
  void setMinValue(float v) override;
  /// Sets the upper end; the value is kept within the new range.
  void setMaxValue(float v) override;
  /// The value.
  float value() const override { return clampToRange(value_); }
  /// Sets the value, kept within the range; a change calls `onValueChanged`.
  void setValue(float v) override;
  /// The value as a fraction of the range, 0 to 1 (0 for an empty range).
  float normalizedValue() const;

  void awake() override;
  static void describe(TypeBuilder<Slider>& t);

 private:
  float clampToRange(float v) const;

  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
  EnabledField enabledField_{*this};
};

}  // namespace engine
