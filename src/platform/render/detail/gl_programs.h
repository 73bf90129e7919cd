#pragma once
// The renderer's two shader programs, compiled once per process for the one context: the mesh
// program (unlit, lit and transparent materials, instanced) and the overlay program (2-D quads
// in screen pixels).

#include <string>

#include "platform/render/detail/gl_api.h"

namespace engine::detail {

/// Vertex attribute slots of the mesh program: per vertex, then per instance.
enum MeshAttribute : GLuint {
  kAttrPosition = 0,
  kAttrNormal = 1,
  kAttrUv = 2,
  kAttrModelRow0 = 3,  // rows of the 3 x 4 model matrix
  kAttrModelRow1 = 4,
  kAttrModelRow2 = 5,
  kAttrColor = 6,
  kAttrTextureSt = 7,  // main texture scale (xy) and offset (zw)
};

/// Vertex attribute slots of the overlay program.
enum OverlayAttribute : GLuint {
  kOverlayPosition = 0,
  kOverlayUv = 1,
  kOverlayColor = 2,
};

/// Most lights the lit material sums.
inline constexpr int kMaxLights = 8;

/// What a mesh program does beyond a colour: each variant is its own program, so that the
/// software rasteriser runs no shading a material does not use.
inline constexpr unsigned kVariantLit = 1;       // Lambert under the lights and ambient colour
inline constexpr unsigned kVariantReflect = 2;   // adds the "_Cube" reflection
inline constexpr unsigned kVariantTextured = 4;  // multiplies by "_MainTex"
inline constexpr unsigned kVariantCount = 8;

struct MeshProgram {
  GLuint id = 0;
  GLint viewProj = -1, cameraPos = -1, opaque = -1, reflect = -1, ambient = -1;
  GLint lightCount = -1, lightPos = -1, lightColor = -1;
};

struct OverlayProgram {
  GLuint id = 0;
  GLint screen = -1;
};

class GlPrograms {
 public:
  /// The programs of the process's context, made on the first call with it current; null, with
  /// `error`, when the driver refuses them.
  static GlPrograms* get(std::string& error);

  /// The mesh program of a variant (a mask of the bits above), compiled on first use; null when the
  /// driver refuses it (said once in `error`).
  const MeshProgram* mesh(unsigned variant);
  /// The overlay program.
  const OverlayProgram& overlay() const { return overlay_; }

 private:
  MeshProgram meshes_[kVariantCount];
  bool tried_[kVariantCount] = {};
  OverlayProgram overlay_;
};

}  // namespace engine::detail
