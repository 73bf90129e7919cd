/*
 * Keeps GL copies of meshes, textures and render textures in three vectors indexed by asset slot,
 * and brings a copy up to date when it is asked for. The stored generation tells whether the slot
 * still holds the same asset, and the stored version whether that asset has changed since the
 * upload. A new generation frees the old GL objects first, while a new version reuses them.
 * Nothing is freed when an asset dies until sweep compares the slots with the asset pools. The GL
 * calls here, the destructor's included, need the context to be current.
 */
#include "platform/render/detail/gl_assets.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/detail/gl_programs.h"

namespace engine::detail {

namespace {

// Grows the vector up to the asked slot: index 5 in a vector of 3 makes 6 entries, the new ones
// empty. Growing may move the entries, so a pointer or reference handed out by mesh() or target()
// holds only until a later call meets a higher slot.
template <class T>
T& slotFor(std::vector<T>& slots, AssetId id) {
  if (slots.size() <= id.index) slots.resize(id.index + 1);
  return slots[id.index];
}

}  // namespace

GlAssets::GlAssets(RenderAssets& assets) : assets_(assets) {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  gl::GenTextures(1, &white_);
  gl::BindTexture(GL_TEXTURE_2D, white_);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The GL default for shrinking reads mip-maps, and this texture has a single level, so without a
  // plain filter it would count as incomplete.
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlAssets::~GlAssets() {
  for (GpuMesh& m : meshes_) freeMesh(m);
  for (GpuTexture& t : textures_) freeTexture(t);
  for (GpuTarget& t : targets_) freeTarget(t);
  gl::DeleteTextures(1, &white_);
}

void GlAssets::freeMesh(GpuMesh& m) {
  if (m.vao) gl::DeleteVertexArrays(1, &m.vao);
  if (m.vertices) gl::DeleteBuffers(1, &m.vertices);
  if (m.indices) gl::DeleteBuffers(1, &m.indices);
  // Resetting the entry clears the GL names, so freeing it again does nothing and sweep passes
  // over it.
  m = GpuMesh{};
}

void GlAssets::freeTexture(GpuTexture& t) {
  if (t.id) gl::DeleteTextures(1, &t.id);
  t = GpuTexture{};
}

void GlAssets::freeTarget(GpuTarget& t) {
  for (GLuint& fb : t.framebuffers)
    if (fb) gl::DeleteFramebuffers(1, &fb);
  if (t.color) gl::DeleteTextures(1, &t.color);
  if (t.depth) gl::DeleteRenderbuffers(1, &t.depth);
  t = GpuTarget{};
}

const GpuMesh* GlAssets::mesh(const Mesh& m) {
  GpuMesh& g = slotFor(meshes_, m.id());
  const bool fresh = g.generation != m.id().generation;
  // An unchanged mesh without triangles is answered here too: its version was recorded with a
  // count of 0, so it is not looked at again until it changes.
  if (!fresh && g.version == m.version()) return g.indexCount > 0 ? &g : nullptr;
  if (fresh) freeMesh(g);
  g.generation = m.id().generation;
  g.version = m.version();
  const auto& tris = m.triangles();
  g.indexCount = static_cast<GLsizei>(tris.size());
  // Any buffers from an earlier version stay in the entry and are reused once the mesh has
  // triangles again.
  if (tris.empty()) return nullptr;

  // Interleaved position, normal and texture coordinate: 8 floats a vertex.
  const auto& pos = m.vertices();
  const auto& nor = m.normals();
  const auto& uv = m.uv();
  // The position count sets the vertex count. Normals or texture coordinates that run short are
  // filled with zeros, which the fragment shader handles by not normalising a zero normal.
  vertexScratch_.resize(pos.size() * 8);
  Vec3 lo(0), hi(0);
  for (std::size_t i = 0; i < pos.size(); ++i) {
    float* v = &vertexScratch_[i * 8];
    const Vec3 n = i < nor.size() ? nor[i] : Vec3(0);
    const Vec2 t = i < uv.size() ? uv[i] : Vec2(0);
    v[0] = pos[i].x, v[1] = pos[i].y, v[2] = pos[i].z;
    v[3] = n.x, v[4] = n.y, v[5] = n.z;
    v[6] = t.x, v[7] = t.y;
    // The first vertex seeds the box, so the origin does not count as a point of the mesh: x from
    // 2 to 4 gives a centre of 3, not the 2 that a box starting at 0 would give.
    lo = i == 0 ? pos[i] : glm::min(lo, pos[i]);
    hi = i == 0 ? pos[i] : glm::max(hi, pos[i]);
  }
  g.centre = (lo + hi) * 0.5f;
  g.radius = 0;
  // Measured to the farthest vertex, which is never more than half the box's diagonal and often
  // less.
  for (const Vec3& p : pos) g.radius = std::max(g.radius, glm::length(p - g.centre));
  indexScratch_.assign(tris.begin(), tris.end());

  if (!g.vao) {
    gl::GenVertexArrays(1, &g.vao);
    gl::GenBuffers(1, &g.vertices);
    gl::GenBuffers(1, &g.indices);
  }
  gl::BindVertexArray(g.vao);
  gl::BindBuffer(GL_ARRAY_BUFFER, g.vertices);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexScratch_.size() * sizeof(float)),
                 vertexScratch_.data(), GL_STATIC_DRAW);
  // The vertex array records the index buffer binding, so this has to come after BindVertexArray
  // and before it is unbound.
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indexScratch_.size() * sizeof(GLuint)),
                 indexScratch_.data(), GL_STATIC_DRAW);
  // A vertex takes 32 bytes: position at byte 0, normal at 12, texture coordinate at 24. The order
  // must match the filling loop above.
  constexpr GLsizei stride = 8 * sizeof(float);
  gl::EnableVertexAttribArray(kAttrPosition);
  gl::VertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  gl::EnableVertexAttribArray(kAttrNormal);
  gl::VertexAttribPointer(kAttrNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
  gl::EnableVertexAttribArray(kAttrUv);
  gl::VertexAttribPointer(kAttrUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(6 * sizeof(float)));
  // The instance attributes point into the frame's instance buffer, batch by batch.
  for (GLuint a = kAttrModelRow0; a <= kAttrTextureSt; ++a) {
    gl::EnableVertexAttribArray(a);
    // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
    gl::VertexAttribDivisor(a, 1);
  }
  gl::BindVertexArray(0);
  ++uploads_.meshes;
  return &g;
}

GLuint GlAssets::texture(const Texture& t) {
  GpuTexture& g = slotFor(textures_, t.id());
  const bool fresh = g.generation != t.id().generation;
  if (!fresh && g.version == t.version()) return g.id;
  if (fresh) freeTexture(g);
  // Storage is allocated again only when there is none yet or the size differs; otherwise the
  // pixels are replaced in place and the filters set earlier stay.
  const bool newSize = !g.id || g.width != t.width() || g.height != t.height();
  if (!g.id) gl::GenTextures(1, &g.id);
  gl::BindTexture(GL_TEXTURE_2D, g.id);
  // Unpack settings belong to the context, not the texture, so they are set to tightly packed rows
  // before each upload.
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 4);
  gl::PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  const void* pixels = t.pixels32().data();
  if (newSize) {
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   pixels);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                      t.mipmaps() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  } else {
    gl::TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t.width(), t.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                      pixels);
  }
  // An apply that keeps the mip-maps leaves the smaller levels as they were.
  if (t.mipmaps() && (newSize || t.mipmapsPending())) gl::GenerateMipmap(GL_TEXTURE_2D);
  g.generation = t.id().generation;
  g.version = t.version();
  g.width = t.width();
  g.height = t.height();
  ++uploads_.textures;
  return g.id;
}

const GpuTarget& GlAssets::target(const RenderTexture& rt) {
  GpuTarget& g = slotFor(targets_, rt.id());
  // No version is compared, since the pixels are drawn on the GPU and not uploaded; only a new
  // asset in the slot leads to new objects.
  if (g.generation == rt.id().generation && g.color) return g;
  freeTarget(g);
  // Made in the middle of a pass (a render texture first seen as a material's texture): the
  // pass's framebuffer is bound again afterwards.
  GLint bound = 0;
  gl::GetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  g.generation = rt.id().generation;
  g.width = rt.width();
  g.height = rt.height();
  g.cube = rt.isCubemap();
  const GLenum kind = g.cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
  gl::GenTextures(1, &g.color);
  gl::BindTexture(kind, g.color);
  // The six cube face constants are consecutive, so adding f picks the face. The null pixels
  // reserve storage without filling it.
  for (int f = 0; f < rt.faceCount(); ++f)
    gl::TexImage2D(g.cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + f : GL_TEXTURE_2D, 0, GL_RGBA8,
                   g.width, g.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  gl::TexParameteri(kind, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(kind, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(kind, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(kind, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (g.cube) gl::TexParameteri(kind, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
  // A depth of 16 bits is kept as 16, and any other positive number becomes 24. The faces share
  // this one buffer, so depth from one face is still there when the next is drawn unless it is
  // cleared.
  if (rt.depthBits() > 0) {
    gl::GenRenderbuffers(1, &g.depth);
    gl::BindRenderbuffer(GL_RENDERBUFFER, g.depth);
    gl::RenderbufferStorage(GL_RENDERBUFFER,
                            rt.depthBits() == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24,
                            g.width, g.height);
  }
  for (int f = 0; f < rt.faceCount(); ++f) {
    gl::GenFramebuffers(1, &g.framebuffers[f]);
    gl::BindFramebuffer(GL_FRAMEBUFFER, g.framebuffers[f]);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                             g.cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + f : GL_TEXTURE_2D, g.color,
                             0);
    if (g.depth)
      gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g.depth);
    // Reported once for the life of this object, whichever target fails first; the target is
    // returned all the same.
    if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE && !incompleteSaid_) {
      incompleteSaid_ = true;
      Engine::current().log().error("render texture \"" + rt.name() +
                                    "\": the OpenGL driver cannot draw into it");
    }
    // A new target reads as transparent black, as its pixels in memory do.
    gl::ClearColor(0, 0, 0, 0);
    gl::Clear(GL_COLOR_BUFFER_BIT);
  }
  gl::BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
  return g;
}

void GlAssets::sweep() {
  // The id is built from the generation of the copy, so the pool is asked for the very asset that
  // was uploaded and not for whatever may hold the slot now.
  const auto gone = [](const auto& pool, std::uint32_t index, std::uint32_t generation) {
    AssetId id;
    id.index = index;
    id.generation = generation;
    return pool.get(id) == nullptr;
  };
  // Slots without GL objects are skipped before the pool is asked.
  for (std::uint32_t i = 0; i < meshes_.size(); ++i)
    if (meshes_[i].vao && gone(assets_.pool<Mesh>(), i, meshes_[i].generation))
      freeMesh(meshes_[i]);
  for (std::uint32_t i = 0; i < textures_.size(); ++i)
    if (textures_[i].id && gone(assets_.pool<Texture>(), i, textures_[i].generation))
      freeTexture(textures_[i]);
  for (std::uint32_t i = 0; i < targets_.size(); ++i)
    if (targets_[i].color && gone(assets_.pool<RenderTexture>(), i, targets_[i].generation))
      freeTarget(targets_[i]);
}

}  // namespace engine::detail
