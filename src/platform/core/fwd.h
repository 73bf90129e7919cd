#pragma once
// Forward declarations of the core's types.

namespace engine {
class Engine;
class World;
class GameObject;
class Transform;
class Component;
class TypeInfo;
struct FieldInfo;
class TypeRegistry;
class RefResolver;
class Routine;
struct MethodInfo;
class Collider;
struct Collision;
}  // namespace engine
