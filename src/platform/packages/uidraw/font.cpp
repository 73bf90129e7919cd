#include "platform/packages/uidraw/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

namespace engine::uidraw {

namespace {

// The control characters 0x7f to 0x9f are left out, which gives 95 + 96 = 191 slots.
constexpr int kFirstAscii = 0x20, kAsciiCount = 0x7f - 0x20;
constexpr int kFirstLatin = 0xa0, kLatinCount = 0x100 - 0xa0;
constexpr int kGlyphCount = kAsciiCount + kLatinCount;

// The sizes atlases are made at: a step of about a tenth, so a screen with many sizes of text
// makes few atlases, and a glyph is never drawn above its size.
constexpr std::array<float, 30> kSteps = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                          16, 18, 20, 22, 24, 26, 28, 31, 34, 38,
                                          42, 46, 51, 56, 62, 68, 75, 82, 90, 100};

// 'A' (0x41) lands in slot 33 and U+00E9 in 95 + 73 = 168; anything outside both ranges shares the
// slot of '?'.
int slot(char32_t c) {
  if (c >= kFirstAscii && c < kFirstAscii + kAsciiCount) return static_cast<int>(c) - kFirstAscii;
  if (c >= kFirstLatin && c < kFirstLatin + kLatinCount)
    return kAsciiCount + static_cast<int>(c) - kFirstLatin;
  return '?' - kFirstAscii;
}

char32_t codepointOf(int slot) {
  return slot < kAsciiCount ? kFirstAscii + slot : kFirstLatin + (slot - kAsciiCount);
}

}  // namespace

struct Font::Info {
  stbtt_fontinfo font;
};

Font::Font() = default;
// Defined here, where Info is complete, because unique_ptr needs the full type to delete it.
Font::~Font() = default;

const Glyph& FontAtlas::glyph(char32_t codepoint) const {
  return glyphs[slot(codepoint)];
}

bool Font::load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the font file " + path;
    return false;
  }
  data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  auto info = std::make_unique<Info>();
  // An empty file gets -1 directly, so stb is never handed a buffer with nothing to read.
  const int offset = data_.empty() ? -1 : stbtt_GetFontOffsetForIndex(data_.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&info->font, data_.data(), offset)) {
    error = "the font file " + path + " is not a TrueType or OpenType font";
    data_.clear();
    return false;
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info->font, &ascent, &descent, &gap);
  const float unit = stbtt_ScaleForPixelHeight(&info->font, 1);
  ascent_ = ascent * unit;
  // Descent is negative below the baseline, so subtracting it adds to the height. Ascent 1900,
  // descent -500 and gap 0 make a unit of 1/2400 and a spacing of 1.
  lineSpacing_ = (ascent - descent + gap) * unit;
  advances_.resize(kGlyphCount);
  for (int i = 0; i < kGlyphCount; ++i) {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info->font, static_cast<int>(codepointOf(i)), &advance, &bearing);
    advances_[i] = advance * unit;
  }
  info_ = std::move(info);
  // Atlases baked from an earlier font no longer match; pointers handed out by atlas end here too.
  atlases_.clear();
  return true;
}

float Font::advance(char32_t codepoint) const {
  return advances_.empty() ? 0 : advances_[slot(codepoint)];
}

const FontAtlas* Font::atlas(float pixels, RenderAssets& assets) {
  if (!info_) return nullptr;
  // Finds the first step not below the size: 17 takes 18. The small allowance keeps 20.0005 at 20
  // instead of jumping to 22, and sizes past the last step share the atlas for 100.
  const auto step = std::lower_bound(kSteps.begin(), kSteps.end(), pixels - 1e-3f);
  const float size = step == kSteps.end() ? kSteps.back() : *step;
  for (auto& a : atlases_) {
    if (a->pixels != size) continue;
    if (a->texture) return a.get();
    a = bake(size, assets);  // its texture was destroyed: made again
    return a.get();
  }
  atlases_.push_back(bake(size, assets));
  return atlases_.back().get();
}

std::unique_ptr<FontAtlas> Font::bake(float pixels, RenderAssets& assets) const {
  std::vector<stbtt_packedchar> packed(kGlyphCount);
  std::vector<unsigned char> bitmap;
  int w = 128, h = 64;
  // Tries ever larger bitmaps, doubling the shorter side: 128x64, 128x128, 256x128 and so on. It
  // gives up when 4096x4096 is still too small.
  for (bool done = false; !done;) {
    bitmap.assign(static_cast<std::size_t>(w) * h, 0);
    stbtt_pack_context pc;
    if (!stbtt_PackBegin(&pc, bitmap.data(), w, h, 0, 1, nullptr)) return nullptr;
    stbtt_pack_range ranges[2] = {};
    ranges[0].font_size = pixels;
    ranges[0].first_unicode_codepoint_in_range = kFirstAscii;
    ranges[0].num_chars = kAsciiCount;
    ranges[0].chardata_for_range = packed.data();
    ranges[1].font_size = pixels;
    ranges[1].first_unicode_codepoint_in_range = kFirstLatin;
    ranges[1].num_chars = kLatinCount;
    // Both ranges write into one array, the second from index 95 on, so an index there equals the
    // glyph's slot.
    ranges[1].chardata_for_range = packed.data() + kAsciiCount;
    done = stbtt_PackFontRanges(&pc, data_.data(), 0, ranges, 2) != 0;
    stbtt_PackEnd(&pc);
    if (done) break;
    if (w >= 4096 && h >= 4096) return nullptr;
    (h < w ? h : w) *= 2;
  }
  auto atlas = std::make_unique<FontAtlas>();
  atlas->pixels = pixels;
  // White, with the coverage as alpha; the texture's row 0 is the bitmap's last.
  auto texture = std::make_unique<Texture>(w, h, Color32{255, 255, 255, 0});
  std::span<Color32> out = texture->pixels32();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      out[static_cast<std::size_t>(h - 1 - y) * w + x].a =
          bitmap[static_cast<std::size_t>(y) * w + x];
  texture->apply(false);
  atlas->texture = assets.add(std::move(texture));
  atlas->glyphs.resize(kGlyphCount);
  for (int i = 0; i < kGlyphCount; ++i) {
    // The pen starts at 0 for each glyph, so the x that stb leaves behind is the glyph's advance.
    float x = 0, y = 0;
    stbtt_aligned_quad q;
    stbtt_GetPackedQuad(packed.data(), w, h, i, &x, &y, &q, 0);
    // stb's boxes run down from the baseline; ours run up.
    atlas->glyphs[i] = {q.x0, -q.y1, q.x1, -q.y0, q.s0, 1 - q.t1, q.s1, 1 - q.t0, x};
  }
  return atlas;
}

// Needs `i` inside the text. In a broken sequence `i` stops at the byte that does not belong,
// which is then read as a character of its own.
char32_t nextCodepoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  // Bytes 0x80 to 0xbf only continue a character, so one in the lead position gives -1 and reads
  // as '?'.
  int extra = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : -1;
  if (extra < 0 || lead >= 0xf8) return '?';
  // The mask keeps the lead byte's payload: 0x1f, 0x0f or 0x07 for one, two or three further
  // bytes. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
  char32_t c = lead & (0x3f >> extra);
  for (; extra > 0; --extra) {
    if (i >= text.size() || (byte(i) & 0xc0) != 0x80) return '?';
    c = (c << 6) | (byte(i++) & 0x3f);
  }
  return c;
}

}  // namespace engine::uidraw
