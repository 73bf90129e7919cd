/*
 * Turns the scene a camera can draw into sorted, instanced GL draws. gather resolves renderers,
 * meshes, particles and cached materials into items in world space, and draw may then run several
 * times on those items, once per view. Each draw clears, culls against the view's frustum, sorts,
 * uploads all instance data in one go and issues one draw per run of equal batch keys. draw
 * expects the target framebuffer to be bound already and leaves blending, depth writes and winding
 * at fixed values when it reaches its end.
 */
#include "platform/render/detail/gl_scene_pass.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/engine.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"

namespace engine::detail {

namespace {

constexpr int kFloatsPerInstance = 20;  // model rows (12), colour (4), texture st (4)
constexpr Color kWhite{1, 1, 1, 1};

// Index first, then generation, gives ids a strict order that tells apart two assets which used
// the same slot in turn.
auto tie(const AssetId& id) {
  return std::make_tuple(id.index, id.generation);
}

bool sameColor(const Color& a, const Color& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace

// Must cover the same fields as operator<: the sort uses both, and a field left out here would let
// draws that differ in it merge into one batch.
bool ScenePass::BatchKey::operator==(const BatchKey& o) const {
  return mesh == o.mesh && texture == o.texture && cube == o.cube && shader == o.shader &&
         textureIsTarget == o.textureIsTarget && flipped == o.flipped &&
         sameColor(reflect, o.reflect);
}

// The shader kind is compared first and the mesh next, so batches that share them end up side by
// side.
bool ScenePass::BatchKey::operator<(const BatchKey& o) const {
  const auto a = std::make_tuple(static_cast<int>(shader), tie(mesh), tie(texture), textureIsTarget,
                                 tie(cube), flipped, reflect.x, reflect.y, reflect.z, reflect.w);
  const auto b =
      std::make_tuple(static_cast<int>(o.shader), tie(o.mesh), tie(o.texture), o.textureIsTarget,
                      tie(o.cube), o.flipped, o.reflect.x, o.reflect.y, o.reflect.z, o.reflect.w);
  return a < b;
}

ScenePass::ScenePass(Graphics& graphics, GlAssets& assets, GlPrograms& programs)
    : graphics_(graphics), assets_(assets), programs_(programs) {
  // Only the name is made here; the storage comes with the first draw that has visible items, as
  // instanceCapacity_ starts at 0.
  gl::GenBuffers(1, &instanceBuffer_);
}

ScenePass::~ScenePass() {
  gl::DeleteBuffers(1, &instanceBuffer_);
}

// Cached by slot index. The generation catches a slot taken over by another material, the version
// an edit to the same one. The pointer goes into materials_, so it holds only until a later call
// grows that vector. Null when the id no longer resolves.
const ScenePass::MaterialState* ScenePass::material(AssetId id) {
  const Material* m = graphics_.assets().pool<Material>().get(id);
  if (!m) return nullptr;
  if (materials_.size() <= id.index) materials_.resize(id.index + 1);
  MaterialState& s = materials_[id.index];
  if (s.generation == id.generation && s.version == m->version()) return &s;
  s.generation = id.generation;
  s.version = m->version();
  // Starts from an empty key, so a texture or cube map the material has since dropped does not
  // linger.
  s.key = BatchKey{};
  s.key.shader = m->shader();
  s.queue = m->renderQueue();
  // "_TintColor" tints the main colour; a material without one is not tinted.
  s.color = m->color() * (m->hasColor("_TintColor") ? m->getColor("_TintColor") : kWhite);
  s.st = glm::vec4(1, 1, 0, 0);
  for (const TextureProperty& p : m->textures()) {
    if (p.name == "_MainTex") {
      s.st = glm::vec4(p.scale.x, p.scale.y, p.offset.x, p.offset.y);
      // A plain texture wins when both are set; the render texture counts only without one.
      s.key.textureIsTarget = p.texture.id().isNull() && !p.renderTexture.id().isNull();
      s.key.texture = s.key.textureIsTarget ? p.renderTexture.id() : p.texture.id();
    } else if (p.name == "_Cube") {
      s.key.cube = p.renderTexture.id();
    }
  }
  // Without a cube map the reflection colour stays zero, so materials that differ only in that
  // unused colour can still share a batch.
  if (!s.key.cube.isNull())
    s.key.reflect = m->hasColor("_ReflectColor") ? m->getColor("_ReflectColor") : kWhite;
  return &s;
}

void ScenePass::refreshSources() {
  // Which mesh filter or emitter each renderer draws: looked up again only when components
  // come or go, not every frame.
  const World& world = graphics_.engine().world();
  // Both stamps must match: one follows the renderer list, the other component changes, such as a
  // mesh filter added to an object whose renderer was already there.
  if (sourcesStamp_ == graphics_.renderersStamp() && componentStamp_ == world.componentChanges())
    return;
  sourcesStamp_ = graphics_.renderersStamp();
  componentStamp_ = world.componentChanges();
  sources_.clear();
  for (ComponentId id : graphics_.rendererIds()) {
    const Component* r = world.get(id);
    if (!r) continue;
    // Ids are kept instead of pointers; gather resolves them on each run and skips a renderer that
    // is gone.
    Source s{id, {}, {}};
    if (const auto* mf = r->gameObject().getComponent<MeshFilter>()) s.meshFilter = mf->id();
    if (const auto* ps = r->gameObject().getComponent<ParticleSystem>()) s.particles = ps->id();
    sources_.push_back(s);
  }
}

bool ScenePass::particleQuad() {
  RenderAssets& assets = graphics_.assets();
  // Looked up on first use, and again should the pool no longer hold it.
  if (!assets.pool<Mesh>().get(quad_)) {
    std::string err;
    quad_ = assets.mesh("quad", err).id();
  }
  return !quad_.isNull();
}

// Makes one item per material slot of a mesh, or one per particle and slot. Nothing here depends
// on where the camera stands, only on its culling mask, which is why the result can serve several
// views.
void ScenePass::gather(const Camera& camera) {
  items_.clear();
  refreshSources();
  RenderAssets& assets = graphics_.assets();
  const World& world = graphics_.engine().world();
  const LayerMask mask = camera.cullingMask;
  std::uint32_t order = 0;
  for (const Source& s : sources_) {
    const auto* r = static_cast<const Renderer*>(world.get(s.renderer));
    if (!r || !r->isActiveAndEnabled() || !mask.contains(r->gameObject().layer())) continue;
    const auto* mf = static_cast<const MeshFilter*>(world.get(s.meshFilter));
    // A mesh filter takes precedence: with one present the particles are not looked at, even if
    // its mesh cannot be drawn.
    const auto* ps = mf ? nullptr : static_cast<const ParticleSystem*>(world.get(s.particles));
    const Mesh* mesh = mf ? assets.pool<Mesh>().get(mf->drawnMesh().id()) : nullptr;
    const GpuMesh* gpu = mesh ? assets_.mesh(*mesh) : nullptr;
    if (!gpu && !(ps && ps->particleCount() > 0 && particleQuad())) continue;

    Item base;
    if (gpu) {
      const Transform& t = r->gameObject().transform();
      const glm::mat3 rot = glm::mat3_cast(t.rotation());
      const Vec3 scale = t.lossyScale();
      const Vec3 pos = t.position();
      for (int row = 0; row < 3; ++row) {
        // glm matrices are indexed column first, so rot[col][row] fills a row. Scaling whole
        // columns applies scale before rotation, and the position goes in the fourth entry of each
        // row.
        for (int col = 0; col < 3; ++col) base.model[row * 4 + col] = rot[col][row] * scale[col];
        base.model[row * 4 + 3] = pos[row];
      }
      const Vec3& c = gpu->centre;
      for (int row = 0; row < 3; ++row)
        base.centre[row] = base.model[row * 4] * c.x + base.model[row * 4 + 1] * c.y +
                           base.model[row * 4 + 2] * c.z + base.model[row * 4 + 3];
      const Vec3 a = glm::abs(scale);
      // The largest absolute scale keeps the sphere around the mesh however it is turned: radius
      // 0.5 under scale (1, -3, 2) becomes 1.5.
      base.radius = gpu->radius * std::max({a.x, a.y, a.z});
      // An odd number of negative axes mirrors the mesh: (-1, 1, 1) does, while (-1, -1, 1) is
      // just a half turn.
      base.key.flipped = scale.x * scale.y * scale.z < 0;
    }
    // A renderer that reports no materials is still asked for slot 0, and is skipped only if that
    // gives none.
    const std::size_t slots = std::max<std::size_t>(r->materialCount(), 1);
    for (std::size_t slot = 0; slot < slots; ++slot) {
      const MaterialState* m = material(r->drawnMaterial(slot).id());
      if (!m) continue;
      Item item = base;
      // The material's key replaces the whole item key, so the flip found from the scale has to be
      // carried across.
      const bool flipped = item.key.flipped;
      item.key = m->key;
      item.key.flipped = flipped;
      item.key.mesh = gpu ? mesh->id() : quad_;
      item.queue = m->queue;
      item.color = m->color;
      item.st = m->st;
      if (gpu) {
        item.order = order++;
        items_.push_back(item);
        continue;
      }
      // Each particle is a quad of its size turned to the view.
      item.billboard = true;
      for (const Particle& p : ps->particles()) {
        item.order = order++;
        item.centre = p.position;
        item.size = p.size;
        // Half the diagonal of a square of side 1 is 0.7071; rounding up keeps the corners inside
        // the sphere. abs covers a negative size.
        item.radius = std::abs(p.size) * 0.7072f;
        items_.push_back(item);
      }
    }
  }
}

// Fills the light arrays in the order of the light list and stops at kMaxLights, so later lights
// have no effect.
void ScenePass::collectLights() {
  const World& world = graphics_.engine().world();
  lightCount_ = 0;
  for (ComponentId id : graphics_.lightIds()) {
    const auto* l = static_cast<const Light*>(world.get(id));
    if (!l || !l->isActiveAndEnabled()) continue;
    // Written as a negation so that a NaN range is dropped along with zero and negative ones.
    if (l->type == LightType::Point && !(l->range > 0)) continue;
    const Transform& t = l->transform();
    // Directional lights shine along their +Z: the way to the light is -Z.
    lightPos_[lightCount_] =
        l->type == LightType::Directional ? glm::vec4(-t.forward(), 0) : glm::vec4(t.position(), 1);
    // The w stored in lightPos_ is 0 for a direction and 1 for a position; here w carries the
    // range.
    lightColor_[lightCount_] = glm::vec4(Vec3(l->color) * l->intensity, l->range);
    if (++lightCount_ == kMaxLights) break;
  }
}

// Chooses the program from what actually resolved, not from the key alone: a main texture that is
// gone just drops the textured bit. A lit material with a main texture and no cube map uses 1 | 4
// = 5.
bool ScenePass::bindBatch(const BatchKey& key, const GlView& view, const glm::mat4& viewProj) {
  RenderAssets& assets = graphics_.assets();
  GLuint main = 0;
  if (key.textureIsTarget) {
    if (const RenderTexture* rt = assets.pool<RenderTexture>().get(key.texture);
        rt && !rt->isCubemap())
      main = assets_.target(*rt).color;
  } else if (const Texture* t = assets.pool<Texture>().get(key.texture)) {
    main = assets_.texture(*t);
  }
  GLuint cube = 0;
  // The key may name a flat render texture here; only a cube map can be bound to the cube target.
  if (const RenderTexture* rt = assets.pool<RenderTexture>().get(key.cube); rt && rt->isCubemap())
    cube = assets_.target(*rt).color;
  const unsigned variant = (key.shader == ShaderKind::Lit ? kVariantLit : 0) |
                           (cube ? kVariantReflect : 0) | (main ? kVariantTextured : 0);
  const MeshProgram* p = programs_.mesh(variant);
  if (!p) return false;
  gl::UseProgram(p->id);
  // Uniform values stay with their program, so each variant needs the view's values only once per
  // draw call. The serial is raised before the first batch, so it never equals the initial 0.
  if (viewSetFor_[variant] != viewSerial_) {
    viewSetFor_[variant] = viewSerial_;
    gl::UniformMatrix4fv(p->viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    gl::Uniform3fv(p->cameraPos, 1, glm::value_ptr(view.eye));
    const Color ambient = graphics_.settings().ambientLight();
    gl::Uniform4f(p->ambient, ambient.x, ambient.y, ambient.z, ambient.w);
    gl::Uniform1i(p->lightCount, lightCount_);
    if (lightCount_ > 0) {
      gl::Uniform4fv(p->lightPos, lightCount_, glm::value_ptr(lightPos_[0]));
      gl::Uniform4fv(p->lightColor, lightCount_, glm::value_ptr(lightColor_[0]));
    }
  }
  if (main) {
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, main);
  }
  if (cube) {
    gl::ActiveTexture(GL_TEXTURE1);
    gl::BindTexture(GL_TEXTURE_CUBE_MAP, cube);
    // Back to unit 0, so that the active unit is the same whether or not a batch has a reflection.
    gl::ActiveTexture(GL_TEXTURE0);
    gl::Uniform4f(p->reflect, key.reflect.x, key.reflect.y, key.reflect.z, 1);
  }
  const bool transparent = key.shader == ShaderKind::Transparent;
  gl::Uniform1i(p->opaque, transparent ? 0 : 1);
  if (transparent) {
    gl::Enable(GL_BLEND);
    // Transparent surfaces are still depth tested but write no depth, so they do not hide what is
    // drawn after them.
    gl::DepthMask(GL_FALSE);
  } else {
    gl::Disable(GL_BLEND);
    gl::DepthMask(GL_TRUE);
  }
  // Front faces wind clockwise seen from the front; a mirror turns that round.
  gl::FrontFace(view.mirrored != key.flipped ? GL_CCW : GL_CW);
  return true;
}

// The clear and the view count come before the early returns, so a view with nothing to draw still
// leaves a cleared target.
void ScenePass::draw(const GlView& v, DrawStats& stats) {
  gl::Viewport(0, 0, v.width, v.height);
  // glClear skips the depth buffer while depth writes are off.
  gl::DepthMask(GL_TRUE);
  if (v.clear == CameraClearFlags::Skybox || v.clear == CameraClearFlags::SolidColor) {
    // Until skies draw, a sky clear is its background colour.
    gl::ClearColor(v.background.x, v.background.y, v.background.z, v.background.w);
    gl::ClearDepth(1.0);
    gl::Clear(GL_COLOR_BUFFER_BIT | (v.hasDepth ? GL_DEPTH_BUFFER_BIT : 0));
  } else if (v.clear == CameraClearFlags::Depth && v.hasDepth) {
    gl::ClearDepth(1.0);
    gl::Clear(GL_DEPTH_BUFFER_BIT);
  }
  ++stats.views;
  if (items_.empty()) return;

  const glm::mat4 viewProj = v.projection * v.view;
  glm::vec4 planes[6];
  for (int i = 0; i < 3; ++i) {
    // Row i of the matrix, gathered across glm's columns. A point is inside when -w <= x <= w, and
    // likewise for y and z, so w + r and w - r are the two planes of each axis, positive on the
    // inside.
    const glm::vec4 r(viewProj[0][i], viewProj[1][i], viewProj[2][i], viewProj[3][i]);
    const glm::vec4 w(viewProj[0][3], viewProj[1][3], viewProj[2][3], viewProj[3][3]);
    planes[i * 2] = w + r;
    planes[i * 2 + 1] = w - r;
  }
  visible_.clear();
  for (std::uint32_t i = 0; i < items_.size(); ++i) {
    const Item& it = items_[i];
    bool inside = true;
    for (const glm::vec4& pl : planes) {
      const float d = pl.x * it.centre.x + pl.y * it.centre.y + pl.z * it.centre.z + pl.w;
      // The planes are not normalised, so the radius is multiplied by the normal's length instead.
      // An item is dropped only when its whole sphere lies outside one plane.
      if (d < -it.radius * glm::length(Vec3(pl))) {
        inside = false;
        break;
      }
    }
    if (!inside) continue;
    const Vec3 d = it.centre - v.eye;
    // The squared distance sorts the same way and saves a root.
    visible_.push_back({i, glm::dot(d, d)});
  }
  if (visible_.empty()) return;
  // Render queue first; within one, opaque before transparent; opaque grouped by what they
  // draw with, transparent far to near; ties keep the gather order.
  std::sort(visible_.begin(), visible_.end(), [&](const Visible& a, const Visible& b) {
    const Item& x = items_[a.item];
    const Item& y = items_[b.item];
    if (x.queue != y.queue) return x.queue < y.queue;
    const bool tx = x.key.shader == ShaderKind::Transparent;
    const bool ty = y.key.shader == ShaderKind::Transparent;
    // With the queues equal, x goes first exactly when y is the transparent one.
    if (tx != ty) return ty;
    if (tx) {
      if (a.distance2 != b.distance2) return a.distance2 > b.distance2;
    } else if (!(x.key == y.key)) {
      return x.key < y.key;
    }
    // Gather orders are unique, so no two items compare equal and the result does not depend on
    // std::sort being unstable.
    return x.order < y.order;
  });

  // Every visible item's instance data, in drawing order, in one upload.
  instances_.resize(visible_.size() * kFloatsPerInstance);
  glm::mat3 facing = v.facing;
  // Negating one column changes the sign of the determinant and leaves the quad in the same plane.
  if (glm::determinant(facing) < 0) facing[0] = -facing[0];  // a billboard is never mirrored
  float* out = instances_.data();
  for (const Visible& vis : visible_) {
    const Item& it = items_[vis.item];
    if (it.billboard) {
      for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) out[row * 4 + col] = facing[col][row] * it.size;
        out[row * 4 + 3] = it.centre[row];
      }
    } else {
      std::copy(std::begin(it.model), std::end(it.model), out);
    }
    // Floats 12 to 15 and 16 to 19 follow the twelve of the model rows; the attribute offsets set
    // below rely on this layout.
    out[12] = it.color.x, out[13] = it.color.y, out[14] = it.color.z, out[15] = it.color.w;
    out[16] = it.st.x, out[17] = it.st.y, out[18] = it.st.z, out[19] = it.st.w;
    out += kFloatsPerInstance;
  }
  const auto bytes = static_cast<GLsizeiptr>(instances_.size() * sizeof(float));
  gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  if (bytes > instanceCapacity_) {
    // Doubling at least keeps reallocation rare: 100 items take 8000 bytes, and a 101st grows the
    // buffer to 16000 instead of 8080.
    instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
    gl::BufferData(GL_ARRAY_BUFFER, instanceCapacity_, nullptr, GL_STREAM_DRAW);
  }
  gl::BufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances_.data());

  ++viewSerial_;
  collectLights();
  if (v.hasDepth) {
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
  } else {
    gl::Disable(GL_DEPTH_TEST);
  }
  gl::Enable(GL_CULL_FACE);
  gl::CullFace(GL_BACK);
  // Alpha has factors of its own so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 *
  // 0.5 = 0.75.
  gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  RenderAssets& assets = graphics_.assets();
  std::size_t first = 0;
  // Each pass takes the longest run of equal keys: for A A B the runs are [0, 2) and [2, 3).
  // Transparent items are sorted by distance, so they merge only where equal keys happen to be
  // neighbours.
  for (std::size_t end = 1; first < visible_.size(); first = end, end = first + 1) {
    const BatchKey& key = items_[visible_[first].item].key;
    while (end < visible_.size() && items_[visible_[end].item].key == key) ++end;
    const Mesh* mesh = assets.pool<Mesh>().get(key.mesh);
    const GpuMesh* gpu = mesh ? assets_.mesh(*mesh) : nullptr;
    // A batch whose mesh or program cannot be had is left out, and the loop goes on with the next
    // run.
    if (gpu && bindBatch(key, v, viewProj)) {
      gl::BindVertexArray(gpu->vao);
      gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
      constexpr GLsizei stride = kFloatsPerInstance * sizeof(float);
      for (GLuint a = kAttrModelRow0; a <= kAttrTextureSt; ++a) {
        // The batch's start goes into the pointers because the draw call takes no first instance.
        // For first = 5 the colour (slot 6) begins at 5 * 80 + 3 * 16 = 448 bytes.
        const std::size_t offset = first * stride + (a - kAttrModelRow0) * 4 * sizeof(float);
        // The pointer is stored in the bound vertex array together with the current
        // GL_ARRAY_BUFFER, so both binds must come first, and it is set anew for each batch.
        gl::VertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(offset));
      }
      const auto count = static_cast<GLsizei>(end - first);
      gl::DrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr, count);
      ++stats.drawCalls;
      stats.instances += static_cast<std::uint64_t>(count);
    }
  }
  // Unbinding keeps later buffer and attribute calls from changing the last mesh's vertex array.
  gl::BindVertexArray(0);
  gl::Disable(GL_BLEND);
  gl::DepthMask(GL_TRUE);
  gl::FrontFace(GL_CCW);
}

}  // namespace engine::detail
