/*
 * Generates the built-in meshes. A Builder collects vertices and triangles, the shape functions
 * feed it grids or rings of points, and done() turns the result into a Mesh. Winding is settled in
 * one place, triangle(), from the vertex normals, so shape code may list corners in either order
 * but must add the vertices first.
 */
#include "platform/render/primitives.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {

struct Builder {
  std::vector<Vec3> vertices, normals;
  std::vector<Vec2> uv;
  std::vector<int> triangles;

  int vertex(const Vec3& p, const Vec3& n, const Vec2& t) {
    vertices.push_back(p);
    normals.push_back(n);
    uv.push_back(t);
    return static_cast<int>(vertices.size()) - 1;
  }
  // Front faces wind clockwise seen from outside: (b - a) x (c - a) points along the normal.
  void triangle(int a, int b, int c) {
    const Vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    const Vec3 n = normals[a] + normals[b] + normals[c];
    // Swapping two corners reverses the face, so a triangle that looks away from its normals is
    // turned round.
    if (glm::dot(face, n) < 0) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
  }
  // A grid of cells x cells over centre +- u +- v, facing `n`.
  void grid(const Vec3& centre, const Vec3& u, const Vec3& v, const Vec3& n, int cells) {
    // Indices are offset by what is already there, which lets box() put six grids in one builder.
    const int first = static_cast<int>(vertices.size());
    for (int j = 0; j <= cells; ++j)
      for (int i = 0; i <= cells; ++i) {
        const float s = static_cast<float>(i) / cells, t = static_cast<float>(j) / cells;
        // s and t run from 0 to 1 and are stretched to -1 to 1, so u and v are half-extents. With
        // 10 cells this makes 11 x 11 = 121 vertices.
        vertex(centre + u * (2 * s - 1) + v * (2 * t - 1), n, Vec2(s, t));
      }
    for (int j = 0; j < cells; ++j)
      for (int i = 0; i < cells; ++i) {
        // p0 and p1 lie on one row, p2 and p3 on the next. With one cell they are 0, 1, 2 and 3,
        // and both triangles share the diagonal 0-3.
        const int p0 = first + j * (cells + 1) + i, p1 = p0 + 1;
        const int p2 = p0 + cells + 1, p3 = p2 + 1;
        triangle(p0, p3, p1);
        triangle(p3, p0, p2);
      }
  }
  std::unique_ptr<Mesh> done() {
    auto m = std::make_unique<Mesh>();
    // Vertices come first: the other setters compare against their count.
    m->setVertices(vertices);
    m->setNormals(normals);
    m->setUv(uv);
    m->setTriangles(triangles);
    return m;
  }
};

std::unique_ptr<Mesh> box() {
  Builder b;
  const Vec3 axes[3] = {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
  for (int a = 0; a < 3; ++a)
    for (float sign : {1.0f, -1.0f}) {
      const Vec3 n = axes[a] * sign;
      // Each face gets its own four vertices, 24 in all, so normals are not shared across edges
      // and the edges stay sharp.
      b.grid(n * 0.5f, axes[(a + 1) % 3] * 0.5f, axes[(a + 2) % 3] * 0.5f, n, 1);
    }
  return b.done();
}

std::unique_ptr<Mesh> sphere() {
  Builder b;
  constexpr int kLongitude = 24, kLatitude = 16;
  constexpr float kPi = 3.14159265358979f;
  for (int k = 0; k <= kLatitude; ++k) {
    const float theta = kPi * k / kLatitude;  // 0 at the top
    // The last column repeats the first one's position with u = 1 instead of 0; sharing it would
    // squeeze the whole texture backwards into the last segment.
    for (int m = 0; m <= kLongitude; ++m) {
      const float phi = 2 * kPi * m / kLongitude;
      const Vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                   std::sin(theta) * std::sin(phi));
      b.vertex(n * 0.5f, n,
               Vec2(static_cast<float>(m) / kLongitude, 1 - static_cast<float>(k) / kLatitude));
    }
  }
  for (int k = 0; k < kLatitude; ++k)
    for (int m = 0; m < kLongitude; ++m) {
      const int p0 = k * (kLongitude + 1) + m, p1 = p0 + 1;
      const int p2 = p0 + kLongitude + 1, p3 = p2 + 1;
      // On the first ring p0 and p1 are the same point, and on the last p2 and p3 are, so one
      // triangle of each pair has no area there. That leaves 2 x 24 x 16 - 48 = 720 triangles.
      if (k > 0) b.triangle(p0, p1, p3);              // no sliver at the top pole
      if (k < kLatitude - 1) b.triangle(p0, p3, p2);  // nor at the bottom one
    }
  return b.done();
}

}  // namespace

std::unique_ptr<Mesh> makePrimitive(std::string_view name) {
  Builder b;
  if (name == "box") return box();
  if (name == "sphere") return sphere();
  if (name == "plane") {
    b.grid(Vec3(0), Vec3(5, 0, 0), Vec3(0, 0, 5), Vec3(0, 1, 0), 10);
    return b.done();
  }
  if (name == "quad") {
    b.grid(Vec3(0), Vec3(0.5f, 0, 0), Vec3(0, 0.5f, 0), Vec3(0, 0, -1), 1);
    return b.done();
  }
  return nullptr;
}

}  // namespace engine
