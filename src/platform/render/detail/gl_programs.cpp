/*
 * Builds the shader programs for meshes and the overlay, and looks up their uniform locations.
 * GlPrograms::get makes the one shared set on first use and counts it as usable only if the
 * overlay program and the textured mesh variant both link. Other mesh variants are compiled when
 * mesh() is first asked for them, from the same two sources with different defines. Successes and
 * failures are both remembered, so no variant is compiled twice. A current GL context with loaded
 * functions is needed first.
 */
#include "platform/render/detail/gl_programs.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine::detail {

namespace {

// The mesh shaders; each variant defines LIT, REFLECT and TEXTURED as it needs.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_row0;
layout(location = 4) in vec4 a_row1;
layout(location = 5) in vec4 a_row2;
layout(location = 6) in vec4 a_color;
layout(location = 7) in vec4 a_st;
uniform mat4 u_viewProj;
out vec4 v_color;
#ifdef TEXTURED
out vec2 v_uv;
#endif
#if defined(LIT) || defined(REFLECT)
out vec3 v_world;
out vec3 v_normal;
#endif
void main() {
  vec4 p = vec4(a_position, 1.0);
  vec3 world = vec3(dot(a_row0, p), dot(a_row1, p), dot(a_row2, p));
  v_color = a_color;
#ifdef TEXTURED
  v_uv = a_uv * a_st.xy + a_st.zw;
#endif
#if defined(LIT) || defined(REFLECT)
  v_world = world;
  // The model is translate * rotate * scale: dividing by the squared axis scales keeps
  // normals at right angles to the surface under uneven scale.
  vec3 c0 = vec3(a_row0.x, a_row1.x, a_row2.x);
  vec3 c1 = vec3(a_row0.y, a_row1.y, a_row2.y);
  vec3 c2 = vec3(a_row0.z, a_row1.z, a_row2.z);
  vec3 s2 = max(vec3(dot(c0, c0), dot(c1, c1), dot(c2, c2)), vec3(1e-20));
  vec3 n = a_normal / s2;
  v_normal = vec3(dot(a_row0.xyz, n), dot(a_row1.xyz, n), dot(a_row2.xyz, n));
#endif
  gl_Position = u_viewProj * vec4(world, 1.0);
}
)";

// A light with w of 0 is a direction, used as it is and without fading; otherwise xyz is a
// position and the colour's alpha its range. Fading follows the squared distance: at half the
// range q is 0.25 and the factor 1 / 7.25, about 0.14, and from the range outwards it is 0. The
// arrays hold 8 lights, so u_lightCount must not exceed that. The reflection is added after
// lighting, so light does not dim it, and is scaled by the texture's alpha.
constexpr const char* kMeshFragment = R"(
in vec4 v_color;
#ifdef TEXTURED
in vec2 v_uv;
uniform sampler2D u_mainTex;
#endif
#if defined(LIT) || defined(REFLECT)
in vec3 v_world;
in vec3 v_normal;
#endif
#ifdef LIT
uniform vec4 u_ambient;
uniform int u_lightCount;
uniform vec4 u_lightPos[8];
uniform vec4 u_lightColor[8];
#endif
#ifdef REFLECT
uniform samplerCube u_cube;
uniform vec4 u_reflect;
uniform vec3 u_cameraPos;
#endif
uniform int u_opaque;
out vec4 o_color;
void main() {
#ifdef TEXTURED
  vec4 tex = texture(u_mainTex, v_uv);
#else
  vec4 tex = vec4(1.0);
#endif
  vec4 c = v_color * tex;
#if defined(LIT) || defined(REFLECT)
  float len = length(v_normal);
  vec3 n = len > 0.0 ? v_normal / len : vec3(0.0);
#endif
#ifdef LIT
  vec3 light = u_ambient.rgb;
  for (int i = 0; i < u_lightCount; ++i) {
    vec3 l = u_lightPos[i].xyz;
    float fade = 1.0;
    if (u_lightPos[i].w != 0.0) {
      vec3 d = u_lightPos[i].xyz - v_world;
      float range = u_lightColor[i].a;
      float q = dot(d, d) / (range * range);
      fade = q < 1.0 ? 1.0 / (1.0 + 25.0 * q) : 0.0;
      l = length(d) > 0.0 ? normalize(d) : vec3(0.0);
    }
    light += u_lightColor[i].rgb * max(dot(n, l), 0.0) * fade;
  }
  c.rgb *= light;
#endif
#ifdef REFLECT
  vec3 view = normalize(v_world - u_cameraPos);
  c.rgb += texture(u_cube, reflect(view, n)).rgb * tex.a * u_reflect.rgb;
#endif
  if (u_opaque != 0) c.a = 1.0;
  o_color = c;
}
)";

// Maps pixels to clip space: on a screen 800 wide, x of 0, 400 and 800 become -1, 0 and 1. A y of
// 0 lands on the bottom edge of the viewport.
constexpr const char* kOverlayVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kOverlayFragment = R"(
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
uniform sampler2D u_mainTex;
void main() {
  o_color = v_color * texture(u_mainTex, v_uv);
}
)";

// Joins two strings, because #version has to come before anything else in the shader: the version
// line and the defines go first, then the source, which therefore must not carry a version of its
// own. Returns 0 with the driver's log in error when it fails.
GLuint compile(GLenum kind, const std::string& defines, const char* source, std::string& error) {
  const GLuint s = gl::CreateShader(kind);
  const std::string head = "#version 330 core\n" + defines;
  const char* parts[2] = {head.c_str(), source};
  gl::ShaderSource(s, 2, parts, nullptr);
  gl::CompileShader(s);
  GLint ok = 0;
  gl::GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (ok) return s;
  GLint length = 0;
  gl::GetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed character, so that an empty log still reads as a terminated string.
  std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
  gl::GetShaderInfoLog(s, length, nullptr, log.data());
  error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
          " shader does not compile: " + log.data();
  gl::DeleteShader(s);
  return 0;
}

GLuint link(const std::string& defines, const char* vertex, const char* fragment,
            std::string& error) {
  const GLuint vs = compile(GL_VERTEX_SHADER, defines, vertex, error);
  if (!vs) return 0;
  const GLuint fs = compile(GL_FRAGMENT_SHADER, defines, fragment, error);
  if (!fs) {
    gl::DeleteShader(vs);
    return 0;
  }
  const GLuint p = gl::CreateProgram();
  gl::AttachShader(p, vs);
  gl::AttachShader(p, fs);
  gl::LinkProgram(p);
  // The linked program keeps what it needs; the shaders are only marked here and go away once no
  // program has them attached.
  gl::DeleteShader(vs);
  gl::DeleteShader(fs);
  GLint ok = 0;
  gl::GetProgramiv(p, GL_LINK_STATUS, &ok);
  if (ok) return p;
  char log[1024] = {};
  gl::GetProgramInfoLog(p, sizeof log, nullptr, log);
  error = std::string("shader program does not link: ") + log;
  gl::DeleteProgram(p);
  return 0;
}

// Gives -1 for a uniform the variant does not have, such as u_cube without REFLECT. GL ignores a
// glUniform call on -1, so callers need not check which variant they hold.
GLint at(GLuint program, const char* name) {
  return gl::GetUniformLocation(program, name);
}

}  // namespace

GlPrograms* GlPrograms::get(std::string& error) {
  static std::unique_ptr<GlPrograms> programs;
  static std::string failure;
  static bool tried = false;
  if (!tried) {
    tried = true;
    // The overlay program, and the plain mesh one, say at once whether the driver takes them.
    auto p = std::make_unique<GlPrograms>();
    p->overlay_.id = link("", kOverlayVertex, kOverlayFragment, failure);
    if (p->overlay_.id) {
      p->overlay_.screen = at(p->overlay_.id, "u_screen");
      gl::UseProgram(p->overlay_.id);
      gl::Uniform1i(at(p->overlay_.id, "u_mainTex"), 0);
      gl::UseProgram(0);
      // The set is kept only if this variant builds as well. Its compile log stays inside mesh(),
      // hence the general message below when failure is still empty.
      if (p->mesh(kVariantTextured)) programs = std::move(p);
    }
    if (!programs && failure.empty()) failure = "the mesh shader does not build";
  }
  if (!programs) error = failure;
  return programs.get();
}

const MeshProgram* GlPrograms::mesh(unsigned variant) {
  // Drops bits beyond the table, which keeps the index in range as long as kVariantCount is a
  // power of two.
  variant &= kVariantCount - 1;
  MeshProgram& m = meshes_[variant];
  if (tried_[variant]) return m.id ? &m : nullptr;
  // Marked before building, so a variant that fails answers null from then on without another
  // compile.
  tried_[variant] = true;
  std::string defines;
  if (variant & kVariantLit) defines += "#define LIT\n";
  if (variant & kVariantReflect) defines += "#define REFLECT\n";
  if (variant & kVariantTextured) defines += "#define TEXTURED\n";
  std::string error;
  m.id = link(defines, kMeshVertex, kMeshFragment, error);
  if (!m.id) return nullptr;
  m.viewProj = at(m.id, "u_viewProj");
  m.cameraPos = at(m.id, "u_cameraPos");
  m.opaque = at(m.id, "u_opaque");
  m.reflect = at(m.id, "u_reflect");
  m.ambient = at(m.id, "u_ambient");
  m.lightCount = at(m.id, "u_lightCount");
  m.lightPos = at(m.id, "u_lightPos");
  m.lightColor = at(m.id, "u_lightColor");
  // Sampler units are stored in the program, so they are set once while it is in use. The 2-D
  // texture reads unit 0 and the cube map unit 1, as samplers of different types may not share a
  // unit in one draw.
  gl::UseProgram(m.id);
  gl::Uniform1i(at(m.id, "u_mainTex"), 0);
  gl::Uniform1i(at(m.id, "u_cube"), 1);
  gl::UseProgram(0);
  return &m;
}

}  // namespace engine::detail
