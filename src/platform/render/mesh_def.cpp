/*
 * Builds a mesh from its JSON definition. The object's keys are checked first, then the lists are
 * read into local vectors and checked against each other, and only then is a Mesh made and filled.
 * A failure at any step returns null with a message in `err`, so a half-filled mesh never reaches
 * the caller.
 */
#include <fmt/format.h>

#include "platform/core/field_traits.h"
#include "platform/render/asset_defs.h"
#include "platform/render/def_keys.h"

namespace engine {

namespace {

// Reads a list of N-number entries into `out`. An absent key counts as success and leaves `out`
// untouched, so callers test for required keys themselves.
template <int N, class V>
bool readList(const nlohmann::json& j, const char* key, std::vector<V>& out, std::string& err) {
  if (!j.contains(key)) return true;
  const auto& list = j[key];
  if (!list.is_array()) {
    err = fmt::format("{}: expected a list of [{}] numbers", key, N == 3 ? "x, y, z" : "u, v");
    return false;
  }
  out.resize(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The N floats are written starting at x, which relies on V holding its components one after
    // another. On failure `err` holds the inner reason, which the next line wraps with the key and
    // index.
    if (!detail::readFloats(list[i], &out[i].x, N, err)) {
      err = fmt::format("{}[{}]: {}", key, i, err);
      return false;
    }
  }
  return true;
}

}  // namespace

std::unique_ptr<Mesh> readMesh(const nlohmann::json& j, std::string& err) {
  if (!j.is_object()) {
    err = "a mesh is a name or {\"vertices\", \"triangles\", \"normals\", \"uv\"}";
    return nullptr;
  }
  if (!onlyKeys(j, {"vertices", "triangles", "normals", "uv"}, err)) return nullptr;
  if (!j.contains("vertices") || !j.contains("triangles")) {
    err = "a mesh needs \"vertices\" and \"triangles\"";
    return nullptr;
  }
  std::vector<Vec3> vertices, normals;
  std::vector<Vec2> uv;
  if (!readList<3>(j, "vertices", vertices, err) || !readList<3>(j, "normals", normals, err) ||
      !readList<2>(j, "uv", uv, err))
    return nullptr;
  const auto& tris = j["triangles"];
  if (!tris.is_array()) {
    err = "triangles: expected a list of vertex indices";
    return nullptr;
  }
  std::vector<int> triangles(tris.size());
  for (std::size_t i = 0; i < tris.size(); ++i) {
    if (!tris[i].is_number_integer()) {
      err = fmt::format("triangles[{}]: expected a vertex index", i);
      return nullptr;
    }
    // The range is checked in the wide type before narrowing: 4294967296 cast straight to a 32-bit
    // int would become 0 and pass as a vertex.
    const auto v = tris[i].get<long long>();
    if (v < 0 || v >= static_cast<long long>(vertices.size())) {
      err = fmt::format("triangles[{}]: vertex {} is outside the mesh's {} vertices", i, v,
                        vertices.size());
      return nullptr;
    }
    triangles[i] = static_cast<int>(v);
  }
  if (triangles.empty() || triangles.size() % 3 != 0) {
    err = fmt::format("triangles: expected three indices per triangle and at least one, got {}",
                      triangles.size());
    return nullptr;
  }
  // The test is on the key, not on the list being non-empty, so "uv": [] with 3 vertices is an
  // error (0 against 3).
  for (const char* key : {"normals", "uv"}) {
    const std::size_t n = std::string_view(key) == "uv" ? uv.size() : normals.size();
    if (j.contains(key) && n != vertices.size()) {
      err = fmt::format("{}: expected one per vertex ({}), got {}", key, vertices.size(), n);
      return nullptr;
    }
  }
  auto mesh = std::make_unique<Mesh>();
  // Vertices go in first because the other setters check against their count. The results are not
  // looked at, since the checks above cover the same conditions.
  mesh->setVertices(vertices);
  std::string why;
  mesh->setTriangles(triangles, &why);
  // Empty here means the key was absent: there is at least one vertex by now, and a list that was
  // given had to match that count.
  if (normals.empty())
    mesh->recalculateNormals();
  else
    mesh->setNormals(normals);
  if (!uv.empty()) mesh->setUv(uv);
  return mesh;
}

}  // namespace engine
