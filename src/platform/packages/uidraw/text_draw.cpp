#include "platform/packages/uidraw/text_draw.h"

#include <algorithm>
#include <cmath>

namespace engine::uidraw {

namespace {

// Width of the line starting at `i`, for lines 1 pixel high; `i` moves past its break.
float lineWidth(const Font& font, std::string_view text, std::size_t& i) {
  float w = 0;
  while (i < text.size()) {
    const char32_t c = nextCodepoint(text, i);
    if (c == '\n') break;
    w += font.advance(c);
  }
  return w;
}

int lineCount(std::string_view text) {
  // A break at the end counts as starting one more, empty line: "a\n" has two.
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Adds one glyph's quad, cut to the box.
void addGlyph(ScreenOverlay& overlay, const Box& box, const Glyph& g, float penX, float baseline,
              float k, const FontAtlas& atlas, const Color& color) {
  const float gx0 = penX + g.x0 * k, gx1 = penX + g.x1 * k;
  const float gy0 = baseline + g.y0 * k, gy1 = baseline + g.y1 * k;
  const float x0 = std::max(gx0, 0.0f), x1 = std::min(gx1, box.width);
  const float y0 = std::max(gy0, 0.0f), y1 = std::min(gy1, box.height);
  // Skips glyphs wholly outside the box and those without area, such as a space; it also keeps the
  // divisions below away from zero.
  if (!(x0 < x1) || !(y0 < y1)) return;
  const auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
  // The texture part is cut in the same proportion as the quad: a glyph from -2 to 8 cut at 0
  // begins 0.2 of the way into its part.
  const glm::vec4 uv(
      lerp(g.u0, g.u1, (x0 - gx0) / (gx1 - gx0)), lerp(g.v0, g.v1, (y0 - gy0) / (gy1 - gy0)),
      lerp(g.u0, g.u1, (x1 - gx0) / (gx1 - gx0)), lerp(g.v0, g.v1, (y1 - gy0) / (gy1 - gy0)));
  overlay.quad(boxQuad(box, x0, y0, x1, y1, color, atlas.texture, uv));
}

}  // namespace

float fittingSize(const Font& font, std::string_view text, float width, float height) {
  float widest = 0;
  for (std::size_t i = 0; i < text.size();) widest = std::max(widest, lineWidth(font, text, i));
  // For a height of 40, a spacing of 1.2 and two lines this is 32 / 2.4, about 13.3 pixels.
  float pixels = 0.8f * height / (font.lineSpacing() * static_cast<float>(lineCount(text)));
  // `widest` is for 1 pixel of line height, so the quotient is a size: 90 / 5 = 18 for a width of
  // 100. Text without any width is bound by the height alone.
  if (widest > 0) pixels = std::min(pixels, 0.9f * width / widest);
  return std::max(pixels, 0.0f);
}

void drawText(ScreenOverlay& overlay, Font& font, RenderAssets& assets, const Box& box,
              std::string_view text, const TextStyle& style) {
  // Written as a negated comparison so that a NaN size is turned away too.
  if (text.empty() || box.empty() || !(style.pixels >= 1) || style.color.w <= 0) return;
  const FontAtlas* atlas = font.atlas(style.pixels, assets);
  if (!atlas || !atlas->texture) return;
  const float k = style.pixels / atlas->pixels;
  const float spacing = font.lineSpacing() * style.pixels;
  const float block = spacing * static_cast<float>(lineCount(text));
  // The first baseline: one ascent below the block's top.
  const float top = style.anchor == TextAnchor::Middle ? (box.height + block) * 0.5f : box.height;
  // Rounded so that the line starts on a whole pixel of the box. In a box 100 high, a centred
  // block of 40 has its top at 70, leaving 30 on either side.
  float baseline = std::round(top - font.ascent() * style.pixels);
  for (std::size_t i = 0; i < text.size();) {
    // `end` runs ahead to measure the line, which centring needs before the first glyph; `i` then
    // covers the same line to draw it.
    std::size_t end = i;
    const float width = lineWidth(font, text, end) * style.pixels;
    float pen = style.anchor == TextAnchor::Middle ? std::round((box.width - width) * 0.5f) : 0;
    while (i < end) {
      const char32_t c = nextCodepoint(text, i);
      if (c == '\n') break;
      const Glyph& g = atlas->glyph(c);
      addGlyph(overlay, box, g, pen, baseline, k, *atlas, style.color);
      pen += g.advance * k;
    }
    i = end;
    baseline -= spacing;
    if (baseline + font.ascent() * style.pixels < 0) break;  // below the box: nothing shows
  }
}

}  // namespace engine::uidraw
