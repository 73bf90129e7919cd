/*
 * Maps key and axis names to small indices and answers queries about them for the current frame.
 * The setters only leave requests; sampleInput, hooked into the input phase of the frame, makes
 * them current and then eases the two key-driven axes. An axis value set by a script wins over the
 * keys as long as it is not zero. Queries between two samples therefore see one consistent state.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The position in this table is the key id. "back" must stay first, since keyId returns 0 for
// "escape", and entries must be lower case for sameIgnoringCase to match them.
constexpr std::string_view kNamedKeys[] = {
    "back",      "space",      "return",      "tab",          "backspace",
    "leftshift", "rightshift", "leftcontrol", "rightcontrol", "leftalt",
    "rightalt",  "up",         "down",        "left",         "right",
};
constexpr int kNamed = static_cast<int>(std::size(kNamedKeys));
constexpr int kLetters = kNamed;      // 26 letters follow the named keys
constexpr int kDigits = kNamed + 26;  // then 10 digits
// With 15 names, letters take ids 15 to 40 and digits 41 to 50, 51 in all.
constexpr int kKeyCount = kNamed + 36;

constexpr int namedKey(std::string_view name) {
  for (int i = 0; i < kNamed; ++i)
    if (kNamedKeys[i] == name) return i;
  return -1;
}
// A name missing from the table would give -1 here, which keyAxis would cast to a huge index.
constexpr int kUp = namedKey("up"), kDown = namedKey("down"), kLeft = namedKey("left"),
              kRight = namedKey("right");

// Lowers only the first argument, and only ASCII letters, so the second must already be lower
// case.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

// How fast key-driven axes move toward their target and fall back, in units per second.
constexpr float kSensitivity = 3.0f;
constexpr float kGravity = 3.0f;

}  // namespace

Input::Input() {
  keys_.resize(kKeyCount);
}

// One-character names never reach the table: "C" and "c" both give 15 + 2 = 17, "7" gives 41 + 7 =
// 48, and "-" gives -1.
int Input::keyId(std::string_view name) {
  if (name.size() == 1) {
    const char c = name[0];
    if (c >= 'a' && c <= 'z') return kLetters + (c - 'a');
    if (c >= 'A' && c <= 'Z') return kLetters + (c - 'A');
    if (c >= '0' && c <= '9') return kDigits + (c - '0');
    return -1;
  }
  if (sameIgnoringCase(name, "escape")) return 0;  // the phone's back key
  for (int i = 0; i < kNamed; ++i)
    if (sameIgnoringCase(name, kNamedKeys[i])) return i;
  return -1;
}

// Unlike key names, axis names must match in case.
int Input::axisId(std::string_view name) {
  if (name == "Horizontal") return kHorizontal;
  if (name == "Vertical") return kVertical;
  if (name == "Mouse X") return kMouseX;
  if (name == "Mouse Y") return kMouseY;
  if (name == "Mouse ScrollWheel" || name == "Mouse Scroll Wheel") return kScroll;
  return -1;
}

bool Input::isKeyName(std::string_view name) {
  return keyId(name) >= 0;
}

bool Input::isAxisName(std::string_view name) {
  return axisId(name) >= 0;
}

bool Input::getKey(std::string_view name) const {
  const int id = keyId(name);
  return id >= 0 && keys_.held(static_cast<std::size_t>(id));
}

bool Input::getKeyDown(std::string_view name) const {
  const int id = keyId(name);
  return id >= 0 && keys_.down(static_cast<std::size_t>(id));
}

bool Input::getKeyUp(std::string_view name) const {
  const int id = keyId(name);
  return id >= 0 && keys_.up(static_cast<std::size_t>(id));
}

bool Input::setKey(std::string_view name, bool held) {
  const int id = keyId(name);
  if (id < 0) return false;
  keys_.set(static_cast<std::size_t>(id), held);
  return true;
}

// NaN and infinities are refused with the same false as an unknown name. The value is not clamped,
// and it stays in force until it is set again.
bool Input::setAxis(std::string_view name, float value) {
  const int id = axisId(name);
  if (id < 0 || !std::isfinite(value)) return false;
  pendingAxes_[id] = value;
  return true;
}

// Opposite keys cancel out: "d" with "left" gives 1 - 1 = 0. Axes without keys give 0.
float Input::keyAxis(int axis) const {
  auto held = [this](char letter, int named) {
    return keys_.held(static_cast<std::size_t>(kLetters + (letter - 'a'))) ||
           keys_.held(static_cast<std::size_t>(named));
  };
  if (axis == kHorizontal)
    return (held('d', kRight) ? 1.0f : 0.0f) - (held('a', kLeft) ? 1.0f : 0.0f);
  if (axis == kVertical) return (held('w', kUp) ? 1.0f : 0.0f) - (held('s', kDown) ? 1.0f : 0.0f);
  return 0;
}

float Input::getAxisRaw(std::string_view name) const {
  const int id = axisId(name);
  if (id < 0) return 0;
  if (scripted_[id] != 0) return scripted_[id];
  return keyAxis(id);
}

// A scripted value is returned as it is, without easing. smoothed_ is written only for Horizontal
// and Vertical, so the mouse axes read 0 unless scripted.
float Input::getAxis(std::string_view name) const {
  const int id = axisId(name);
  if (id < 0) return 0;
  if (scripted_[id] != 0) return scripted_[id];
  return smoothed_[id];
}

void Input::setCursorVisible(bool visible) {
  if (visible == cursorVisible_) return;
  cursorVisible_ = visible;
  Engine::current().timeline().record("cursor", visible ? "shown" : "hidden");
}

void Input::sampleInput() {
  // Must come before the easing below, because keyAxis reads the held keys of this sample.
  keys_.sample();
  scripted_ = pendingAxes_;
  // Key-driven axes ease toward their target, fall back to 0, and snap through 0 on reversal.
  const float dt = Engine::current().time().unscaledDeltaTime();
  for (int a : {kHorizontal, kVertical}) {
    const float target = keyAxis(a);
    float& v = smoothed_[a];
    if (target == 0) {
      // The clamp stops the fall exactly at 0: with dt 0.1, 0.2 would become -0.1 and is held at
      // 0.
      v = v > 0 ? std::max(0.0f, v - kGravity * dt) : std::min(0.0f, v + kGravity * dt);
    } else {
      // On reversal the old value is dropped first: at 0.6 with dt 0.1, a switch to the left gives
      // -0.3 in the same frame.
      if (target * v < 0) v = 0;
      v = target > 0 ? std::min(target, v + kSensitivity * dt)
                     : std::max(target, v - kSensitivity * dt);
    }
  }
}

void Input::joinFrame(FrameHooks& frame) {
  frame.add(FramePhase::Input, ModuleOrder::Input, [this] { sampleInput(); });
}

Input& input() {
  Engine& e = Engine::current();
  if (Input* in = e.module<Input>()) return *in;
  return e.addModule(std::make_unique<Input>());
}

}  // namespace engine
