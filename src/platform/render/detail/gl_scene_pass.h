#pragma once
// One camera's drawing: gather what its layers hold (every enabled renderer with a mesh, or with
// live particles, and a material), then for each view cull, sort (render queue; opaque grouped
// by mesh and material, transparent far to near) and draw runs of alike items as one instanced
// draw each.

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/handle.h"
#include "platform/render/detail/gl_assets.h"
#include "platform/render/detail/gl_programs.h"
#include "platform/render/detail/gl_view.h"
#include "platform/render/material.h"
#include "platform/render/render_backend.h"

namespace engine {
class Graphics;
}

namespace engine::detail {

class ScenePass {
 public:
  ScenePass(Graphics& graphics, GlAssets& assets, GlPrograms& programs);
  ~ScenePass();
  ScenePass(const ScenePass&) = delete;
  ScenePass& operator=(const ScenePass&) = delete;

  /// Collects what `camera` may draw; one gather serves every face of a cube-map render.
  void gather(const Camera& camera);
  /// Clears the bound framebuffer as `view` says and draws the gathered items it sees.
  void draw(const GlView& view, DrawStats& stats);

 private:
  // What makes draws alike: one instanced draw covers a run of equal keys.
  struct BatchKey {
    AssetId mesh;
    AssetId texture;  // the main texture, or a flat render texture when `textureIsTarget`
    AssetId cube;     // the reflection's cube map
    ShaderKind shader = ShaderKind::Lit;
    bool textureIsTarget = false;
    bool flipped = false;  // mirrored by a negative scale: front faces wind the other way
    Color reflect{0, 0, 0, 0};
    bool operator==(const BatchKey& o) const;
    bool operator<(const BatchKey& o) const;
  };
  struct Item {
    BatchKey key;
    int queue = 0;
    std::uint32_t order = 0;  // gather order: equal items keep it
    bool billboard = false;   // a particle: a quad turned to the view, `size` wide
    float size = 0;
    float model[12];  // rows of the 3 x 4 model matrix (not for billboards)
    Color color{1, 1, 1, 1};
    glm::vec4 st{1, 1, 0, 0};
    Vec3 centre{0};  // bounding sphere in world space
    float radius = 0;
  };
  // A material as drawn, refreshed when its version moves.
  struct MaterialState {
    std::uint32_t generation = 0;
    std::uint64_t version = 0;
    BatchKey key;  // without the mesh
    int queue = 0;
    Color color{1, 1, 1, 1};
    glm::vec4 st{1, 1, 0, 0};
  };
  struct Source {
    ComponentId renderer, meshFilter, particles;
  };
  struct Visible {
    std::uint32_t item;
    float distance2;
  };

  const MaterialState* material(AssetId id);
  void refreshSources();
  // The quad particles are drawn with; false when it cannot be had.
  bool particleQuad();
  void collectLights();
  // Binds what a batch draws with; false when its program cannot be had.
  bool bindBatch(const BatchKey& key, const GlView& view, const glm::mat4& viewProj);

  Graphics& graphics_;
  GlAssets& assets_;
  GlPrograms& programs_;
  std::uint64_t viewSerial_ = 0;
  std::uint64_t viewSetFor_[kVariantCount] = {};  // the view each program has the uniforms of
  glm::vec4 lightPos_[kMaxLights];
  glm::vec4 lightColor_[kMaxLights];
  int lightCount_ = 0;
  std::vector<Source> sources_;
  std::uint64_t sourcesStamp_ = ~0ull;
  std::uint64_t componentStamp_ = ~0ull;
  std::vector<MaterialState> materials_;  // by asset slot
  std::vector<Item> items_;
  std::vector<Visible> visible_;
  std::vector<float> instances_;
  GLuint instanceBuffer_ = 0;
  GLsizeiptr instanceCapacity_ = 0;
  AssetId quad_{};
};

}  // namespace engine::detail
