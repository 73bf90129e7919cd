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

struct MeshProgram {
  GLuint id = 0;
  GLint viewProj = -1, cameraPos = -1, lit = -1, opaque = -1, reflect = -1, ambient = -1;
  GLint lightCount = -1, lightPos = -1, lightColor = -1, mainTex = -1, cube = -1;
};

struct OverlayProgram {
  GLuint id = 0;
  GLint screen = -1, mainTex = -1;
};

struct GlPrograms {
  MeshProgram mesh;
  OverlayProgram overlay;

  /// The programs, built on the first call with the context current; null, with `error`, when
  /// the driver refuses them.
  static const GlPrograms* get(std::string& error);
};

}  // namespace engine::detail
