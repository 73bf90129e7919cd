/*
 * Lists a character's clips once in awake() and steps through that list by index. The arrow keys
 * in update() and the side buttons in onGUI() both end in SwitchAnim(), which moves the index and
 * cross-fades the character to the clip of that name. The names are a copy taken at start-up, so
 * clips added later are not offered.
 */
#include "sceneeffects/demo/DemoScene.h"

#include "platform/input/input.h"
#include "platform/render/animation.h"
#include "platform/ui/gui.h"

namespace sceneeffects {

using engine::Engine;

namespace {
engine::Animation* animationOf(const engine::ObjectRef& character) {
  engine::GameObject* o = character.get();
  return o ? o->getComponent<engine::Animation>() : nullptr;
}
}  // namespace

void DemoScene::awake() {
  _curAnimPlaying = 0;
  engine::Animation* set = animationOf(Character);
  if (!set) return;
  // Looping is set on each clip because nothing here restarts one that has ended.
  for (engine::AnimationClip& clip : set->clips) {
    clip.wrapMode = engine::WrapMode::Loop;
    _charAnimations.push_back(clip.name);
  }
  // A character without a clip of this name just skips the speed change.
  if (engine::AnimationClip* run = set->state("sm_run")) run->speed = 1.25f;
  if (engine::AnimationClip* walk = set->state("sm_walk")) walk->speed = 1.25f;
}

void DemoScene::update() {
  const engine::Input& in = engine::input();
  if (in.getKeyDown("left")) SwitchAnim(-1);
  if (in.getKeyDown("right")) SwitchAnim(1);
}

void DemoScene::onGUI() {
  const float c = static_cast<float>(Engine::current().device().screenWidth()) / 2;
  if (engine::gui::button({c - 130, 10, 30, 20}, "<")) SwitchAnim(-1);
  // Without clips the name button is blank.
  const std::size_t i = static_cast<std::size_t>(_curAnimPlaying);
  const std::string name = i < _charAnimations.size() ? _charAnimations[i] : std::string();
  // The result is ignored: this button only displays the name.
  engine::gui::button({c - 90, 10, 180, 20}, "  " + name + "  ");
  if (engine::gui::button({c + 100, 10, 30, 20}, ">")) SwitchAnim(1);
}

void DemoScene::SwitchAnim(int direction) {
  const int n = static_cast<int>(_charAnimations.size());
  // No clips: nothing to step to.
  if (n == 0) return;
  // With 4 clips, -1 from index 0 gives 3, and any other value from index 3 gives 0.
  if (direction == -1)
    _curAnimPlaying = _curAnimPlaying == 0 ? n - 1 : _curAnimPlaying - 1;
  else
    _curAnimPlaying = _curAnimPlaying == n - 1 ? 0 : _curAnimPlaying + 1;
  if (engine::Animation* set = animationOf(Character))
    set->crossFade(_charAnimations.at(static_cast<std::size_t>(_curAnimPlaying)));
}

void DemoScene::describe(engine::TypeBuilder<DemoScene>& t) {
  t.name("DemoScene")
      .field("Character", &DemoScene::Character)
      .state("_charAnimations", &DemoScene::_charAnimations)
      .state("_curAnimPlaying", &DemoScene::_curAnimPlaying)
      .method("SwitchAnim", &DemoScene::SwitchAnim);
}

}  // namespace sceneeffects
