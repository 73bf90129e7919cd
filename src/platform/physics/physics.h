#pragma once
// Umbrella header of the physics layer.

#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/nav_mesh_agent.h"
#include "platform/physics/physics_fields.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_colliders.h"
