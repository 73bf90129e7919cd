#pragma once
// The process's one OpenGL context: headless, through EGL's surfaceless platform (Mesa's
// software rasteriser where there is no GPU). It is made on first use and lives until the
// process ends; every engine of the process draws with it, one at a time on the one thread.

#include <string>

namespace engine::detail {

class GlContext {
 public:
  /// The context, made current; made on the first call. Null, with `error`, when no OpenGL can
  /// be had (no EGL library, no surfaceless platform, no 3.3 core context); that answer is
  /// final for the process.
  static GlContext* acquire(std::string& error);

  /// What draws, as "GL 4.5 (Core Profile) Mesa 22.3.6 | llvmpipe".
  const std::string& description() const { return description_; }

  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

 private:
  GlContext() = default;
  bool open(std::string& error);

  void* egl_ = nullptr;  // the EGL library
  void* openGl_ =
      nullptr;  // the GL library, for drivers whose EGL does not hand out core functions
  void* display_ = nullptr;  // EGLDisplay
  void* context_ = nullptr;  // EGLContext
  std::string description_;
};

}  // namespace engine::detail
