#pragma once
// The 256 x 256 grid that the mesh benchmarks deform, and the plain normal recompute they are
// measured against.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/core/math.h"

namespace benchsupport {

/// A 256 x 256 grid, 0.1 apart in X and Z: 65,536 vertices, 130,050 triangles facing up.
struct Grid {
  std::vector<engine::Vec3> vertices;
  std::vector<int> triangles;
  Grid() {
    constexpr int n = 256;
    for (int z = 0; z < n; ++z)
      for (int x = 0; x < n; ++x) vertices.emplace_back(x * 0.1f, 0, z * 0.1f);
    for (int z = 0; z + 1 < n; ++z)
      for (int x = 0; x + 1 < n; ++x) {
        const int p0 = z * n + x, p1 = p0 + 1, p2 = p0 + n, p3 = p2 + 1;
        triangles.insert(triangles.end(), {p0, p3, p1, p3, p0, p2});
      }
  }
};

/// Area-weighted vertex normals from the triangles, written as plainly as it can be.
inline void plainNormals(const std::vector<engine::Vec3>& vertices,
                         const std::vector<int>& triangles, std::vector<engine::Vec3>& normals) {
  std::fill(normals.begin(), normals.end(), engine::Vec3(0));
  const int* t = triangles.data();
  for (std::size_t k = 0; k < triangles.size(); k += 3) {
    const engine::Vec3& a = vertices[t[k]];
    const engine::Vec3 face = glm::cross(vertices[t[k + 1]] - a, vertices[t[k + 2]] - a);
    normals[t[k]] += face;
    normals[t[k + 1]] += face;
    normals[t[k + 2]] += face;
  }
  for (engine::Vec3& n : normals) {
    const float len2 = glm::dot(n, n);
    if (len2 > 0) n *= 1.0f / std::sqrt(len2);
  }
}

}  // namespace benchsupport
