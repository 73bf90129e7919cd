/*
 * Draws quads or triangles with plain OpenGL calls into an offscreen framebuffer and reads the
 * pixels back to memory. Each program class builds its shaders, vertex layout and target in its
 * constructor, reuses them in frame(), and deletes them in its destructor. All of this issues GL
 * calls, so openGl must have succeeded before a program is constructed, and the context must still
 * be current when it is destroyed. The two classes share the fragment shader and the link,
 * makeTarget and dropTarget helpers.
 */
#include "bare_gl.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>

// The context and the function table only; nothing of the renderer.
#include "platform/render/detail/gl_api.h"
#include "platform/render/detail/gl_context.h"

namespace bare {

namespace gl = engine::gl;

namespace {

// Compiles both stages and links them into a program the caller must delete. A stage that does not
// compile throws std::runtime_error.
unsigned link(const char* vs, const char* fs) {
  const auto compile = [](GLenum kind, const char* src) {
    const GLuint s = gl::CreateShader(kind);
    gl::ShaderSource(s, 1, &src, nullptr);
    gl::CompileShader(s);
    GLint ok = 0;
    gl::GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) throw std::runtime_error("bare shader does not compile");
    return s;
  };
  const GLuint p = gl::CreateProgram();
  const GLuint v = compile(GL_VERTEX_SHADER, vs), f = compile(GL_FRAGMENT_SHADER, fs);
  gl::AttachShader(p, v);
  gl::AttachShader(p, f);
  gl::LinkProgram(p);
  // An attached shader is only marked for deletion here; GL frees it when the program goes, so the
  // destructors need only delete the program.
  gl::DeleteShader(v);
  gl::DeleteShader(f);
  return p;
}

// Creates a colour and a depth renderbuffer of w x h and attaches them to a new framebuffer, which
// stays bound on return. The three names go to the caller, who releases them with dropTarget.
void makeTarget(int w, int h, unsigned& fb, unsigned& color, unsigned& depth) {
  gl::GenFramebuffers(1, &fb);
  gl::GenRenderbuffers(1, &color);
  gl::GenRenderbuffers(1, &depth);
  gl::BindRenderbuffer(GL_RENDERBUFFER, color);
  gl::RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
  gl::BindRenderbuffer(GL_RENDERBUFFER, depth);
  gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
  gl::BindFramebuffer(GL_FRAMEBUFFER, fb);
  gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

void dropTarget(unsigned& fb, unsigned& color, unsigned& depth) {
  gl::DeleteFramebuffers(1, &fb);
  gl::DeleteRenderbuffers(1, &color);
  gl::DeleteRenderbuffers(1, &depth);
}

// The corner offset is added in world x and y only, so a quad never turns towards the camera. A
// corner of 0.5 with size 2 and centre x 3 lands at x 4.
constexpr const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 a_place;  // centre, size
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProj;
out vec4 v_color;
void main() {
  v_color = a_color;
  gl_Position = u_viewProj * vec4(a_place.xyz + vec3(a_corner * a_place.w, 0.0), 1.0);
}
)";
constexpr const char* kColorFragment = R"(#version 330 core
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";
constexpr const char* kTriangleVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
uniform mat4 u_viewProj;
out vec4 v_color;
void main() {
  v_color = a_color;
  gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

}  // namespace

bool openGl(std::string& error) {
  return engine::detail::GlContext::acquire(error) != nullptr;
}

QuadProgram::QuadProgram(int width, int height) : width_(width), height_(height) {
  program_ = link(kQuadVertex, kColorFragment);
  viewProj_ = gl::GetUniformLocation(program_, "u_viewProj");
  // Two triangles, clockwise seen from -Z.
  const float corners[] = {-0.5f, -0.5f, 0.5f,  0.5f,  0.5f,  -0.5f,
                           0.5f,  0.5f,  -0.5f, -0.5f, -0.5f, 0.5f};
  gl::GenVertexArrays(1, &vao_);
  gl::BindVertexArray(vao_);
  gl::GenBuffers(1, &corners_);
  gl::BindBuffer(GL_ARRAY_BUFFER, corners_);
  gl::BufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  // The vertex array records the buffer bound at each VertexAttribPointer call, so corners_ must
  // be bound here and instances_ before attributes 1 and 2.
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  gl::GenBuffers(1, &instances_);
  gl::BindBuffer(GL_ARRAY_BUFFER, instances_);
  gl::EnableVertexAttribArray(1);
  gl::VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
  // A divisor of 1 advances the attribute once per quad instead of once per vertex, so all six
  // corners share one place and colour.
  gl::VertexAttribDivisor(1, 1);
  gl::EnableVertexAttribArray(2);
  // An instance is 8 floats, 32 bytes: centre and size first, then the colour from byte 16.
  gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                          reinterpret_cast<const void*>(4 * sizeof(float)));
  gl::VertexAttribDivisor(2, 1);
  gl::BindVertexArray(0);
  makeTarget(width, height, framebuffer_, color_, depth_);
}

QuadProgram::~QuadProgram() {
  dropTarget(framebuffer_, color_, depth_);
  gl::DeleteBuffers(1, &corners_);
  gl::DeleteBuffers(1, &instances_);
  gl::DeleteVertexArrays(1, &vao_);
  gl::DeleteProgram(program_);
}

void QuadProgram::frame(const std::vector<Quad>& quads, const glm::mat4& viewProj,
                        const glm::vec3& eye, const glm::vec4& bg, int x, int y, int w, int h,
                        std::uint8_t* out) {
  // Indices are sorted instead of the caller's quads, which are const. The member vectors keep
  // their capacity, so later frames of the same size allocate nothing here.
  order_.resize(quads.size());
  std::iota(order_.begin(), order_.end(), 0u);
  std::sort(order_.begin(), order_.end(), [&](unsigned a, unsigned b) {
    const glm::vec3 da = quads[a].position - eye, db = quads[b].position - eye;
    // Squared distances order the same as distances and save the square root. Farther quads come
    // first because blending depends on draw order.
    return glm::dot(da, da) > glm::dot(db, db);
  });
  data_.resize(quads.size() * 8);
  float* d = data_.data();
  for (unsigned i : order_) {
    const Quad& q = quads[i];
    d[0] = q.position.x, d[1] = q.position.y, d[2] = q.position.z, d[3] = q.size;
    d[4] = q.color.x, d[5] = q.color.y, d[6] = q.color.z, d[7] = q.color.w;
    d += 8;
  }
  gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  gl::Viewport(0, 0, width_, height_);
  gl::ClearColor(bg.x, bg.y, bg.z, bg.w);
  // Clear obeys the depth mask, so depth writes must be on before it or the old depth would stay.
  gl::DepthMask(GL_TRUE);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl::BindBuffer(GL_ARRAY_BUFFER, instances_);
  // Replaces the storage but keeps the buffer name, so the layout recorded in the vertex array
  // stays valid.
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.size() * sizeof(float)),
                 data_.data(), GL_STREAM_DRAW);
  gl::UseProgram(program_);
  gl::UniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LEQUAL);
  gl::Disable(GL_CULL_FACE);
  gl::DepthMask(GL_FALSE);
  gl::Enable(GL_BLEND);
  // Alpha uses a source factor of 1 so coverage adds up properly: 0.1 drawn over 1 gives 0.1 + 0.9
  // = 1, where the colour's factors would give 0.91.
  gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl::BindVertexArray(vao_);
  gl::DrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(quads.size()));
  gl::BindVertexArray(0);
  gl::Disable(GL_BLEND);
  gl::DepthMask(GL_TRUE);
  gl::ReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out);
}

// Seven floats make a vertex, so 21 floats give a count_ of 3, one triangle. The data is uploaded
// once and the vector is not kept.
TriangleProgram::TriangleProgram(int width, int height, const std::vector<float>& vertices)
    : width_(width), height_(height), count_(static_cast<int>(vertices.size() / 7)) {
  program_ = link(kTriangleVertex, kColorFragment);
  viewProj_ = gl::GetUniformLocation(program_, "u_viewProj");
  gl::GenVertexArrays(1, &vao_);
  gl::BindVertexArray(vao_);
  gl::GenBuffers(1, &buffer_);
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STATIC_DRAW);
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
  gl::EnableVertexAttribArray(1);
  // The colour follows the three position floats, at byte 12 of a 28-byte vertex.
  gl::VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
  gl::BindVertexArray(0);
  makeTarget(width, height, framebuffer_, color_, depth_);
}

TriangleProgram::~TriangleProgram() {
  dropTarget(framebuffer_, color_, depth_);
  gl::DeleteBuffers(1, &buffer_);
  gl::DeleteVertexArrays(1, &vao_);
  gl::DeleteProgram(program_);
}

void TriangleProgram::frame(const std::vector<View>& views, std::uint8_t* out) {
  gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  gl::Viewport(0, 0, width_, height_);
  for (const View& v : views) {
    gl::DepthMask(GL_TRUE);
    if (v.background.w >= 0) {
      gl::ClearColor(v.background.x, v.background.y, v.background.z, v.background.w);
      gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
      // Keeps the colours of earlier views but drops their depth, so this view draws over them
      // whatever their distance.
      gl::Clear(GL_DEPTH_BUFFER_BIT);
    }
    // Skips only the drawing, after the clear, so an empty scene still shows its background.
    if (count_ == 0) continue;
    gl::UseProgram(program_);
    gl::UniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(v.viewProj));
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gl::Disable(GL_BLEND);
    gl::Enable(GL_CULL_FACE);
    // Clockwise triangles count as front faces, so culling removes the counter-clockwise ones.
    // Both settings return to GL's defaults after the draw.
    gl::FrontFace(GL_CW);
    gl::BindVertexArray(vao_);
    gl::DrawArrays(GL_TRIANGLES, 0, count_);
    gl::BindVertexArray(0);
    gl::Disable(GL_CULL_FACE);
    gl::FrontFace(GL_CCW);
  }
  gl::ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out);
}

}  // namespace bare
