/*
 * Lets one of six cloud styles be shown at a time and applies the density and darkness sliders to
 * it. The labels and the base rate are shared by all styles: a click in onGUI enables the clicked
 * style's renderer and rewrites the six labels, and every other style sees its own digit in its
 * label at its next update and hides itself. start stores the base rate that update multiplies, so
 * it has to run first.
 */
#include "sceneeffects/sky/visibility.h"

#include <array>

#include <fmt/format.h>

#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/gui.h"
#include "sceneeffects/sky/transparency.h"

namespace sceneeffects {

namespace gui = engine::gui;

namespace {

// Indexed by style number, so kDigits[3] is "3"; slot 0 only pads the table.
constexpr std::array<const char*, 7> kDigits = {"", "1", "2", "3", "4", "5", "6"};

// A style object is expected to carry the component; without it the call fails and is logged.
template <class T>
T& expected(const engine::Component& self, const char* what) {
  if (T* found = self.gameObject().getComponent<T>()) return *found;
  throw engine::NullReference(fmt::format("{}: its object has no {}", self.describeSelf(), what));
}

}  // namespace

// The length test comes first and makes name[5] valid. "cloud4" gives '4' - '0' = 4, while
// "cloud7" and "cloud12" give 0.
int visibility::styleNumber() const {
  const std::string& name = gameObject().name();
  if (name.size() != 6 || name.compare(0, 5, "cloud") != 0) return 0;
  const char digit = name[5];
  return digit >= '1' && digit <= '6' ? digit - '0' : 0;
}

// n must be 1 to 6 and is not checked here: slot 0 holds a null member pointer, so callers rule
// out style 0 first.
std::string& visibility::act(int n) {
  static constexpr std::array<std::string ClassFields::*, 7> kActs = {nullptr,
                                                                      &ClassFields::act1,
                                                                      &ClassFields::act2,
                                                                      &ClassFields::act3,
                                                                      &ClassFields::act4,
                                                                      &ClassFields::act5,
                                                                      &ClassFields::act6};
  return shared().*kActs[n];
}

engine::ParticleSystem& visibility::emitter() const {
  return expected<engine::ParticleSystem>(*this, "ParticleSystem");
}

engine::Renderer& visibility::renderer() const {
  return expected<engine::Renderer>(*this, "Renderer");
}

void visibility::start() {
  // Every style writes the one base rate: the one that starts last sets it for all six.
  shared().rate = emitter().emissionRate;
}

void visibility::onGUI() {
  const int n = styleNumber();
  if (n == 0) return;
  if (!gui::button({30.0f * n, 30, 20, 20}, act(n))) return;
  renderer().setEnabled(true);
  // The labels are the only record of the selection. After a click on style 3, act3 is "x" and the
  // others hold their digits, which is what update compares against.
  for (int k = 1; k <= 6; ++k) act(k) = k == n ? "x" : kDigits[k];
}

void visibility::update() {
  const transparency::ClassFields& sliders = transparency::shared();
  // 1. Density: new particles only; the old ones live out their lives.
  if (sliders.density != tr) {
    tr = sliders.density;
    // Scaled from the stored base rate, not from the emitter's current one, so changes do not pile
    // up: with a base of 20, density 0.5 gives 10 and a return to 1 gives 20 again.
    emitter().emissionRate = shared().rate * tr;
    engine::debugLog(fmt::format("{}", tr));
  }
  // 2. Darkness, on this renderer's own material.
  if (sliders.darkness != drk) {
    drk = sliders.darkness;
    engine::Material& m = *renderer().material();
    const engine::Color before = m.getColor("_TintColor");
    // Darkness 0.25 gives a tint of 0.75 in each colour channel; the alpha is carried over
    // unchanged.
    m.setColor("_TintColor", engine::Color(1 - drk, 1 - drk, 1 - drk, before.w));
    engine::debugLog(fmt::format("{}", tr));
  }
  // 3. Hidden while another style is selected.
  const int n = styleNumber();
  // The test for 0 must stay in front, because act(0) has no label to return.
  if (n != 0 && renderer().enabled() && act(n) == kDigits[n]) renderer().setEnabled(false);
}

void visibility::describe(engine::TypeBuilder<visibility>& t) {
  t.name("visibility")
      .field("tr", &visibility::tr)
      .field("drk", &visibility::drk)
      .classField("act1", &ClassFields::act1)
      .classField("act2", &ClassFields::act2)
      .classField("act3", &ClassFields::act3)
      .classField("act4", &ClassFields::act4)
      .classField("act5", &ClassFields::act5)
      .classField("act6", &ClassFields::act6)
      .classField("rate", &ClassFields::rate);
}

}  // namespace sceneeffects
