#pragma once
// The GPU copies of render assets: meshes, textures and render targets, kept by asset slot and
// generation. A copy is uploaded when its asset's version moves, and freed once the asset is
// gone (a sweep looks for those).

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/detail/gl_api.h"
#include "platform/render/render_assets.h"

namespace engine::detail {

struct GpuMesh {
  std::uint32_t generation = 0;
  std::uint64_t version = 0;
  GLuint vao = 0, vertices = 0, indices = 0;
  GLsizei indexCount = 0;
  Vec3 centre{0};    // of the bounding sphere, in mesh space
  float radius = 0;  // of the bounding sphere
};

struct GpuTexture {
  std::uint32_t generation = 0;
  std::uint64_t version = 0;
  GLuint id = 0;
  int width = 0, height = 0;
};

struct GpuTarget {
  std::uint32_t generation = 0;
  GLuint color = 0;                      // a 2-D texture, or a cube map
  GLuint depth = 0;                      // a renderbuffer; 0 without a depth buffer
  std::array<GLuint, 6> framebuffers{};  // one per face
  int width = 0, height = 0;
  bool cube = false;
};

/// Counters for tests and benchmarks.
struct UploadCounts {
  std::uint64_t textures = 0;
  std::uint64_t meshes = 0;
};

class GlAssets {
 public:
  explicit GlAssets(RenderAssets& assets);
  ~GlAssets();
  GlAssets(const GlAssets&) = delete;
  GlAssets& operator=(const GlAssets&) = delete;

  /// The GPU copy of a mesh, uploaded when its version moved; null when it has no triangles.
  const GpuMesh* mesh(const Mesh& m);
  /// The GL texture of a texture, uploaded when its version moved.
  GLuint texture(const Texture& t);
  /// The GL objects of a render texture, made on first use (cleared to transparent black).
  const GpuTarget& target(const RenderTexture& rt);
  /// A 1 x 1 white texture, for overlay quads without a texture.
  GLuint whiteTexture() const { return white_; }
  /// Frees the GPU copies of destroyed assets.
  void sweep();
  const UploadCounts& uploads() const { return uploads_; }

 private:
  void freeMesh(GpuMesh& m);
  void freeTexture(GpuTexture& t);
  void freeTarget(GpuTarget& t);

  RenderAssets& assets_;
  std::vector<GpuMesh> meshes_;  // by asset slot
  std::vector<GpuTexture> textures_;
  std::vector<GpuTarget> targets_;
  std::vector<float> vertexScratch_;
  std::vector<GLuint> indexScratch_;
  GLuint white_ = 0;
  UploadCounts uploads_;
  bool incompleteSaid_ = false;
};

}  // namespace engine::detail
