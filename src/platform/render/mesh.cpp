/*
 * Holds the editable geometry of a mesh and keeps its arrays consistent. Each setter checks its
 * input before it writes, so a refused call leaves the mesh as it was. The vertex count rules the
 * rest: normals and coordinates must match it and triangle indices must stay below it, so a new
 * mesh is filled vertices first. Successful changes raise the version.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

namespace engine {

bool Mesh::setVertices(std::span<const Vec3> vertices) {
  // Setters let no negative index in, so only the upper bound is tested. With triangles {0, 1, 2},
  // two vertices are refused because 2 >= 2.
  if (vertices.size() != vertices_.size()) {
    const int n = static_cast<int>(vertices.size());
    for (int i : triangles_)
      if (i >= n) return false;
    normals_.resize(vertices.size(), Vec3(0));
    uv_.resize(vertices.size(), Vec2(0));
  }
  vertices_.assign(vertices.begin(), vertices.end());
  ++version_;
  return true;
}

bool Mesh::setNormals(std::span<const Vec3> normals) {
  if (normals.size() != vertices_.size()) return false;
  normals_.assign(normals.begin(), normals.end());
  ++version_;
  return true;
}

bool Mesh::setUv(std::span<const Vec2> uv) {
  if (uv.size() != vertices_.size()) return false;
  uv_.assign(uv.begin(), uv.end());
  ++version_;
  return true;
}

bool Mesh::setTriangles(std::span<const int> triangles, std::string* error) {
  if (triangles.size() % 3 != 0) {
    if (error)
      *error = fmt::format("{} indices is not a whole number of triangles", triangles.size());
    return false;
  }
  // On a mesh without vertices this is 0, so any index is refused, though an empty list passes.
  const int n = vertexCount();
  for (std::size_t k = 0; k < triangles.size(); ++k) {
    if (triangles[k] < 0 || triangles[k] >= n) {
      if (error)
        *error =
            fmt::format("[{}]: vertex {} is outside the mesh's {} vertices", k, triangles[k], n);
      return false;
    }
  }
  triangles_.assign(triangles.begin(), triangles.end());
  ++version_;
  return true;
}

void Mesh::recalculateNormals() {
  const std::size_t n = vertices_.size();
  normals_.resize(n);
  // The loop below adds to these entries, and resize keeps old values, so they must start from
  // zero.
  std::fill(normals_.begin(), normals_.end(), Vec3(0));
  const Vec3* v = vertices_.data();
  Vec3* out = normals_.data();
  const int* t = triangles_.data();
  for (std::size_t k = 0; k + 2 < triangles_.size(); k += 3) {
    const int a = t[k], b = t[k + 1], c = t[k + 2];
    // Left-handed, clockwise front faces: (b - a) x (c - a) points out of the front.
    const Vec3 face = glm::cross(v[b] - v[a], v[c] - v[a]);
    // The cross product is as long as twice the triangle's area; adding it unnormalised is what
    // gives larger triangles more weight.
    out[a] += face;
    out[b] += face;
    out[c] += face;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const float len2 = glm::dot(out[i], out[i]);
    // A zero sum, from an unused vertex or faces that cancel out, is left alone to avoid dividing
    // by zero.
    if (len2 > 0) out[i] *= 1.0f / std::sqrt(len2);
  }
  ++version_;
}

}  // namespace engine
