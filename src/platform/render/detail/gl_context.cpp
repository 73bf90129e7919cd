/*
 * Opens EGL at run time, makes an OpenGL 3.3 core context that needs no window or surface, and
 * loads the gl:: function pointers through it. GlContext::acquire runs open once and remembers the
 * outcome, success or failure, for later calls. The steps of open depend on each other: library,
 * client extensions, display, API, config, context, make current, then GL lookups. Each stage
 * stores its handle in the object as soon as it succeeds, so that the destructor can undo a
 * half-finished attempt. The EGL pointers are file-level state.
 */
#include "platform/render/detail/gl_context.h"

#include <dlfcn.h>

#include <cstring>
#include <memory>

// Keeps the EGL headers from declaring the functions themselves, as the calls go through looked-up
// pointers; it must stand before the includes.
#define EGL_EGL_PROTOTYPES 0
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/render/detail/gl_api.h"

namespace engine::detail {

namespace {

// The EGL calls used, looked up in the library opened at run time.
struct Egl {
  PFNEGLGETPROCADDRESSPROC getProcAddress = nullptr;
  PFNEGLQUERYSTRINGPROC queryString = nullptr;
  PFNEGLGETERRORPROC getError = nullptr;
  PFNEGLINITIALIZEPROC initialize = nullptr;
  PFNEGLTERMINATEPROC terminate = nullptr;
  PFNEGLBINDAPIPROC bindApi = nullptr;
  PFNEGLCHOOSECONFIGPROC chooseConfig = nullptr;
  PFNEGLCREATECONTEXTPROC createContext = nullptr;
  PFNEGLDESTROYCONTEXTPROC destroyContext = nullptr;
  PFNEGLMAKECURRENTPROC makeCurrent = nullptr;
  PFNEGLRELEASETHREADPROC releaseThread = nullptr;
  PFNEGLGETPLATFORMDISPLAYEXTPROC getPlatformDisplay = nullptr;
};
Egl egl;
// Kept outside the class because lookupGl is passed as a plain function pointer and has no object
// to read it from.
void* openGlLibrary = nullptr;

template <class F>
bool find(void* lib, const char* name, F& out) {
  out = reinterpret_cast<F>(dlsym(lib, name));
  return out != nullptr;
}

// Matches whole names in a space-separated list: looking for EGL_EXT_platform_base does not accept
// EGL_EXT_platform_base2, as the character after the match must be a space or the end. A null
// list, which a failed query gives, has no extensions.
bool hasExtension(const char* list, const char* name) {
  if (!list) return false;
  const std::size_t n = std::strlen(name);
  for (const char* p = std::strstr(list, name); p; p = std::strstr(p + n, name))
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

void* lookupGl(const char* name) {
  if (void* f = reinterpret_cast<void*>(egl.getProcAddress(name))) return f;
  return openGlLibrary ? dlsym(openGlLibrary, name) : nullptr;
}

// eglGetError also resets the stored code, so this must be the first EGL call after the one that
// failed.
std::string eglError(const char* what) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04x", egl.getError ? egl.getError() : 0);
  return std::string(what) + " failed (EGL error " + code + ")";
}

}  // namespace

GlContext* GlContext::acquire(std::string& error) {
  // Never destroyed: the driver is left loaded and current until the process ends, since
  // tearing it down from an exit handler races the driver's own.
  static GlContext* context = nullptr;
  static std::string failure;
  static bool tried = false;
  if (!tried) {
    // Set before the attempt, so a failure is not tried again; its text is kept in failure and
    // handed to each later caller.
    tried = true;
    auto made = std::unique_ptr<GlContext>(new GlContext());
    if (made->open(failure)) context = made.release();
  }
  if (!context) error = failure;
  return context;
}

bool GlContext::open(std::string& error) {
  egl_ = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!egl_) {
    error = "no EGL library (libEGL.so.1; install libegl1 and libgl1-mesa-dri)";
    return false;
  }
  if (!find(egl_, "eglGetProcAddress", egl.getProcAddress) ||
      !find(egl_, "eglQueryString", egl.queryString) || !find(egl_, "eglGetError", egl.getError) ||
      !find(egl_, "eglInitialize", egl.initialize) || !find(egl_, "eglTerminate", egl.terminate) ||
      !find(egl_, "eglBindAPI", egl.bindApi) || !find(egl_, "eglChooseConfig", egl.chooseConfig) ||
      !find(egl_, "eglCreateContext", egl.createContext) ||
      !find(egl_, "eglDestroyContext", egl.destroyContext) ||
      !find(egl_, "eglMakeCurrent", egl.makeCurrent) ||
      !find(egl_, "eglReleaseThread", egl.releaseThread)) {
    error = "the EGL library lacks EGL 1.4 functions";
    return false;
  }
  // Asked without a display, because these extensions decide which kind of display can be
  // requested at all. EGL that cannot answer returns null, which the test below treats as not
  // found.
  const char* clientExtensions = egl.queryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless") ||
      !hasExtension(clientExtensions, "EGL_EXT_platform_base")) {
    error = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)";
    return false;
  }
  egl.getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      egl.getProcAddress("eglGetPlatformDisplayEXT"));
  if (!egl.getPlatformDisplay) {
    error = "EGL has no eglGetPlatformDisplayEXT";
    return false;
  }
  EGLDisplay display =
      egl.getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) {
    error = eglError("eglGetPlatformDisplayEXT(surfaceless)");
    return false;
  }
  EGLint major = 0, minor = 0;
  if (!egl.initialize(display, &major, &minor)) {
    error = eglError("eglInitialize");
    return false;
  }
  // Stored only after eglInitialize succeeded, as the destructor takes a set display_ to mean
  // there is something to terminate.
  display_ = display;
  if (!hasExtension(egl.queryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
    error = "EGL cannot make a context current without a surface (EGL_KHR_surfaceless_context)";
    return false;
  }
  // Must come before eglCreateContext: the current API is OpenGL ES by default.
  if (!egl.bindApi(EGL_OPENGL_API)) {
    error = eglError("eglBindAPI(OpenGL)");
    return false;
  }
  // The surface type of 0 asks for no kind of surface. Left out, it would default to window
  // support and could rule out each config on a headless machine.
  const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, 0,
                                  EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (!egl.chooseConfig(display, configAttribs, &config, 1, &count) || count < 1) {
    error = eglError("eglChooseConfig(OpenGL)");
    return false;
  }
  const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION,
                                   3,
                                   EGL_CONTEXT_MINOR_VERSION,
                                   3,
                                   EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                   EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                   EGL_NONE};
  EGLContext context = egl.createContext(display, config, EGL_NO_CONTEXT, contextAttribs);
  if (context == EGL_NO_CONTEXT) {
    error = eglError("eglCreateContext(OpenGL 3.3 core)");
    return false;
  }
  // Stored before eglMakeCurrent is tried, so that a failure there still destroys the context.
  context_ = context;
  if (!egl.makeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    error = eglError("eglMakeCurrent");
    return false;
  }
  // Without this extension EGL may hand out extension functions only, so core ones are looked up
  // in the GL library as a second choice. A failed dlopen is no error yet: loadFunctions reports
  // the first function that neither source has.
  if (!hasExtension(clientExtensions, "EGL_KHR_get_all_proc_addresses")) {
    openGl_ = dlopen("libOpenGL.so.0", RTLD_NOW | RTLD_LOCAL);
    openGlLibrary = openGl_;
  }
  if (!gl::loadFunctions(lookupGl, error)) return false;
  const auto text = [](GLenum what) {
    const GLubyte* s = gl::GetString(what);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  description_ = "GL " + text(GL_VERSION) + " | " + text(GL_RENDERER);
  GLint glMajor = 0, glMinor = 0;
  gl::GetIntegerv(GL_MAJOR_VERSION, &glMajor);
  gl::GetIntegerv(GL_MINOR_VERSION, &glMinor);
  // Compares as one number: 4.5 gives 45 and passes, 3.2 gives 32 and fails.
  if (glMajor * 10 + glMinor < 33) {
    error = "OpenGL 3.3 is needed, the driver gives " + description_;
    return false;
  }
  return true;
}

// In practice this cleans up after a failed open, since acquire releases a working context from
// its owner. The context is unbound before it is destroyed, and the display goes last.
GlContext::~GlContext() {
  if (!display_) return;
  if (context_) {
    egl.makeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    egl.destroyContext(display_, context_);
  }
  egl.terminate(display_);
  egl.releaseThread();
  // The libraries stay loaded: the driver's own exit handlers may still run.
}

}  // namespace engine::detail
