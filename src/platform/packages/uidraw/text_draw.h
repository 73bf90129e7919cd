#pragma once
// Lines of text laid out in a box as glyph quads of a font atlas, clipped to the box.

#include <string_view>

#include "platform/packages/uidraw/box.h"
#include "platform/packages/uidraw/font.h"

namespace engine::uidraw {

/// Where the block of lines sits in its box.
enum class TextAnchor {
  Middle,     // each line centred, the block in the middle (texts, buttons)
  UpperLeft,  // lines start at the left edge, the block at the top (labels)
};

/// What to draw: the text, its line height in the picture's pixels, colour and anchor.
struct TextStyle {
  float pixels = 14;
  Color color{1, 1, 1, 1};
  TextAnchor anchor = TextAnchor::Middle;
};

/// The line height in pixels at which `text` fits `width` x `height` with a margin: its lines
/// take at most 80% of the height, the widest at most 90% of the width.
float fittingSize(const Font& font, std::string_view text, float width, float height);

/// Adds the glyphs of `text` inside `box` to `overlay`; glyphs leaving the box are cut at its
/// edges. Line breaks start new lines.
void drawText(ScreenOverlay& overlay, Font& font, RenderAssets& assets, const Box& box,
              std::string_view text, const TextStyle& style);

}  // namespace engine::uidraw
