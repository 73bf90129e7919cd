#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/detail/read_back.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_texture.h"

namespace engine {

namespace {

class ClearOnlyBackend : public RenderBackend {
 public:
  explicit ClearOnlyBackend(Device& device) : device_(device) {}

  bool supportsRenderTextures() const override { return true; }

  void draw(const Camera& camera, RenderTexture* target, int face) override {
    if (camera.clearFlags != CameraClearFlags::SolidColor &&
        camera.clearFlags != CameraClearFlags::Skybox)
      return;
    const Color32 fill = toColor32(camera.backgroundColor);
    if (target) {
      auto pixels = target->facePixels(std::max(face, 0));
      std::fill(pixels.begin(), pixels.end(), fill);
    } else if (!screen_.empty()) {
      // The screen's pixels exist only once something has read them.
      std::fill(screen_.begin(), screen_.end(), fill);
    }
  }

  bool readPixels(RenderTexture* target, int face, const RectInt& s, Texture& dest, int dx,
                  int dy) override {
    int w = 0, h = 0;
    std::span<Color32> from;
    if (target) {
      w = target->width();
      h = target->height();
      from = target->facePixels(std::max(face, 0));
    } else {
      w = device_.screenWidth();
      h = device_.screenHeight();
      if (screen_.size() != static_cast<std::size_t>(w) * h)
        screen_.assign(static_cast<std::size_t>(w) * h, Color32{});
      from = screen_;
    }
    if (!detail::readRectInside(s, w, h)) return false;
    auto to = dest.pixels32();
    const std::size_t rowBytes = static_cast<std::size_t>(s.width) * sizeof(Color32);
    for (int y = 0; y < s.height; ++y)
      std::memcpy(&to[static_cast<std::size_t>(dy + y) * dest.width() + dx],
                  &from[static_cast<std::size_t>(s.y + y) * w + s.x], rowBytes);
    return true;
  }

 private:
  Device& device_;
  std::vector<Color32> screen_;
};

}  // namespace

std::unique_ptr<RenderBackend> makeClearOnlyBackend(Device& device) {
  return std::make_unique<ClearOnlyBackend>(device);
}

}  // namespace engine
