/*
 * Turns one input state per frame into looking, weapon use, zoom and movement, in that order.
 * Health gates this: once hit points reach 0 the restarting flag stays set until restart is
 * called, and meanwhile looking and weapons stop, zoom is released and movement gets empty input.
 * Health changes made here pass through showHealth, and update catches direct writes to hitPoints.
 * Weapons are reached through the switcher, and walking uses the character controller when there
 * is one.
 */
#include "platform/packages/firstperson/fps_player.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"

namespace engine {

namespace {

// Keeps grounded contact between steps without visible sinking.
constexpr float kGroundStickSpeed = 1.0f;

// Maps the upper half of the turn to negative angles: 350 becomes -10. Left at 350, a slight tilt
// would be clamped to maxPitch by the first pitch input and the view would jump.
float signedDegrees(float degrees) {
  const float d = wrapDegrees(degrees);
  return d >= 180 ? d - 360 : d;
}

}  // namespace

void FpsPlayer::start() {
  // Takes over the view's initial tilt, so the first pitch input continues from it and does not
  // start at 0.
  if (const GameObject* v = view.get()) pitch_ = signedDegrees(v->transform().localEulerAngles().x);
  if (ValueDisplay* bar = healthBar.get()) {
    // The bar shows hit points as they are, so its range must hold them.
    const float top = std::max(hitPoints, maxHitPoints);
    if (bar->maxValue() < top) bar->setMaxValue(top);
    if (bar->minValue() > 0) bar->setMinValue(0);
  }
  showHealth();
}

void FpsPlayer::update() {
  // Checked before anything else, so a script that writes 0 stops looking and firing in this same
  // frame.
  if (hitPoints != shownHitPoints_) showHealth();  // a script may write hitPoints directly
  FirstPersonInputState in;
  // Without an enabled source the state keeps its defaults, which means no input; gravity still
  // acts.
  if (const FirstPersonInput* source = input()) in = source->readInput();
  if (!restarting_) {
    look(in);
    useWeapons(in);
  }
  zoom(!restarting_ && in.zoomHold);
  // Movement runs even while restarting, so a player who dies in the air still falls.
  move(restarting_ ? FirstPersonInputState{} : in, Engine::current().time().deltaTime());
  // Requests act on their rising edge only: a raised request may stay raised for long.
  wasNext_ = in.selectNextPress;
  wasPrev_ = in.selectPrevPress;
  wasReload_ = in.reloadPress;
}

void FpsPlayer::applyDamage(float amount) {
  // Written as a negated comparison so that NaN is rejected along with zero and negative amounts.
  if (restarting_ || !(amount > 0)) return;
  hitPoints = std::max(0.0f, hitPoints - amount);
  showHealth();
}

void FpsPlayer::restart() {
  // Must come before showHealth, which sets the flag again if the restored hit points are not
  // above 0.
  restarting_ = false;
  hitPoints = maxHitPoints;
  verticalSpeed_ = 0;
  showHealth();
}

// The interface is not a component, so the enabled flag is reached through a second cast. A
// disabled bridge counts as no input.
const FirstPersonInput* FpsPlayer::input() const {
  const auto* source = gameObject().getComponent<FirstPersonInput>();
  const auto* asComponent = dynamic_cast<const Component*>(source);
  return asComponent && asComponent->enabled() ? source : nullptr;
}

void FpsPlayer::look(const FirstPersonInputState& in) {
  if (in.lookX != 0)
    transform().rotateAround(Vec3(0, 1, 0), in.lookX * lookSensitivity, Space::World);
  if (GameObject* v = view.get(); v && in.lookY != 0) {
    // Positive look input means up, which is a negative pitch: from 0, an input of 5 at
    // sensitivity 2 gives -10.
    pitch_ = std::clamp(pitch_ - in.lookY * lookSensitivity, -maxPitch, maxPitch);
    Vec3 e = v->transform().localEulerAngles();
    e.x = pitch_;
    v->transform().setLocalEulerAngles(e);
  }
}

void FpsPlayer::move(const FirstPersonInputState& in, float dt) {
  if (dt <= 0) return;
  Vec3 forward = transform().forward();
  Vec3 right = transform().right();
  // Flattened so that a tilted object does not walk into the ground or climb into the air.
  forward.y = 0;
  right.y = 0;
  Vec3 wish = right * in.moveX + forward * in.moveY;
  // Button and stick add up to 2; the player never walks faster than walkSpeed.
  if (const float len = glm::length(wish); len > 1) wish /= len;
  const Vec3 walk = wish * walkSpeed * dt;

  auto* controller = gameObject().getComponent<CharacterController>();
  if (!controller) {
    if (!warnedNoController_) {
      Engine::current().log().warning(fmt::format(
          "{}: no CharacterController on the object; walking without collisions", describeSelf()));
      warnedNoController_ = true;
    }
    if (walk != Vec3(0)) transform().translate(walk, Space::World);
    return;
  }
  if (controller->isGrounded()) {
    // Resets the fall speed that gravity would otherwise pile up while standing. Only a downward
    // speed is touched, so a jump still reported as grounded on the next frame keeps rising.
    if (verticalSpeed_ < 0) verticalSpeed_ = -kGroundStickSpeed;
    if (in.jumpPress) verticalSpeed_ = jumpSpeed;
  }
  // Gravity applies on the ground as well: with a step of 0.02 s, the resting speed of -1 becomes
  // about -1.196, a downward push of about 0.024 m.
  verticalSpeed_ -= gravity * dt;
  controller->move(walk + Vec3(0, verticalSpeed_ * dt, 0));
}

void FpsPlayer::useWeapons(const FirstPersonInputState& in) {
  FpsWeaponSwitcher* switcher = weaponSwitcher.get();
  if (!switcher) return;
  // Selection comes before reload and fire, so both act on the weapon chosen in this frame.
  if (in.selectNextPress && !wasNext_) switcher->selectNext();
  if (in.selectPrevPress && !wasPrev_) switcher->selectPrevious();
  FpsWeapon* weapon = switcher->heldWeapon();
  if (!weapon) return;
  if (in.reloadPress && !wasReload_) weapon->reload();
  if (in.fireHold || in.firePress) {
    const GameObject* v = view.get();
    // A null aim lets the weapon fall back to its own view or forward direction.
    weapon->pullTrigger(v ? &v->transform() : nullptr);
  }
}

void FpsPlayer::zoom(bool held) {
  // Acts only on a change, so holding zoom does not save the zoomed value as the one to restore.
  // Without a camera zoomed_ stays unchanged, and the change is tried again next frame.
  if (held == zoomed_) return;
  GameObject* v = view.get();
  Camera* camera = v ? v->getComponent<Camera>() : nullptr;
  if (!camera) return;
  // The field of view before zooming comes back on release.
  if (held) {
    unzoomedFieldOfView_ = camera->fieldOfView;
    camera->fieldOfView = zoomFieldOfView;
  } else {
    camera->fieldOfView = unzoomedFieldOfView_;
  }
  zoomed_ = held;
}

void FpsPlayer::showHealth() {
  shownHitPoints_ = hitPoints;
  if (ValueDisplay* bar = healthBar.get()) bar->setValue(hitPoints);
  // Only sets the flag and never clears it: raising hitPoints after death does not revive the
  // player, restart does.
  if (hitPoints <= 0) restarting_ = true;
}

void FpsPlayer::describe(TypeBuilder<FpsPlayer>& t) {
  t.name("FpsPlayer")
      .field("walkSpeed", &FpsPlayer::walkSpeed)
      .field("lookSensitivity", &FpsPlayer::lookSensitivity)
      .field("maxPitch", &FpsPlayer::maxPitch)
      .field("gravity", &FpsPlayer::gravity)
      .field("jumpSpeed", &FpsPlayer::jumpSpeed)
      .field("zoomFieldOfView", &FpsPlayer::zoomFieldOfView)
      .field("hitPoints", &FpsPlayer::hitPoints)
      .field("maxHitPoints", &FpsPlayer::maxHitPoints)
      .field("healthBar", &FpsPlayer::healthBar)
      .field("view", &FpsPlayer::view)
      .field("weaponSwitcher", &FpsPlayer::weaponSwitcher)
      .state("restarting", &FpsPlayer::restarting_)
      .state("zoomed", &FpsPlayer::zoomed_)
      .method("applyDamage", &FpsPlayer::applyDamage)
      .method("restart", &FpsPlayer::restart);
}

}  // namespace engine
