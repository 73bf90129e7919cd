#pragma once
// A snow mesh that rises while it snows (and sinks while it melts) up to a set cover, and that
// the player ploughs through, throwing up plough particles.

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace sceneeffects {

/// SnowDeform's class-wide fields.
struct SnowDeformShared {
  engine::ObjectRef plow;  ///< the object tagged "Player", as the last pass found it
};

class SnowDeform : public engine::Component {
 public:
  /// Most plough-particle copies of one template alive at once.
  static constexpr int kPlowParticleCap = 256;

  int riseScale = 0;
  float maximumHeight = 0;  ///< cover (not a height) below which the mesh keeps rising
  float plowDistance = 0;
  int plowPower = 0;
  engine::TemplateRef plowParticles;
  float acum = 0;
  float transitionSpeed = 0;
  bool snowRise = false;
  bool snowPlow = false;
  engine::ObjectRef mytransform;
  int vertCount = 0;
  engine::ObjectRef plowTransform;

  /// The class-wide fields.
  static SnowDeformShared& shared();

  void awake() override;
  void fixedUpdate() override;
  /// The vertex pass: runs its loop at once and writes the mesh back at the end of the physics
  /// step.
  virtual engine::Routine Deform();

  static void describe(engine::TypeBuilder<SnowDeform>& t);

 private:
  /// Step 4 of the pass: rise and plough over the copy of the vertices.
  void eachVertex(const engine::Transform& mine, const engine::GameObject* player, int d);
  std::vector<engine::Vec3> vertices_;  // the pass's copy; passes never overlap
};

}  // namespace sceneeffects
