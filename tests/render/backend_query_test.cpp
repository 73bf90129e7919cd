// What a render backend says it can do: the clear-only placeholder draws no objects, and the
// module passes on what its backend says.

#include <memory>

#include <gtest/gtest.h>

#include "platform/render/graphics.h"
#include "platform/render/install.h"
#include "platform/render/render_backend.h"

namespace rendertest {
namespace {

struct Drawing : engine::RenderBackend {
  bool supportsRenderTextures() const override { return true; }
  bool drawsGeometry() const override { return true; }
  void draw(const engine::Camera&, engine::RenderTexture*, int) override {}
  bool readPixels(engine::RenderTexture*, int, const engine::RectInt&, engine::Texture&, int,
                  int) override {
    return false;
  }
};

TEST(RenderBackend, TheClearOnlyPlaceholderDrawsNoObjectsAndTheModuleSaysWhatItsBackendSays) {
  engine::Engine e;
  engine::installRender(e);
  EXPECT_FALSE(engine::makeClearOnlyBackend(e.device())->drawsGeometry());
  engine::Graphics& g = engine::graphics();
  g.setBackend(engine::makeClearOnlyBackend(e.device()));
  EXPECT_FALSE(g.drawsGeometry());
  g.setBackend(std::make_unique<Drawing>());
  EXPECT_TRUE(g.drawsGeometry());
}

}  // namespace
}  // namespace rendertest
