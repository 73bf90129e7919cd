#pragma once
// One of the six particle cloud styles, "cloud1" to "cloud6": its selection button, hiding while
// another style is selected, and the density and darkness of the sliders applied to its emitter
// and its material.

#include <string>

#include "platform/core/engine.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace sceneeffects {

class visibility : public engine::Component {
 public:
  /// One copy for the whole process: each style's button label and the base emission rate.
  struct ClassFields {
    std::string act1 = "1";
    std::string act2 = "2";
    std::string act3 = "3";
    std::string act4 = "4";
    std::string act5 = "x";
    std::string act6 = "6";
    float rate = 0;
  };
  /// The class-wide fields.
  static ClassFields& shared() { return engine::classFieldsOf<ClassFields>(); }

  float tr = 1;
  float drk = 0;

  void start() override;
  void onGUI() override;
  void update() override;
  static void describe(engine::TypeBuilder<visibility>& t);

 private:
  // N of an object named "cloudN" (1 to 6); 0 for any other name.
  int styleNumber() const;
  // The button label of style N (1 to 6).
  static std::string& act(int n);
  engine::ParticleSystem& emitter() const;
  engine::Renderer& renderer() const;
};

}  // namespace sceneeffects
