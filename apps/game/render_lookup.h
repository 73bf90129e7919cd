#pragma once
// What render expectations and prints look at: a renderer's material, a texture, a mesh.

#include <string>
#include <vector>

#include "game/session.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace play {

/// The material of the renderer on `path` named by `which`: "shared" or "own", optionally with
/// a slot ("shared[1]"). Null with `error` for a script mistake (no renderer, a bad word), or
/// with `absent` when the slot simply holds nothing (an own copy not made yet).
engine::Material* lookupMaterial(Session& s, const std::string& path, const std::string& which,
                                 std::string& error, std::string& absent);

/// The texture named by the words at `at`: "PATH TYPE.FIELD" (a texture field, list elements
/// allowed) or the name of a content texture. `used` says how many words it took. Null with
/// `error` for a script mistake, or with `absent` when the field holds no (live) texture.
engine::Texture* lookupTexture(Session& s, const std::vector<std::string>& words, std::size_t at,
                               std::size_t& used, std::string& error, std::string& absent);

/// The mesh the object on `path` draws (its own copy when made, else the shared one).
engine::Mesh* lookupMesh(Session& s, const std::string& path, std::string& error);

}  // namespace play
