#pragma once
// A component that shows a number within a range, for areas that may not know the UI.

#include "platform/core/component.h"
#include "platform/core/type_info.h"

namespace engine {

/// What a package drives to show a value (the first-person player's health bar): the UI's
/// slider is one. A scene links it like any component; an object without one is refused.
class ValueDisplay : public Component {
 public:
  /// The lower end of the range.
  virtual float minValue() const = 0;
  /// The upper end of the range.
  virtual float maxValue() const = 0;
  /// Sets the lower end; the value is kept within the new range.
  virtual void setMinValue(float v) = 0;
  /// Sets the upper end; the value is kept within the new range.
  virtual void setMaxValue(float v) = 0;
  /// The value shown.
  virtual float value() const = 0;
  /// Shows a value, kept within the range.
  virtual void setValue(float v) = 0;

  static void describe(TypeBuilder<ValueDisplay>& t) { t.name("ValueDisplay"); }
};

}  // namespace engine
