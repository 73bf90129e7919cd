// The backend every engine starts with. Pixels are drawn only when something needs them:
// renders into render textures and cube maps draw at once; renders to the screen are queued
// and drawn when the screen is read back or captured, since nothing else looks at it. The
// OpenGL context is made by the first such need; without OpenGL the clear-only backend takes
// over, said once in the debug log.

#include <memory>
#include <vector>

#include <fmt/format.h>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/detail/gl_context.h"
#include "platform/render/detail/gl_renderer.h"
#include "platform/render/graphics.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_texture.h"

namespace engine {

namespace {

// Screen renders kept after the last one that clears the colour; older ones are dropped.
constexpr std::size_t kMaxQueuedScreenRenders = 16;

class DefaultBackend : public RenderBackend {
 public:
  DefaultBackend(Graphics& graphics, Engine& engine)
      : graphics_(graphics), engine_(engine), clearOnly_(makeClearOnlyBackend(engine.device())) {}

  bool supportsRenderTextures() const override { return true; }

  void draw(const Camera& camera, RenderTexture* target, int face) override {
    if (!target) {
      queueScreen(camera);
      if (state_ == State::ClearOnly) clearOnly_->draw(camera, nullptr, face);
      return;
    }
    if (detail::GlRenderer* gl = start())
      gl->draw(camera, *target, face);
    else
      clearOnly_->draw(camera, target, face);
  }

  void drawCubemap(const Camera& camera, RenderTexture& cube, int faceMask) override {
    if (detail::GlRenderer* gl = start())
      gl->drawCubemap(camera, cube, faceMask);
    else
      clearOnly_->drawCubemap(camera, cube, faceMask);
  }

  bool readPixels(RenderTexture* target, int face, const RectInt& source, Texture& dest, int dx,
                  int dy) override {
    detail::GlRenderer* gl = start();
    if (!gl) return clearOnly_->readPixels(target, face, source, dest, dx, dy);
    if (!target) drawQueuedScreen(*gl);
    return gl->readPixels(target, face, source, dest, dx, dy);
  }

  bool drawsPixels(std::string& why) override {
    if (start()) return true;
    why = failure_;
    return false;
  }

  bool captureScreen(std::span<const Camera* const> cameras, const ScreenOverlay& overlay,
                     int width, int height, std::vector<Color32>& pixels,
                     std::string& error) override {
    detail::GlRenderer* gl = start();
    if (!gl) {
      error = "drawing needs OpenGL, which is not available: " + failure_;
      return false;
    }
    if (width < 1 || height < 1 || width > gl->maxScreenEdge() || height > gl->maxScreenEdge()) {
      error = fmt::format("a screen of {} x {} pixels cannot be drawn (1 to {} each)", width,
                          height, gl->maxScreenEdge());
      return false;
    }
    gl->sizeScreen(width, height);
    if (cameras.empty()) gl->clearScreen();
    for (const Camera* c : cameras) gl->drawOnScreen(*c);
    gl->drawOverlay(overlay);
    gl->readScreen(pixels);
    // The screen now holds the capture: queued renders would draw over another size.
    screenQueue_.clear();
    screenDrawnAt_ = {width, height};
    return true;
  }

  void fetchPixels(RenderTexture& target) override {
    if (gl_) gl_->fetchPixels(target);
  }

  DrawStats stats() const override { return gl_ ? gl_->stats() : DrawStats{}; }

 private:
  enum class State { Untried, OpenGl, ClearOnly };

  detail::GlRenderer* start() {
    if (state_ == State::OpenGl) return gl_.get();
    if (state_ == State::ClearOnly) return nullptr;
    std::string error;
    detail::GlPrograms* programs = nullptr;
    if (detail::GlContext::acquire(error)) programs = detail::GlPrograms::get(error);
    if (!programs) {
      state_ = State::ClearOnly;
      failure_ = error;
      engine_.log().warning("rendering: no OpenGL (" + error +
                            "); cameras fill their targets with their background colour only");
      return nullptr;
    }
    state_ = State::OpenGl;
    gl_ = std::make_unique<detail::GlRenderer>(graphics_, *programs);
    return gl_.get();
  }

  void queueScreen(const Camera& camera) {
    // A camera that clears the colour hides everything drawn before it.
    if (camera.clearFlags == CameraClearFlags::Skybox ||
        camera.clearFlags == CameraClearFlags::SolidColor)
      screenQueue_.clear();
    if (screenQueue_.size() == kMaxQueuedScreenRenders) screenQueue_.erase(screenQueue_.begin());
    screenQueue_.push_back(camera.id());
  }

  void drawQueuedScreen(detail::GlRenderer& gl) {
    const Device& d = engine_.device();
    const ScreenSize size{d.screenWidth(), d.screenHeight()};
    if (!(size == screenDrawnAt_)) {
      gl.sizeScreen(size.width, size.height);
      screenDrawnAt_ = size;
    }
    for (ComponentId id : screenQueue_)
      if (const auto* c = static_cast<const Camera*>(engine_.world().get(id))) gl.drawOnScreen(*c);
    screenQueue_.clear();
  }

  struct ScreenSize {
    int width = 0, height = 0;
    bool operator==(const ScreenSize&) const = default;
  };

  Graphics& graphics_;
  Engine& engine_;
  std::unique_ptr<RenderBackend> clearOnly_;
  std::unique_ptr<detail::GlRenderer> gl_;
  State state_ = State::Untried;
  std::string failure_;
  std::vector<ComponentId> screenQueue_;
  ScreenSize screenDrawnAt_;
};

}  // namespace

std::unique_ptr<RenderBackend> makeDefaultBackend(Graphics& graphics, Engine& engine) {
  return std::make_unique<DefaultBackend>(graphics, engine);
}

}  // namespace engine
