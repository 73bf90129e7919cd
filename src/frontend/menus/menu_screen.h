#pragma once
// What the menu controllers do to their scene objects: the menu panel's placements, the
// Play button, and the two-ring spinner.

#include "platform/core/ref.h"
#include "platform/ui/button.h"

namespace frontend {

/// The menu panel's local y in every placement: the float nearest -1.525879E-05, not 0.
inline constexpr float kMenuY = -1.525879E-05f;

/// Where a menu panel stands: hidden (off, scale 0, x 700), shown (on, scale 1, x 0), parked
/// (on, scale 1, x 789) or collapsed (on, scale 0, x 0).
enum class Placement { Hidden, Shown, Parked, Collapsed };

/// Switches the panel on or off and sets its uniform scale and its local position.
void place(const engine::ObjectRef& menu, Placement placement);

/// Sets an object's uniform local scale.
void setScale(engine::GameObject& object, float scale);

/// Whether the Play button responds to touches.
void setResponds(const engine::Ref<engine::Button>& play, bool responds);

/// Sets the Play button's uniform local scale.
void setScale(const engine::Ref<engine::Button>& play, float scale);

/// Turns the two spinner rings about their own z axes, at +50 and -50 degrees a second of
/// scaled frame time.
void spin(const engine::ObjectRef& ring1, const engine::ObjectRef& ring2);

}  // namespace frontend
