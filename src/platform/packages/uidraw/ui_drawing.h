#pragma once
// Draws the UI over the screen's cameras: the screen elements in canvas order, then the
// immediate-mode controls of the latest control pass. A painter of the screen overlay, so it
// costs nothing until something looks at the screen (a shot, a window's frame).

#include <map>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/packages/uidraw/box.h"
#include "platform/packages/uidraw/font.h"
#include "platform/render/graphics.h"
#include "platform/ui/rect_transform.h"

namespace engine {
class Image;
class Slider;
class Text;
class TouchStick;
}  // namespace engine

namespace engine::uidraw {

/// Line height of the immediate-mode controls' texts, in screen pixels.
inline constexpr float kControlTextPixels = 13;

class UiDrawing : public Module {
 public:
  /// Joins the render module's overlay (adding the render module when missing). Both go with
  /// the engine, so the painter never outlives what it draws.
  explicit UiDrawing(Engine& engine);

  /// Draws texts with the font file at `path` instead of the one found on this machine.
  void useFontFile(std::string path);
  /// True when texts can be drawn (reading the font on first use); else false with why.
  bool hasFont(std::string& why);
  /// Adds the UI to the overlay: elements laid out in screen pixels, scaled to its size.
  void paint(ScreenOverlay& overlay);

 private:
  struct Sprite {
    TextureRef texture;
    bool missing = false;
  };
  void drawElement(ScreenOverlay& o, const RectTransform& rt);
  void drawImage(ScreenOverlay& o, const Box& box, const Image& image, const Color& tint);
  void drawSlider(ScreenOverlay& o, const Box& box, const Slider& slider, const Image* image);
  void drawKnob(ScreenOverlay& o, const Box& box, const RectTransform& rt, const TouchStick& stick);
  void drawText(ScreenOverlay& o, const Box& box, const RectTransform& rt, const Text& text);
  void drawControls(ScreenOverlay& o);
  TextureRef sprite(const std::string& name, const GameObject& where);
  TextureRef disc();

  Engine& engine_;
  Graphics& graphics_;
  Font font_;
  std::string fontFile_;
  std::string fontError_;
  bool fontTried_ = false;
  std::map<std::string, Sprite, std::less<>> sprites_;
  TextureRef disc_;
  std::vector<RectTransform*> elements_;  // reused every paint
  float scaleX_ = 1, scaleY_ = 1;         // screen pixels to the picture's
};

}  // namespace engine::uidraw
