#pragma once
// The window `game run` plays in: an SDL2 window showing pictures drawn off screen.

#include <span>
#include <string>

#include "platform/render/color32.h"

struct SDL_Window;

namespace play {

class GameWindow {
 public:
  GameWindow() = default;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;
  ~GameWindow();

  /// Opens a resizable window of `width` x `height` pixels; false, with why, when there is no
  /// display to open it on.
  bool open(const char* title, int width, int height, std::string& error);
  /// The window's size in pixels now.
  void size(int& width, int& height) const;
  /// Shows a picture of the window's size, rows from the bottom; false, with why, when the
  /// window cannot take it.
  bool show(std::span<const engine::Color32> pixels, int width, int height, std::string& error);

 private:
  SDL_Window* window_ = nullptr;
  bool video_ = false;
};

}  // namespace play
