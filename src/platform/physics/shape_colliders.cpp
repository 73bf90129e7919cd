/*
 * Turns the fields of each collider component into a ShapeDesc, a plain value with the kind of
 * shape and its dimensions, and registers those fields by name for the type system.
 */
#include "platform/physics/shape_colliders.h"

#include "platform/core/field_traits.h"

namespace engine {

ShapeDesc BoxCollider::shape() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Box;
  d.size = size.value;
  return d;
}

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
  t.name("BoxCollider");
  t.base<Collider>();
  t.field("size", &BoxCollider::size);
}

ShapeDesc SphereCollider::shape() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Sphere;
  d.radius = radius;
  return d;
}

void SphereCollider::describe(TypeBuilder<SphereCollider>& t) {
  t.name("SphereCollider");
  t.base<Collider>();
  t.field("radius", &SphereCollider::radius);
}

ShapeDesc CapsuleCollider::shape() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Capsule;
  d.radius = radius;
  d.height = height;
  d.axis = direction.index;
  return d;
}

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& t) {
  t.name("CapsuleCollider");
  t.base<Collider>();
  t.field("radius", &CapsuleCollider::radius);
  t.field("height", &CapsuleCollider::height);
  t.field("direction", &CapsuleCollider::direction);
}

ShapeDesc MeshCollider::shape() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Mesh;
  // The descriptor carries no vertex data, only this revision and two counts. Moving one vertex
  // leaves both counts alone, so it shows here only after meshChanged() has raised the revision.
  d.meshRevision = revision_;
  d.meshVertices = static_cast<std::uint32_t>(vertices.size());
  // Counts indices, not triangles: two triangles give 6.
  d.meshIndices = static_cast<std::uint32_t>(triangles.indices.size());
  return d;
}

void MeshCollider::describe(TypeBuilder<MeshCollider>& t) {
  t.name("MeshCollider");
  t.base<Collider>();
  t.field("vertices", &MeshCollider::vertices);
  t.field("triangles", &MeshCollider::triangles).required();
}

}  // namespace engine
