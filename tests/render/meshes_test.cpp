// Meshes: primitives, vertices written back with new normals, triangle checks, own copies.

#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/object_copy.h"
#include "platform/render/graphics.h"
#include "platform/render/install.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/primitives.h"
#include "render/support/render_rig.h"

namespace rendertest {
namespace {

using engine::Mesh;
using engine::Vec3;

// Every triangle faces the way its vertices' normals point, and normals are unit length.
void expectOutwardFaces(const Mesh& m, const std::string& name) {
  const auto& v = m.vertices();
  const auto& n = m.normals();
  const auto& t = m.triangles();
  // Must end the check here: the loop reads three indices at a time and would run past the end of
  // an incomplete list.
  ASSERT_EQ(t.size() % 3, 0u) << name;
  for (std::size_t k = 0; k < t.size(); k += 3) {
    // The cross product of two edges points along the face normal, and its length is twice the
    // triangle's area, so zero means that corners coincide or lie on one line.
    const Vec3 face = glm::cross(v[t[k + 1]] - v[t[k]], v[t[k + 2]] - v[t[k]]);
    EXPECT_GT(glm::length(face), 0) << name << " triangle " << k / 3 << " is degenerate";
    // On a curved surface the vertex normals differ from the face's own, so only the side is
    // compared: a positive product means that both point the same way.
    EXPECT_GT(glm::dot(face, n[t[k]] + n[t[k + 1]] + n[t[k + 2]]), 0)
        << name << " triangle " << k / 3 << " faces inwards";
  }
  for (const Vec3& normal : n) EXPECT_NEAR(glm::length(normal), 1, 1e-5) << name;
}

TEST(Primitives, SizesAndFacing) {
  struct Case {
    const char* name;
    int vertices;
    std::size_t triangles;
  };
  // The box has 4 vertices for each of 6 faces, since corners with different normals cannot be
  // shared, and 2 triangles a face. The plane has 11 by 11 vertices and 2 triangles for each of
  // its 10 by 10 cells.
  const Case cases[] = {{"box", 24, 12}, {"quad", 4, 2}, {"plane", 121, 200}, {"sphere", 425, 720}};
  for (const Case& c : cases) {
    auto m = engine::makePrimitive(c.name);
    ASSERT_TRUE(m) << c.name;
    EXPECT_EQ(m->vertexCount(), c.vertices) << c.name;
    EXPECT_EQ(m->triangles().size() / 3, c.triangles) << c.name;
    EXPECT_EQ(m->uv().size(), m->vertices().size()) << c.name;
    expectOutwardFaces(*m, c.name);
  }
  // An unknown name gives an empty pointer, so callers have to test the result.
  EXPECT_FALSE(engine::makePrimitive("teapot"));
  EXPECT_EQ(engine::makePrimitive("quad")->normals()[0], Vec3(0, 0, -1));
  EXPECT_EQ(engine::makePrimitive("plane")->normals()[0], Vec3(0, 1, 0));
  const auto sphere = engine::makePrimitive("sphere");
  // The sphere is centred on the origin and has a diameter of 1.
  for (const Vec3& p : sphere->vertices()) EXPECT_NEAR(glm::length(p), 0.5f, 1e-5);
}

TEST(Meshes, WrittenBackVerticesGetNewNormals) {
  auto m = engine::makePrimitive("plane");
  std::vector<Vec3> v = m->vertices();
  const auto before = m->version();
  // Tilt the plane about X: z raises y.
  for (Vec3& p : v) p.y = p.z;
  ASSERT_TRUE(m->setVertices(v));
  EXPECT_EQ(m->normals()[0], Vec3(0, 1, 0)) << "normals wait for the recalculation";
  m->recalculateNormals();
  EXPECT_GT(m->version(), before);
  // A plane with y = z leans 45 degrees, so its upward normal (0, 1, 0) becomes (0, 0.707,
  // -0.707).
  const float s = std::sqrt(0.5f);
  for (const Vec3& n : m->normals()) {
    EXPECT_NEAR(n.x, 0, 1e-5);
    EXPECT_NEAR(n.y, s, 1e-5);
    EXPECT_NEAR(n.z, -s, 1e-5);
  }
}

TEST(Meshes, TrianglesMustNameVerticesOfTheMesh) {
  Mesh m;
  // In this order the triangle 0, 1, 2 faces -Z, as the cross product of its edges shows.
  const std::vector<Vec3> three = {Vec3(0), Vec3(0, 1, 0), Vec3(1, 0, 0)};
  ASSERT_TRUE(m.setVertices(three));
  std::string why;
  // Three vertices allow the indices 0 to 2, so 3 is the first one past the end.
  EXPECT_FALSE(m.setTriangles(std::vector<int>{0, 1, 3}, &why));
  EXPECT_NE(why.find("vertex 3 is outside the mesh's 3 vertices"), std::string::npos) << why;
  // Two indices do not make a whole triangle, and the next call tries a negative index.
  EXPECT_FALSE(m.setTriangles(std::vector<int>{0, 1}, &why));
  EXPECT_FALSE(m.setTriangles(std::vector<int>{0, -1, 2}, &why));
  ASSERT_TRUE(m.setTriangles(std::vector<int>{0, 1, 2}));
  const std::vector<Vec3> two = {Vec3(0), Vec3(1)};
  EXPECT_FALSE(m.setVertices(two)) << "the triangle would name a vertex past the new count";
  // A refused change leaves the mesh as it was, with all three vertices.
  EXPECT_EQ(m.vertexCount(), 3);
  EXPECT_FALSE(m.setNormals(two)) << "one normal per vertex";
  const std::vector<Vec3> four = {Vec3(0), Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(5)};
  // Growing is allowed, because the existing triangle still names valid vertices; the normals grow
  // along to keep one for each vertex.
  ASSERT_TRUE(m.setVertices(four));
  EXPECT_EQ(m.normals().size(), 4u);
  m.recalculateNormals();
  // No face adds to this vertex's sum, which must stay zero and not be divided by its own length
  // of zero.
  EXPECT_EQ(m.normals()[3], Vec3(0)) << "a vertex no triangle uses keeps a zero normal";
}

TEST(MeshFilters, AnOwnMeshIsACopyMadeOnFirstAccessThatCopiesOfTheObjectKeep) {
  engine::Engine e;
  engine::installRender(e);
  std::string err;
  const engine::MeshRef plane = engine::graphics().assets().mesh("plane", err);
  ASSERT_TRUE(plane) << err;
  EXPECT_EQ(engine::graphics().assets().mesh("plane", err), plane) << "primitives are shared";
  auto& a = e.world().createObject("snowA").addComponent<engine::MeshFilter>();
  auto& b = e.world().createObject("snowB").addComponent<engine::MeshFilter>();
  // Both filters name the one shared plane, so an edit that leaked out of a's copy would show up
  // in b.
  a.sharedMesh = b.sharedMesh = plane;
  EXPECT_EQ(a.drawnMesh(), plane);
  // The first access makes the copy, and the next line checks that a second access returns the
  // same one.
  Mesh& own = *a.mesh();
  EXPECT_EQ(a.mesh().get(), &own);
  std::vector<Vec3> v = own.vertices();
  v[0].y = 3;
  // The vertices were read into a separate list, so the change takes effect only when they are
  // written back.
  own.setVertices(v);
  EXPECT_EQ(plane->vertices()[0].y, 0) << "the shared mesh is untouched";
  EXPECT_EQ(b.drawnMesh()->vertices()[0].y, 0);
  EXPECT_EQ(a.drawnMesh()->vertices()[0].y, 3);

  engine::GameObject& copy = engine::copyObject(a.gameObject());
  auto* c = copy.getComponent<engine::MeshFilter>();
  ASSERT_TRUE(c && c->ownMesh());
  EXPECT_NE(c->ownMesh(), a.ownMesh()) << "the copy gets its own copy";
  EXPECT_EQ(c->drawnMesh()->vertices()[0].y, 3);
  // Taken before the object is destroyed, to show that its own mesh goes with it while the copied
  // object's mesh stays.
  const engine::MeshRef gone = a.ownMesh();
  e.world().destroyImmediate(a.gameObject());
  EXPECT_FALSE(gone);
  EXPECT_EQ(c->drawnMesh()->vertices()[0].y, 3);
}

}  // namespace
}  // namespace rendertest
