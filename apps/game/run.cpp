// `game run`: the game in a window, from build index 0. The mouse is a finger on the screen,
// the keyboard gives the keys the game reads, and closing the window ends the run.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <fmt/format.h>

#include "game/engine_start.h"
#include "game/finger.h"
#include "game/game_window.h"
#include "game/session.h"
#include "game/window_keys.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"

namespace play {

namespace {

using Clock = std::chrono::steady_clock;

// The desktop's mouse axes per pixel moved, as a desktop mouse gives them.
constexpr float kMouseAxisPerPixel = 0.1f;
// "Mouse ScrollWheel" per notch of the wheel.
constexpr float kScrollPerNotch = 0.1f;

// A frame longer than this (a stall, a debugger) is played as this long.
constexpr float kLongestFrame = 0.1f;
constexpr auto kFramePeriod = std::chrono::microseconds(1'000'000 / 60);

// A window pixel (origin top-left) as a screen pixel of the game (origin bottom-left), whose
// screen is drawn scaled to the window.
engine::Vec2 toScreen(engine::Engine& e, int x, int y, int windowWidth, int windowHeight) {
  const float sx = static_cast<float>(e.device().screenWidth()) / static_cast<float>(windowWidth);
  const float sy = static_cast<float>(e.device().screenHeight()) / static_cast<float>(windowHeight);
  return {(static_cast<float>(x) + 0.5f) * sx, (static_cast<float>(windowHeight - y) - 0.5f) * sy};
}

// What the mouse moved in one frame, handed to the desktop axes.
struct MouseMotion {
  float x = 0, y = 0, wheel = 0;
};

// Hands one window event to the game; false when it closes the window.
bool handle(const SDL_Event& e, engine::Engine& engine, Finger& finger, int w, int h,
            MouseMotion& motion) {
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      return e.window.event != SDL_WINDOWEVENT_CLOSE;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT)
        finger.down(toScreen(engine, e.button.x, e.button.y, w, h));
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.state & SDL_BUTTON_LMASK)
        finger.drag(toScreen(engine, e.motion.x, e.motion.y, w, h));
      // The right button held looks around, as a desktop mouse does.
      if (e.motion.state & SDL_BUTTON_RMASK) {
        motion.x += static_cast<float>(e.motion.xrel) * kMouseAxisPerPixel;
        motion.y -= static_cast<float>(e.motion.yrel) * kMouseAxisPerPixel;
      }
      return true;
    case SDL_MOUSEWHEEL:
      motion.wheel += static_cast<float>(e.wheel.y) * kScrollPerNotch;
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT)
        finger.up(toScreen(engine, e.button.x, e.button.y, w, h));
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) return true;
      if (const std::string_view name = gameKeyName(e.key.keysym.sym); !name.empty())
        engine::input().setKey(name, e.type == SDL_KEYDOWN);
      return true;
    default:
      return true;
  }
}

}  // namespace

int runWindow(const RunOptions& o, const GameSetup& setup) {
  // Whoever watches the timeline sees each line as it happens.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::string error;
  auto engine = startEngine({o.prefs, o.content, o.settings, o.seed}, setup, error);
  if (!engine) {
    fmt::print(stderr, "{}\n", error);
    return 2;
  }
  if (!engine::graphics().drawsPixels(error)) {
    fmt::print(stderr, "game run: drawing needs OpenGL, which is not available: {}\n", error);
    return 2;
  }
  const Language language = makeLanguage();
  Session session(*engine, language, SessionOptions{60, o.quiet});
  if (!session.ensureScene(error)) {
    fmt::print(stderr, "game run: {}\n", error);
    return 2;
  }
  GameWindow window;
  if (!window.open("Car Parking", o.width, o.height, error)) {
    fmt::print(stderr, "game run: {}\n", error);
    return 2;
  }
  session.say(fmt::format("window {} x {}", o.width, o.height));

  Finger finger(*engine);
  std::vector<engine::Color32> pixels;
  auto last = Clock::now();
  for (bool open = true; open && !session.quit();) {
    int w = 0, h = 0;
    window.size(w, h);
    MouseMotion motion;
    for (SDL_Event e; open && SDL_PollEvent(&e);) open = handle(e, *engine, finger, w, h, motion);
    if (!open) break;
    engine::input().setAxis("Mouse X", motion.x);
    engine::input().setAxis("Mouse Y", motion.y);
    engine::input().setAxis("Mouse ScrollWheel", motion.wheel);
    const auto now = Clock::now();
    const float dt = std::min(std::chrono::duration<float>(now - last).count(), kLongestFrame);
    last = now;
    if (!session.step(dt)) break;
    if (!engine::graphics().captureScreen(w, h, pixels, error, engine::EmptyScreen::Black) ||
        !window.show(pixels, w, h, error)) {
      fmt::print(stderr, "game run: {}\n", error);
      return 2;
    }
    if (const auto spent = Clock::now() - now; spent < kFramePeriod)
      SDL_Delay(static_cast<Uint32>(
          std::chrono::duration_cast<std::chrono::milliseconds>(kFramePeriod - spent).count()));
  }

  if (const int failed = engine->prefs().failures(); failed > 0) {
    fmt::print(stderr, "game run: {} preference change{} not stored; the last: pref {}\n", failed,
               failed == 1 ? " was" : "s were", engine->prefs().lastFailure());
    return kStatusNotStored;
  }
  session.say(fmt::format("closed after {} frames", session.framesRun()));
  return 0;
}

}  // namespace play
