#pragma once
// The mesh an object is drawn with: a shared mesh, or the object's own copy made on first access.

#include "platform/core/engine.h"
#include "platform/render/asset_ref.h"

namespace engine {

class MeshFilter : public Component {
 public:
  /// The shared mesh (a primitive or content mesh that other objects may use too).
  MeshRef sharedMesh;

  /// This object's own mesh: a copy of the shared one made on first access (empty when none is
  /// set). Vertex changes to it reach no other object.
  MeshRef mesh();
  /// The own copy if one was made, else unset; never makes one.
  MeshRef ownMesh() const { return own_; }
  /// What the object draws: its own copy when made, else the shared mesh.
  MeshRef drawnMesh() const { return own_ ? own_ : sharedMesh; }
  /// Makes `m` the shared mesh; the own copy, if any, is destroyed.
  void setSharedMesh(MeshRef m);

  ~MeshFilter() override;
  void onCopied(const Component& original) override;
  static void describe(TypeBuilder<MeshFilter>& t);

 private:
  MeshRef own_;
};

}  // namespace engine
