#include "game/game_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace play {

GameWindow::~GameWindow() {
  if (window_) SDL_DestroyWindow(window_);
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::open(const char* title, int width, int height, std::string& error) {
  if (!video_) {
    // The window's surface stays in memory: a GL context of SDL's own would fight the one
    // that draws the picture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("no display to open a window on: ") + SDL_GetError();
      return false;
    }
    video_ = true;
  }
  // Without a display SDL falls back to drivers that show nothing; only asked for by name
  // are they taken.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    error =
        "no display to open a window on (DISPLAY or WAYLAND_DISPLAY is not set or not "
        "reachable)";
    return false;
  }
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (!window_) {
    error = std::string("the window cannot be opened: ") + SDL_GetError();
    return false;
  }
  return true;
}

void GameWindow::size(int& width, int& height) const {
  SDL_GetWindowSize(window_, &width, &height);
}

bool GameWindow::show(std::span<const engine::Color32> pixels, int width, int height,
                      std::string& error) {
  // The window's own surface: the picture is drawn off screen already, so no second GL context.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) {
    error = std::string("the window has no surface: ") + SDL_GetError();
    return false;
  }
  const int w = std::min(width, surface->w), h = std::min(height, surface->h);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
    error = std::string("the window's surface cannot be written: ") + SDL_GetError();
    return false;
  }
  auto* rows = static_cast<unsigned char*>(surface->pixels);
  // The picture's rows run from the bottom, the window's from the top.
  for (int y = 0; y < h; ++y)
    SDL_ConvertPixels(w, 1, SDL_PIXELFORMAT_RGBA32,
                      &pixels[static_cast<std::size_t>(height - 1 - y) * width],
                      width * static_cast<int>(sizeof(engine::Color32)), surface->format->format,
                      rows + static_cast<std::ptrdiff_t>(y) * surface->pitch, surface->pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (SDL_UpdateWindowSurface(window_) != 0) {
    error = std::string("the window cannot be shown: ") + SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace play
