#pragma once
// The phone itself: screen size and orientation, vibration, quitting.

#include <functional>
#include <string>

namespace engine {

enum class ScreenOrientation {
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  AutoRotation
};

class Device {
 public:
  using Recorder = std::function<void(const std::string& kind, const std::string& text)>;

  /// Screen width in pixels (landscape 1280 by default).
  int screenWidth() const { return width_; }
  /// Screen height in pixels (720 by default).
  int screenHeight() const { return height_; }
  /// Changes the screen size.
  void setScreenSize(int w, int h) {
    width_ = w;
    height_ = h;
  }
  /// The screen orientation.
  ScreenOrientation orientation() const { return orientation_; }
  /// Sets the orientation; only changes are recorded.
  void setOrientation(ScreenOrientation o);
  /// Vibrates the phone (recorded).
  void vibrate();
  /// Asks the application to quit at the end of the frame (recorded).
  void quit();
  /// True once quit was asked for.
  bool quitRequested() const { return quit_; }
  /// Receives recorded events.
  void setRecorder(Recorder r) { recorder_ = std::move(r); }
  /// Times vibrate() was called.
  int vibrations() const { return vibrations_; }

 private:
  int width_ = 1280;
  int height_ = 720;
  ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
  bool quit_ = false;
  int vibrations_ = 0;
  Recorder recorder_;
};

}  // namespace engine
