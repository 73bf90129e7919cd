#pragma once
// Bare OpenGL programs, the baselines of the drawing benchmarks: each draws what the engine
// draws, the shortest way a hand-written program would, sharing nothing with the engine's
// renderer but the context and the GL functions.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace bare {

/// Makes the process's OpenGL context current; false, with `error`, when there is none.
bool openGl(std::string& error);

/// Transparent quads facing -Z, sorted far to near each frame and drawn in one instanced draw
/// into an offscreen target, then a rectangle read back.
class QuadProgram {
 public:
  struct Quad {
    glm::vec3 position;
    float size;
    glm::vec4 color;
  };
  QuadProgram(int width, int height);
  ~QuadProgram();
  /// One frame: clear to `background`, draw every quad blended, read (x, y, w, h) into `out`.
  void frame(const std::vector<Quad>& quads, const glm::mat4& viewProj, const glm::vec3& eye,
             const glm::vec4& background, int x, int y, int w, int h, std::uint8_t* out);

 private:
  int width_, height_;
  unsigned program_ = 0, vao_ = 0, corners_ = 0, instances_ = 0, framebuffer_ = 0, color_ = 0,
           depth_ = 0;
  int viewProj_ = -1;
  std::vector<unsigned> order_;
  std::vector<float> data_;
};

/// Coloured world-space triangles, uploaded once, drawn with depth into an offscreen target,
/// then every pixel read back.
class TriangleProgram {
 public:
  /// `vertices`: x, y, z, r, g, b, a per vertex, three vertices a triangle.
  TriangleProgram(int width, int height, const std::vector<float>& vertices);
  ~TriangleProgram();
  /// One camera's view: its projection, and the colour it clears to (alpha < 0: depth only).
  struct View {
    glm::mat4 viewProj;
    glm::vec4 background;
  };
  /// One frame: each view cleared and drawn in turn, then the whole target read into `out`
  /// (width x height x 4 bytes).
  void frame(const std::vector<View>& views, std::uint8_t* out);

 private:
  int width_, height_;
  int count_ = 0;
  unsigned program_ = 0, vao_ = 0, buffer_ = 0, framebuffer_ = 0, color_ = 0, depth_ = 0;
  int viewProj_ = -1;
};

}  // namespace bare
