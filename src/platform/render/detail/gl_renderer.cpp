/*
 * Draws cameras and the overlay through OpenGL into render textures or an offscreen screen, and
 * copies pixels back to memory. A camera draw sweeps dead assets at most once a frame, gathers the
 * scene, binds a framebuffer and has the scene pass draw one view, or one per cube face. The
 * screen is one framebuffer with colour and depth renderbuffers, made by sizeScreen, which the
 * clearing and drawing calls fall back on when there is none yet. Drawing and reading need the GL
 * context current.
 */
#include "platform/render/detail/gl_renderer.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/detail/read_back.h"
#include "platform/render/graphics.h"

namespace engine::detail {

// Both passes are handed assets_, so it must stay declared before them; it is then also destroyed
// after them.
GlRenderer::GlRenderer(Graphics& graphics, GlPrograms& programs)
    : graphics_(graphics),
      assets_(graphics.assets()),
      scene_(graphics, assets_, programs),
      overlay_(graphics.assets(), assets_, programs) {
  // RGBA8 rows are a multiple of four bytes at any width, so this alignment puts no padding into
  // rows read back.
  gl::PixelStorei(GL_PACK_ALIGNMENT, 4);
  GLint renderbuffer = 0, viewport[2] = {0, 0};
  gl::GetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
  gl::GetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  // A screen must fit both limits in either direction: a renderbuffer limit of 16384 with viewport
  // limits 8192 and 16384 gives 8192.
  maxScreenEdge_ = std::min({renderbuffer, viewport[0], viewport[1]});
}

GlRenderer::~GlRenderer() {
  if (screenFramebuffer_) gl::DeleteFramebuffers(1, &screenFramebuffer_);
  if (screenColor_) gl::DeleteRenderbuffers(1, &screenColor_);
  if (screenDepth_) gl::DeleteRenderbuffers(1, &screenDepth_);
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::sweep() {
  // Once a frame is enough to give back what destroyed assets held.
  const std::uint64_t frame = graphics_.engine().time().frameCount();
  // sweptAt_ starts at the largest 64-bit value, so frame 0 is swept too; further draws in the
  // same frame return here.
  if (frame == sweptAt_) return;
  sweptAt_ = frame;
  assets_.sweep();
}

void GlRenderer::draw(const Camera& camera, RenderTexture& target, int face) {
  sweep();
  const GpuTarget& t = assets_.target(target);
  scene_.gather(camera);
  // A flat target uses framebuffer 0 whatever `face` says; for a cube map, 7 becomes 5 and -1
  // becomes 0.
  const int f = target.isCubemap() ? std::clamp(face, 0, 5) : 0;
  gl::BindFramebuffer(GL_FRAMEBUFFER, t.framebuffers[f]);
  const bool depth = t.depth != 0;
  scene_.draw(target.isCubemap() ? cubeFaceView(camera, f, t.width, depth)
                                 : cameraView(camera, t.width, t.height, depth),
              stats_);
  target.markPixelsElsewhere();
}

void GlRenderer::drawCubemap(const Camera& camera, RenderTexture& cube, int faceMask) {
  sweep();
  const GpuTarget& t = assets_.target(cube);
  scene_.gather(camera);
  for (int face = 0; face < 6; ++face) {
    // Bit n selects face n: a mask of 5 draws faces 0 and 2. Bits above the sixth are ignored.
    if (!(faceMask & (1 << face))) continue;
    gl::BindFramebuffer(GL_FRAMEBUFFER, t.framebuffers[face]);
    scene_.draw(cubeFaceView(camera, face, t.width, t.depth != 0), stats_);
  }
  cube.markPixelsElsewhere();
}

void GlRenderer::sizeScreen(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  // An unchanged size keeps the pixels; any other goes on to allocate new storage for the same GL
  // names.
  if (screenFramebuffer_ && width == screenWidth_ && height == screenHeight_) return;
  if (!screenFramebuffer_) {
    gl::GenFramebuffers(1, &screenFramebuffer_);
    gl::GenRenderbuffers(1, &screenColor_);
    gl::GenRenderbuffers(1, &screenDepth_);
  }
  screenWidth_ = width;
  screenHeight_ = height;
  gl::BindRenderbuffer(GL_RENDERBUFFER, screenColor_);
  gl::RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  gl::BindRenderbuffer(GL_RENDERBUFFER, screenDepth_);
  gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  gl::BindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
  gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, screenColor_);
  gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, screenDepth_);
  gl::Viewport(0, 0, width, height);
  gl::ClearColor(0, 0, 0, 0);
  gl::ClearDepth(1.0);
  gl::DepthMask(GL_TRUE);
  // Fresh renderbuffer storage has undefined contents, hence the clear. The depth mask is switched
  // on first because glClear leaves depth alone while it is off.
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::clearScreen() {
  if (!screenFramebuffer_) sizeScreen(screenWidth_, screenHeight_);
  gl::BindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
  gl::Viewport(0, 0, screenWidth_, screenHeight_);
  gl::ClearColor(0, 0, 0, 1);
  gl::DepthMask(GL_TRUE);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::drawOnScreen(const Camera& camera) {
  sweep();
  if (!screenFramebuffer_) sizeScreen(screenWidth_, screenHeight_);
  scene_.gather(camera);
  gl::BindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
  scene_.draw(cameraView(camera, screenWidth_, screenHeight_, true), stats_);
}

void GlRenderer::drawOverlay(const ScreenOverlay& overlay) {
  // Only a missing screen takes the overlay's size; an existing one keeps its own.
  if (!screenFramebuffer_) sizeScreen(overlay.width(), overlay.height());
  gl::BindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
  overlay_.draw(overlay);
}

// Only the source rectangle is checked here, so the caller must pick dx and dy such that the
// rectangle fits in `dest`. An empty rectangle inside the target succeeds without touching GL.
bool GlRenderer::readPixels(RenderTexture* target, int face, const RectInt& s, Texture& dest,
                            int dx, int dy) {
  GLuint framebuffer = screenFramebuffer_;
  int w = screenWidth_, h = screenHeight_;
  if (target) {
    const GpuTarget& t = assets_.target(*target);
    framebuffer = t.framebuffers[target->isCubemap() ? std::clamp(face, 0, 5) : 0];
    w = t.width;
    h = t.height;
  }
  if (!readRectInside(s, w, h)) return false;
  if (s.width == 0 || s.height == 0) return true;
  gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // Straight into the texture's rows: it is `dest.width()` pixels wide.
  gl::PixelStorei(GL_PACK_ROW_LENGTH, dest.width());
  // The first pixel written: with `dest` 256 wide, (dx, dy) = (10, 2) starts at 2 * 256 + 10 =
  // 522.
  Color32* to = &dest.pixels32()[static_cast<std::size_t>(dy) * dest.width() + dx];
  gl::ReadPixels(s.x, s.y, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, to);
  // Pack state belongs to the context, and readScreen and fetchPixels count on rows packed at the
  // width they read.
  gl::PixelStorei(GL_PACK_ROW_LENGTH, 0);
  return true;
}

void GlRenderer::readScreen(std::vector<Color32>& pixels) {
  pixels.resize(static_cast<std::size_t>(screenWidth_) * screenHeight_);
  gl::BindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
  gl::ReadPixels(0, 0, screenWidth_, screenHeight_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void GlRenderer::fetchPixels(RenderTexture& target) {
  const GpuTarget& t = assets_.target(target);
  for (int face = 0; face < target.faceCount(); ++face) {
    gl::BindFramebuffer(GL_FRAMEBUFFER, t.framebuffers[face]);
    gl::ReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE,
                   target.facePixels(face).data());
  }
}

// Draw counters build up in stats_ as the scene pass runs, while upload counts are kept by assets_
// and copied in on request.
DrawStats GlRenderer::stats() const {
  DrawStats s = stats_;
  s.textureUploads = assets_.uploads().textures;
  s.meshUploads = assets_.uploads().meshes;
  return s;
}

}  // namespace engine::detail
