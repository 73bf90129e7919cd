/*
 * Holds the phone's state in memory and reports orientation changes, vibrations and quit requests
 * to an optional recorder; no system call is made here, so quitting only sets a flag.
 */
#include "platform/services/device.h"

namespace engine {

namespace {
const char* orientationName(ScreenOrientation o) {
  switch (o) {
    case ScreenOrientation::Portrait:
      return "portrait";
    case ScreenOrientation::PortraitUpsideDown:
      return "portrait upside down";
    case ScreenOrientation::LandscapeLeft:
      return "landscape left";
    case ScreenOrientation::LandscapeRight:
      return "landscape right";
    case ScreenOrientation::AutoRotation:
      return "auto rotation";
  }
  return "?";
}
}  // namespace

void Device::setOrientation(ScreenOrientation o) {
  if (o == orientation_) return;
  // Stored before the report, so a recorder that reads orientation() sees the new value.
  orientation_ = o;
  if (recorder_) recorder_("screen", orientationName(o));
}

void Device::vibrate() {
  ++vibrations_;
  if (recorder_) recorder_("vibrate", "");
}

void Device::quit() {
  quit_ = true;
  if (recorder_) recorder_("quit", "");
}

}  // namespace engine
