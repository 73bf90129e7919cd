#pragma once
// Small components that exercise the render model in tests: tints, pixels, vertices, renders,
// copies of live objects and a class-wide field.

#include <vector>

#include "platform/core/engine.h"
#include "platform/render/asset_ref.h"
#include "platform/core/color.h"

namespace toys {

/// Acts on the renderer, mesh and camera of `other` (its own object when unset) when scripts
/// call its methods; after each render of a camera on its own object it reads the target back
/// into `texture`, as a sampling camera would.
class Painter : public engine::Component {
 public:
  /// What every instance shares: the copies made, and a level scripts may set.
  struct Shared {
    int copies = 0;
    float level = 0;
  };

  engine::ObjectRef other;
  engine::Color tint{1, 0, 0, 1};
  engine::TextureRef texture;
  std::vector<engine::TextureRef> textures;
  engine::RenderTextureRef target;
  int readbacks = 0;

  /// Sets "_Color" of the shared material of slot 0.
  void tintShared();
  /// Sets "_Color" of the renderer's own material (made on first use).
  void tintOwn();
  /// Raises every vertex of the own mesh by `dy`, writes them back and recomputes the normals.
  void lift(float dy);
  /// Renders the camera on `other` now.
  void renderNow();
  /// Renders the camera on `other` into the cube map `target` with a face mask.
  void renderCube(int faceMask);
  /// Writes `tint` into pixel (x, 0) of `texture` and applies it.
  void paint(int x);
  /// Destroys `texture` (handles to it read as unset).
  void dropTexture();
  /// Copies `other` under its own parent; counts the copy class-wide.
  void copyOther();

  void onPostRender() override;
  static void describe(engine::TypeBuilder<Painter>& t);

 private:
  engine::GameObject& subject();
};

/// Registers the render toys.
void registerRenderToys(engine::TypeRegistry& types);

}  // namespace toys
