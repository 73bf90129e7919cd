/*
 * Expands the overlay's quads into triangles in one vertex buffer, then walks them in order and
 * draws each run of neighbours that share a texture. The constructor records the vertex layout
 * once in a vertex array, and draw refills the buffer behind it. Textures come from GlAssets,
 * which may upload during the walk, and the shader from GlPrograms. The caller binds the target
 * framebuffer beforehand.
 */
#include "platform/render/detail/gl_overlay_pass.h"

#include <algorithm>

namespace engine::detail {

namespace {
constexpr int kFloatsPerVertex = 8;  // position (2), texture coordinate (2), colour (4)
// Splits a quad along the diagonal from corner 0 to corner 2, so the corners must be given in
// order around the edge.
constexpr int kCornersOfTriangles[6] = {0, 1, 2, 0, 2, 3};
}  // namespace

OverlayPass::OverlayPass(RenderAssets& assets, GlAssets& gpu, GlPrograms& programs)
    : assets_(assets), gpu_(gpu), programs_(programs) {
  gl::GenVertexArrays(1, &vao_);
  gl::GenBuffers(1, &buffer_);
  gl::BindVertexArray(vao_);
  // Each VertexAttribPointer call stores the buffer bound at that moment, so the later
  // reallocation, which keeps the buffer's name, needs no new setup.
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
  constexpr GLsizei stride = kFloatsPerVertex * sizeof(float);
  gl::EnableVertexAttribArray(kOverlayPosition);
  gl::VertexAttribPointer(kOverlayPosition, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  gl::EnableVertexAttribArray(kOverlayUv);
  gl::VertexAttribPointer(kOverlayUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(2 * sizeof(float)));
  gl::EnableVertexAttribArray(kOverlayColor);
  gl::VertexAttribPointer(kOverlayColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(4 * sizeof(float)));
  gl::BindVertexArray(0);
}

OverlayPass::~OverlayPass() {
  gl::DeleteBuffers(1, &buffer_);
  gl::DeleteVertexArrays(1, &vao_);
}

void OverlayPass::draw(const ScreenOverlay& overlay) {
  const auto quads = overlay.quads();
  if (quads.empty()) return;
  vertices_.resize(quads.size() * 6 * kFloatsPerVertex);
  float* out = vertices_.data();
  for (const OverlayQuad& q : quads) {
    for (int corner : kCornersOfTriangles) {
      out[0] = q.corners[corner].x, out[1] = q.corners[corner].y;
      out[2] = q.uv[corner].x, out[3] = q.uv[corner].y;
      out[4] = q.color.x, out[5] = q.color.y, out[6] = q.color.z, out[7] = q.color.w;
      out += kFloatsPerVertex;
    }
  }
  const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(float));
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
  // Grows to at least double: from 960 bytes (5 quads of 192), a need of 1152 allocates 1920.
  // Smaller frames reuse the storage.
  if (bytes > capacity_) {
    capacity_ = std::max(bytes, capacity_ * 2);
    gl::BufferData(GL_ARRAY_BUFFER, capacity_, nullptr, GL_STREAM_DRAW);
  }
  gl::BufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());

  gl::Viewport(0, 0, overlay.width(), overlay.height());
  gl::Disable(GL_DEPTH_TEST);
  gl::Disable(GL_CULL_FACE);
  gl::Enable(GL_BLEND);
  // Alpha is blended with a source factor of one, so the target's alpha is built up as coverage
  // and not multiplied by itself.
  gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl::UseProgram(programs_.overlay().id);
  gl::Uniform2f(programs_.overlay().screen, static_cast<float>(overlay.width()),
                static_cast<float>(overlay.height()));
  gl::BindVertexArray(vao_);
  gl::ActiveTexture(GL_TEXTURE0);
  std::size_t first = 0;
  while (first < quads.size()) {
    // Runs are not merged across other textures, as blending depends on order: textures A, A, B, A
    // take three draws.
    const AssetId texture = quads[first].texture.id();
    std::size_t end = first + 1;
    while (end < quads.size() && quads[end].texture.id() == texture) ++end;
    const Texture* t = assets_.pool<Texture>().get(texture);
    // A texture that is no longer in the pool is drawn as white, leaving the quad's plain colour.
    gl::BindTexture(GL_TEXTURE_2D, t ? gpu_.texture(*t) : gpu_.whiteTexture());
    gl::DrawArrays(GL_TRIANGLES, static_cast<GLint>(first * 6),
                   static_cast<GLsizei>((end - first) * 6));
    first = end;
  }
  gl::BindVertexArray(0);
  gl::Disable(GL_BLEND);
}

}  // namespace engine::detail
