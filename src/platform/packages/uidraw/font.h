#pragma once
// A TrueType font read with stb_truetype, its glyphs packed into one texture per size.

#include <memory>
#include <string>
#include <vector>

#include "platform/render/render_assets.h"

namespace engine::uidraw {

/// One glyph at a pen position on the baseline: its box from the pen (pixels, y up), its part of
/// the atlas texture and how far the pen moves on.
struct Glyph {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  float advance = 0;
};

/// The glyphs of one size: Latin-1 (U+0020 to U+007E and U+00A0 to U+00FF); any other
/// character shows as '?'.
struct FontAtlas {
  float pixels = 0;  // line height it was made for (ascent to descent)
  TextureRef texture;
  std::vector<Glyph> glyphs;
  /// The glyph of `codepoint`.
  const Glyph& glyph(char32_t codepoint) const;
};

class Font {
 public:
  Font();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  /// Reads a TrueType or OpenType file; false, with why, when it cannot be read as one.
  bool load(const std::string& path, std::string& error);
  /// True once a file is loaded.
  bool loaded() const { return info_ != nullptr; }

  /// The atlas for lines `pixels` high: made at the next size step up, added to `assets` on
  /// first use (a glyph scales by pixels / atlas.pixels). Null when it cannot be made.
  const FontAtlas* atlas(float pixels, RenderAssets& assets);
  /// How far the pen moves for `codepoint` on a line 1 pixel high.
  float advance(char32_t codepoint) const;
  /// Baseline to top of a line 1 pixel high.
  float ascent() const { return ascent_; }
  /// Baseline to baseline for lines 1 pixel high.
  float lineSpacing() const { return lineSpacing_; }

 private:
  struct Info;
  std::unique_ptr<FontAtlas> bake(float pixels, RenderAssets& assets) const;

  std::vector<unsigned char> data_;
  std::unique_ptr<Info> info_;
  std::vector<float> advances_;  // per glyph slot, for 1 pixel
  float ascent_ = 0.8f;
  float lineSpacing_ = 1.2f;
  std::vector<std::unique_ptr<FontAtlas>> atlases_;  // by size
};

/// Decodes the UTF-8 character at `i` and moves `i` past it (a broken byte reads as '?').
char32_t nextCodepoint(std::string_view text, std::size_t& i);

}  // namespace engine::uidraw
