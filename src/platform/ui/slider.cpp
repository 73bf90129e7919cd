/*
 * Keeps a number within a range and calls its bound methods when it changes. The range setters
 * pass the current value back through setValue, which clamps, compares and only then notifies. A
 * scene fills the fields directly, so awake clamps once more, without notifying.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::clampToRange(float v) const {
  // Written as a negation so that a NaN end also counts as an empty range.
  if (!(minValue_ < maxValue_)) return v;
  return std::clamp(v, minValue_, maxValue_);
}

void Slider::setMinValue(float v) {
  minValue_ = v;
  // With a value of 4 and a maximum of 10, a new minimum of 6 moves the value to 6 and notifies.
  setValue(value_);
}

void Slider::setMaxValue(float v) {
  maxValue_ = v;
  setValue(value_);
}

void Slider::setValue(float v) {
  if (std::isnan(v)) return;
  const float next = clampToRange(v);
  // Also ends the loop when a bound method sets the same value back.
  if (next == value_) return;
  value_ = next;
  for (const ValueBinding& b : onValueChanged) b.call(value_);
}

float Slider::normalizedValue() const {
  if (!(minValue_ < maxValue_)) return 0;
  return (value() - minValue_) / (maxValue_ - minValue_);
}

void Slider::awake() {
  // The scene sets the three numbers in any order; the range holds from here on.
  value_ = clampToRange(value_);
}

void Slider::describe(TypeBuilder<Slider>& t) {
  t.name("Slider")
      .base<ValueDisplay>()
      .field("enabled", &Slider::enabledField_)
      .field("interactable", &Slider::interactable)
      .field("minValue", &Slider::minValue_)
      .field("maxValue", &Slider::maxValue_)
      .field("value", &Slider::value_)
      .field("onValueChanged", &Slider::onValueChanged)
      .method("setValue", &Slider::setValue)
      .method("setMinValue", &Slider::setMinValue)
      .method("setMaxValue", &Slider::setMaxValue);
}

}  // namespace engine
