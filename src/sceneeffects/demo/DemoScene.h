#pragma once
// An animation viewer: plays the clips of a character one after the other, stepped with the
// arrow keys or three on-screen buttons.

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/ref.h"

namespace sceneeffects {

class DemoScene : public engine::Component {
 public:
  engine::ObjectRef Character;
  std::vector<std::string> _charAnimations;
  int _curAnimPlaying = 0;

  void awake() override;
  void update() override;
  void onGUI() override;
  /// -1 steps back to the previous clip, any other value forward to the next, wrapping round.
  void SwitchAnim(int direction);
  static void describe(engine::TypeBuilder<DemoScene>& t);
};

}  // namespace sceneeffects
