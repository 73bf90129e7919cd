/*
 * Turns a collider's description and scale into a Bullet shape, and tests points against finished
 * convex shapes. buildShape clamps the scale, picks a primitive by kind and passes triangle data
 * to the mesh builder, which copies it so that the result owns what Bullet points into. Bad mesh
 * data still yields a shape: the reason goes into error and a tiny box comes back. On success
 * error is left untouched.
 */
#include "platform/physics/detail/bullet_shapes.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/physics/detail/bullet_convert.h"
#include "platform/physics/shape_colliders.h"

namespace engine {

namespace {
constexpr float kMinExtent = 1e-4f;  // degenerate sizes still get a valid shape

// Drops the sign and replaces NaN, infinity and near-zero, so -2 gives 2 and 0 gives 0.0001.
float extent(float v) {
  return std::isfinite(v) ? std::max(std::fabs(v), kMinExtent) : kMinExtent;
}

BuiltShape box(const Vec3& half) {
  BuiltShape s;
  auto b = std::make_unique<btBoxShape>(toBt(half));
  // Bullet keeps the margin inside the box; small boxes need a smaller one.
  const float smallest = std::min({half.x, half.y, half.z});
  // A smallest half extent of 0.1 gives 0.02; from 0.2 up the margin stays at 0.04.
  b->setMargin(std::min(0.04f, 0.2f * smallest));
  s.shape = std::move(b);
  return s;
}

BuiltShape mesh(const MeshCollider& m, const Vec3& scale, std::string& error) {
  const auto& idx = m.triangles.indices;
  if (idx.empty() || idx.size() % 3 != 0) {
    error = "triangles: a mesh needs at least one triangle";
    return box(Vec3(kMinExtent));
  }
  // Bullet follows these indices without checking them, so one bad index rejects the whole mesh.
  for (std::size_t i = 0; i < idx.size(); ++i) {
    if (idx[i] < 0 || static_cast<std::size_t>(idx[i]) >= m.vertices.size()) {
      error = fmt::format("triangles: [{}] = {} is not a vertex index (there are {} vertices)", i,
                          idx[i], m.vertices.size());
      return box(Vec3(kMinExtent));
    }
  }
  BuiltShape s;
  s.vertices.reserve(m.vertices.size() * 3);
  for (const Vec3& v : m.vertices) {
    if (!isFinite(v)) {
      error = "vertices: a vertex is not finite";
      return box(Vec3(kMinExtent));
    }
    const Vec3 w = v * scale;
    s.vertices.insert(s.vertices.end(), {w.x, w.y, w.z});
  }
  s.indices = idx;
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(idx.size() / 3);
  // Bullet keeps raw pointers into both vectors. They must not grow after this; returning s at
  // most moves them, which leaves their buffers in place.
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(s.indices.data());
  part.m_triangleIndexStride = 3 * sizeof(int);
  part.m_numVertices = static_cast<int>(m.vertices.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(s.vertices.data());
  part.m_vertexStride = 3 * sizeof(btScalar);
  part.m_indexType = PHY_INTEGER;
  part.m_vertexType = PHY_FLOAT;
  s.meshData = std::make_unique<btTriangleIndexVertexArray>();
  s.meshData->addIndexedMesh(part, PHY_INTEGER);
  s.shape = std::make_unique<btBvhTriangleMeshShape>(s.meshData.get(), true);
  return s;
}
}  // namespace

BuiltShape buildShape(const ShapeDesc& desc, const Vec3& scale, const MeshCollider* meshCollider,
                      std::string& error) {
  const Vec3 s(extent(scale.x), extent(scale.y), extent(scale.z));
  switch (desc.kind) {
    case ShapeDesc::Kind::Box: {
      const Vec3 half(extent(desc.size.x * s.x) * 0.5f, extent(desc.size.y * s.y) * 0.5f,
                      extent(desc.size.z * s.z) * 0.5f);
      return box(half);
    }
    case ShapeDesc::Kind::Sphere: {
      BuiltShape out;
      out.shape = std::make_unique<btSphereShape>(extent(desc.radius) * std::max({s.x, s.y, s.z}));
      return out;
    }
    case ShapeDesc::Kind::Capsule: {
      const int a = std::clamp(desc.axis, 0, 2);
      // A Bullet capsule has one radius, so the larger cross-axis scale wins: axis 1 with scale
      // (1, 2, 3) takes 3.
      const float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
      const float r = extent(desc.radius) * across;
      const float h = extent(desc.height) * s[a];
      // Bullet wants the length between the cap centres. Height 2 and radius 0.5 at scale 1 leave
      // 1; a height below the diameter leaves 0, a ball.
      const float cylinder = std::max(0.0f, h - 2 * r);
      BuiltShape out;
      if (a == 0)
        out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
      else if (a == 1)
        out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
      else
        out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      return out;
    }
    case ShapeDesc::Kind::Mesh:
      if (!meshCollider) {
        error = "mesh data missing";
        return box(Vec3(kMinExtent));
      }
      return mesh(*meshCollider, s, error);
  }
  return box(Vec3(kMinExtent));
}

// Works in the shape's own frame, so pose may hold only rotation and translation. Shapes outside
// the switch, meshes included, give false.
bool shapeContains(const btCollisionShape& shape, const btTransform& pose, const btVector3& point) {
  const btVector3 p = pose.invXform(point);
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      const btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
      return std::fabs(p.x()) <= h.x() && std::fabs(p.y()) <= h.y() && std::fabs(p.z()) <= h.z();
    }
    case SPHERE_SHAPE_PROXYTYPE:
      return p.length() <= static_cast<const btSphereShape&>(shape).getRadius();
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& c = static_cast<const btCapsuleShape&>(shape);
      const int axis = c.getUpAxis();
      btVector3 q = p;
      // Nearest point on the segment between the cap centres. With half height and radius 0.5, a
      // point 0.9 up clamps to 0.5 and lies 0.4 away, hence inside.
      q[axis] = std::clamp(q[axis], -c.getHalfHeight(), c.getHalfHeight());
      return (p - q).length() <= c.getRadius();
    }
    default:
      return false;
  }
}

}  // namespace engine
