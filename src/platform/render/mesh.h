#pragma once
// A mesh: vertex positions, normals and texture coordinates, and triangles over them.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/asset.h"

namespace engine {

class Mesh : public Asset {
 public:
  /// Vertex positions in the mesh's local space.
  const std::vector<Vec3>& vertices() const { return vertices_; }
  /// One normal per vertex.
  const std::vector<Vec3>& normals() const { return normals_; }
  /// One texture coordinate per vertex.
  const std::vector<Vec2>& uv() const { return uv_; }
  /// Vertex indices, three per triangle.
  const std::vector<int>& triangles() const { return triangles_; }
  /// Number of vertices.
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  /// Replaces the vertex positions. A new count resizes normals and coordinates (new entries are
  /// zero); false, and nothing changed, when a triangle would name a vertex past the new count.
  bool setVertices(std::span<const Vec3> vertices);
  /// Replaces the normals; false unless there is one per vertex.
  bool setNormals(std::span<const Vec3> normals);
  /// Replaces the texture coordinates; false unless there is one per vertex.
  bool setUv(std::span<const Vec2> uv);
  /// Replaces the triangles; false unless the count is a multiple of 3 and every index names a
  /// vertex. `error` says what is wrong.
  bool setTriangles(std::span<const int> triangles, std::string* error = nullptr);
  /// Normals from the triangles: each vertex gets the normalised sum of the (area-weighted)
  /// normals of the triangles that use it; a vertex no triangle uses keeps a zero normal.
  void recalculateNormals();

  /// Counts the changes: the drawing code uploads when it differs from the version it holds.
  std::uint64_t version() const { return version_; }

 private:
  std::vector<Vec3> vertices_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uv_;
  std::vector<int> triangles_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
