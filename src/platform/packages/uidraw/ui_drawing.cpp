/*
 * Paints the UI into the render module's overlay: first the canvas elements, then the
 * immediate-mode controls. paint sets scaleX_ and scaleY_ before anything else uses them, since
 * they turn screen pixels into the picture's pixels for both parts. Each element becomes a Box,
 * and images, sliders, knobs and texts are quads placed in that box. The font, the sprites and the
 * knob's disc are obtained at first use and kept, and failures are remembered too, so a missing
 * font or sprite is not searched for on every frame.
 */
#include "platform/packages/uidraw/ui_drawing.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/packages/touchcontrols/touch_stick.h"
#include "platform/packages/uidraw/font_file.h"
#include "platform/packages/uidraw/text_draw.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/gui.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace engine::uidraw {

namespace {

// A button that does not respond is drawn faded.
constexpr Color kDisabledTint{0.784f, 0.784f, 0.784f, 0.502f};
constexpr Color kTrack{0, 0, 0, 0.45f};
constexpr Color kHandleEdge{0.1f, 0.1f, 0.1f, 1};
constexpr Color kHandle{0.92f, 0.92f, 0.92f, 1};
constexpr Color kKnob{0.15f, 0.15f, 0.15f, 0.7f};
// The immediate-mode controls' look.
constexpr Color kControlText{0.9f, 0.9f, 0.9f, 1};
constexpr Color kButtonEdge{0.45f, 0.45f, 0.45f, 0.9f};
constexpr Color kButtonFace{0.22f, 0.22f, 0.22f, 0.9f};
constexpr Color kSliderTrack{0.55f, 0.55f, 0.55f, 0.9f};
constexpr Color kSliderThumb{0.85f, 0.85f, 0.85f, 1};

// Adds the render module when the engine has none, so the constructor can bind a reference to it.
Graphics& renderModule(Engine& engine) {
  if (Graphics* g = engine.module<Graphics>()) return *g;
  return engine.addModule(std::make_unique<Graphics>(engine));
}

Vec2 flat(const Vec3& v) {
  return {v.x, v.y};
}

}  // namespace

UiDrawing::UiDrawing(Engine& engine) : engine_(engine), graphics_(renderModule(engine)) {
  // The painter captures `this`, so this object must stay in place for as long as the render
  // module may call it.
  graphics_.addOverlayPainter([this](ScreenOverlay& o) { paint(o); });
}

void UiDrawing::useFontFile(std::string path) {
  fontFile_ = std::move(path);
  // Makes the next hasFont load again; an empty path goes back to searching for a font.
  fontTried_ = false;
}

bool UiDrawing::hasFont(std::string& why) {
  // One attempt per chosen file: the error is logged once, and later calls answer from the stored
  // result.
  if (!fontTried_) {
    fontTried_ = true;
    fontError_.clear();
    std::string path = fontFile_, error;
    // The search runs only when no path was set. When it succeeds this condition is false, and the
    // branch below loads the path it found.
    if (path.empty() && !findFontFile(knownFontFiles(), path, error))
      fontError_ = error;
    else if (!font_.load(path, error))
      fontError_ = error;
    if (!fontError_.empty()) engine_.log().error("text: " + fontError_ + "; texts are not drawn");
  }
  why = fontError_;
  return fontError_.empty();
}

void UiDrawing::paint(ScreenOverlay& o) {
  const Device& d = engine_.device();
  if (d.screenWidth() <= 0 || d.screenHeight() <= 0) return;
  // A picture 960 wide for a screen of 1920 gives 0.5.
  scaleX_ = static_cast<float>(o.width()) / static_cast<float>(d.screenWidth());
  scaleY_ = static_cast<float>(o.height()) / static_cast<float>(d.screenHeight());
  canvasOrder(engine_.world(), elements_);
  for (const RectTransform* rt : elements_) drawElement(o, *rt);
  drawControls(o);
}

void UiDrawing::drawElement(ScreenOverlay& o, const RectTransform& rt) {
  const GameObject& obj = rt.gameObject();
  Vec3 c[4];  // bottom-left, top-left, top-right, bottom-right
  rt.worldCorners(c);
  const Vec2 scale(scaleX_, scaleY_);
  // Three corners are enough for a turned element, as the fourth follows from them; c[2] is not
  // used.
  const Box box = Box::fromCorners(flat(c[0]) * scale, flat(c[1]) * scale, flat(c[3]) * scale);
  if (box.empty()) return;
  const auto* image = obj.getComponent<Image>();
  const auto* slider = obj.getComponent<Slider>();
  // An enabled slider uses the image as its filled part, so the image is not drawn on its own.
  // With the slider disabled it is drawn like any other.
  if (slider && slider->enabled()) {
    drawSlider(o, box, *slider, image);
  } else if (image) {
    const auto* button = obj.getComponent<Button>();
    // A button component that is itself disabled does not fade its image.
    const bool faded = button && button->enabled() && !button->interactable;
    drawImage(o, box, *image, faded ? kDisabledTint : Color(1, 1, 1, 1));
  }
  if (const auto* stick = obj.getComponent<TouchStick>(); stick && stick->enabled())
    drawKnob(o, box, rt, *stick);
  if (const auto* text = obj.getComponent<Text>()) drawText(o, box, rt, *text);
}

void UiDrawing::drawImage(ScreenOverlay& o, const Box& box, const Image& image, const Color& tint) {
  const Color color = image.color * tint;
  if (color.w <= 0) return;
  o.quad(boxQuad(box, 0, 0, box.width, box.height, color,
                 sprite(image.shownSprite(), image.gameObject())));
}

void UiDrawing::drawSlider(ScreenOverlay& o, const Box& box, const Slider& slider,
                           const Image* image) {
  // The track, the filled part from the left in the image, and a handle at the value.
  o.quad(boxQuad(box, 0, 0, box.width, box.height, kTrack));
  const float f = std::clamp(slider.normalizedValue(), 0.0f, 1.0f);
  const float fill = f * box.width;
  // At the lowest value there is nothing to fill, so no quad of zero width is added.
  if (fill > 0) {
    const Color color = image ? image->color : Color(1, 1, 1, 1);
    const TextureRef texture =
        image ? sprite(image->shownSprite(), image->gameObject()) : TextureRef();
    // The texture is cut at the same fraction as the box, so a rising value uncovers the image
    // instead of stretching it.
    o.quad(boxQuad(box, 0, 0, fill, box.height, color, texture, {0, 0, f, 1}));
  }
  // A slider that cannot be moved shows no handle.
  if (!slider.interactable) return;
  // Half the height, but at least 2 pixels and at most a fifth of the width: 15 for a box of 200
  // by 30. The inner max keeps the upper limit from falling below the lower one, which std::clamp
  // requires.
  const float w = std::clamp(box.height * 0.5f, 2.0f, std::max(2.0f, box.width * 0.2f));
  // Centred on the end of the fill but held inside the box: with width 200 and a handle of 15, a
  // full slider puts it at 185, not 192.5.
  const float x = std::clamp(fill - w * 0.5f, 0.0f, std::max(0.0f, box.width - w));
  o.quad(boxQuad(box, x, 0, x + w, box.height, kHandleEdge));
  // At most a quarter of the handle's width, so at least half of it remains for the face.
  const float edge = std::min(2.0f, w * 0.25f);
  o.quad(boxQuad(box, x + edge, edge, x + w - edge, box.height - edge, kHandle));
}

void UiDrawing::drawKnob(ScreenOverlay& o, const Box& box, const RectTransform& rt,
                         const TouchStick& stick) {
  // The knob follows the stick's deflection, over `radius` screen pixels.
  const Vec2 d = stick.deflection();
  // The offset is scaled by the drawn width over the element's own: a radius of 40 on an element
  // 100 wide drawn at 50 moves the knob by up to 20. An element without width keeps it centred.
  const float cx =
      box.width * 0.5f + (rt.size.x > 0 ? d.x * stick.radius * box.width / rt.size.x : 0);
  const float cy =
      box.height * 0.5f + (rt.size.y > 0 ? d.y * stick.radius * box.height / rt.size.y : 0);
  const float r = std::min(box.width, box.height) * 0.2f;
  o.quad(boxQuad(box, cx - r, cy - r, cx + r, cy + r, kKnob, disc()));
}

void UiDrawing::drawText(ScreenOverlay& o, const Box& box, const RectTransform& rt,
                         const Text& text) {
  std::string why;
  // hasFont comes last, so an empty or fully transparent text does not set off the font search.
  if (text.text.empty() || text.color.w <= 0 || !hasFont(why)) return;
  TextStyle style;
  style.color = text.color;
  // A set size scales with the element, as drawn; else the text fits its rectangle.
  style.pixels = text.fontSize > 0 && rt.size.y > 0
                     ? text.fontSize * box.height / rt.size.y
                     : fittingSize(font_, text.text, box.width, box.height);
  // Qualified because the member drawText hides the free function of that name.
  uidraw::drawText(o, font_, graphics_.assets(), box, text.text, style);
}

void UiDrawing::drawControls(ScreenOverlay& o) {
  const auto* pass = engine_.module<gui::GuiModule>();
  if (!pass) return;
  const float screenHeight = static_cast<float>(engine_.device().screenHeight());
  std::string why;
  // Asked once for all controls; without a font, buttons and sliders still get their shapes.
  const bool font = hasFont(why);
  TextStyle style;
  style.pixels = kControlTextPixels * scaleY_;
  style.color = kControlText;
  for (std::size_t i = 0; i < pass->drawnCount(); ++i) {
    const gui::DrawnControl& c = pass->drawn()[i];
    // Control rectangles run from the top-left corner.
    const Box box =
        Box::upright(c.rect.x * scaleX_, (screenHeight - c.rect.y - c.rect.height) * scaleY_,
                     c.rect.width * scaleX_, c.rect.height * scaleY_);
    if (box.empty()) continue;
    switch (c.kind) {
      case gui::ControlKind::Label:
        style.anchor = TextAnchor::UpperLeft;
        if (font) uidraw::drawText(o, font_, graphics_.assets(), box, c.text, style);
        break;
      case gui::ControlKind::Button: {
        o.quad(boxQuad(box, 0, 0, box.width, box.height, kButtonEdge));
        // The edge is one screen pixel wide, but never over half the box, so the face cannot turn
        // inside out.
        const float e = std::min({1.0f * scaleX_, box.width * 0.5f, box.height * 0.5f});
        o.quad(boxQuad(box, e, e, box.width - e, box.height - e, kButtonFace));
        style.anchor = TextAnchor::Middle;
        if (font) uidraw::drawText(o, font_, graphics_.assets(), box, c.text, style);
        break;
      }
      case gui::ControlKind::Slider: {
        const float range = c.max - c.min;
        // Equal limits would divide by zero, so the thumb then stays at the left. Limits in
        // falling order work too: 5 between 10 and 0 gives 0.5.
        const float f = range != 0 ? std::clamp((c.value - c.min) / range, 0.0f, 1.0f) : 0.0f;
        const float track = std::min(4 * scaleY_, box.height);
        const float mid = box.height * 0.5f;
        o.quad(boxQuad(box, 0, mid - track * 0.5f, box.width, mid + track * 0.5f, kSliderTrack));
        const float thumb = std::min(10 * scaleX_, box.width);
        // The thumb travels the width minus its own, so it stays inside: in a box 110 wide, a
        // thumb of 10 stands at 50 for half the range.
        const float x = f * (box.width - thumb);
        o.quad(boxQuad(box, x, 0, x + thumb, box.height, kSliderThumb));
        break;
      }
    }
  }
}

TextureRef UiDrawing::sprite(const std::string& name, const GameObject& where) {
  if (name.empty()) return {};
  auto it = sprites_.find(name);
  if (it == sprites_.end()) it = sprites_.emplace(name, Sprite{}).first;
  Sprite& s = it->second;
  // An entry that is neither missing nor holding a texture is new or has lost its texture, and is
  // loaded below.
  if (s.missing || s.texture) return s.texture;
  // A content texture of the name, when there is one; else the image shows its colour. A file
  // that is there but cannot be read is said once.
  std::string error;
  s.texture = graphics_.assets().texture(name, error);
  if (!s.texture) {
    s.missing = true;
    // rfind from position 0 tests how the message begins, so this depends on the wording that the
    // texture lookup uses for a name it does not have.
    if (error.rfind("no texture", 0) != 0)
      engine_.log().warning(fmt::format("Image on {}: sprite \"{}\" is drawn as its colour: {}",
                                        where.path(), name, error));
  }
  return s.texture;
}

TextureRef UiDrawing::disc() {
  if (disc_) return disc_;
  // A white disc with a soft edge, for the stick's knob.
  constexpr int kSize = 64;
  // Every pixel is white from the start and only alpha is written below, so the soft edge has no
  // dark fringe.
  auto t = std::make_unique<Texture>(kSize, kSize, Color32{255, 255, 255, 0}, true);
  std::span<Color32> px = t->pixels32();
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float dx = x + 0.5f - kSize * 0.5f, dy = y + 0.5f - kSize * 0.5f;
      // Distance from the pixel's centre to the rim, positive inside. Clamped to 0..1 it makes a
      // ramp one pixel wide: 31.6 from the middle gives an alpha of 0.4, and the corners give 0.
      const float edge = kSize * 0.5f - std::sqrt(dx * dx + dy * dy);
      px[static_cast<std::size_t>(y) * kSize + x].a = toByte(std::clamp(edge, 0.0f, 1.0f));
    }
  t->apply();
  disc_ = graphics_.assets().add(std::move(t));
  return disc_;
}

}  // namespace engine::uidraw
