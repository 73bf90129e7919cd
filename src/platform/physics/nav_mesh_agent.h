#pragma once
// Walks its object straight toward a destination over the ground (no path planning).

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_info.h"

namespace engine {

class NavMeshAgent : public Component {
 public:
  /// Metres per second.
  float speed = 3.5f;
  /// Degrees per second the agent turns toward its heading.
  float angularSpeed = 120;
  /// Distance from the destination at which the agent stops.
  float stoppingDistance = 0;
  /// Height of the object's origin above the ground it walks on.
  float baseOffset = 0;
  /// Holds the agent where it is while true.
  bool isStopped = false;

  /// Sets the point to walk to.
  void setDestination(Vec3 destination);
  /// The point it walks to (its own position until one is set).
  Vec3 destination() const { return destination_; }
  /// True once a destination is set.
  bool hasPath() const { return hasPath_; }
  /// Horizontal distance left to the destination.
  float remainingDistance() const;
  /// Displacement of the last frame over its time.
  Vec3 velocity() const { return velocity_; }

  void update() override;
  static void describe(TypeBuilder<NavMeshAgent>& t);

 private:
  void snapToGround(Vec3& position) const;

  Vec3 destination_{0};
  bool hasPath_ = false;
  Vec3 velocity_{0};
};

}  // namespace engine
