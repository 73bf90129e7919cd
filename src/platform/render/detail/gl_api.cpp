/*
 * Defines the pointers of the header's list as null, then fills them in list order through the
 * caller's lookup, stopping at the first name that comes back null.
 */
#include "platform/render/detail/gl_api.h"

namespace engine::gl {

#define ENGINE_GL_DEFINE(type, name) type name = nullptr;
ENGINE_GL_FUNCTIONS(ENGINE_GL_DEFINE)
#undef ENGINE_GL_DEFINE

bool loadFunctions(ProcLookup lookup, std::string& error) {
#define ENGINE_GL_LOAD(type, name)                   \
  name = reinterpret_cast<type>(lookup("gl" #name)); \
  if (!name) {                                       \
    error = "the OpenGL driver has no gl" #name;     \
    return false;                                    \
  }
  ENGINE_GL_FUNCTIONS(ENGINE_GL_LOAD)
#undef ENGINE_GL_LOAD
  return true;
}

}  // namespace engine::gl
