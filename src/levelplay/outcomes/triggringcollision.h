/*
 * Declares a component whose regular work runs in the physics step, while its delayed work sits in
 * routines that each take a time in seconds.
 */
#pragma once
// Target completion on the trigger point: the win when no targets are left, stars, end dialogs.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace levelplay {

// Both types appear here only as the argument of Ref, so forward declarations are enough and their
// headers stay out of this one.
class gamecntroler;
class timeManager;

class triggringcollision : public engine::Component {
 public:
  engine::Ref<gamecntroler> gamecontroller;
  engine::Ref<timeManager> timemanage;
  engine::ObjectRef levelcompletdialog;
  engine::ObjectRef rateusdilogis;
  bool check = true;
  bool timescale = true;
  int star1 = 0, star2 = 0, star3 = 0, star4 = 0, star5 = 0;
  int star6 = 0, star7 = 0, star8 = 0, star9 = 0, star10 = 0;
  int levelindexs = 0;

  void start() override;
  void fixedUpdate() override;
  engine::Routine levelcomplete(float seconds);
  engine::Routine levelcompletdelly(float seconds);
  engine::Routine levelcompletdelly1(float seconds);
  engine::Routine levelcompletdelly3(float seconds);
  engine::Routine rateusdelly(float seconds);
  void rateusbtn();
  void ratbtnNO();

  static void describe(engine::TypeBuilder<triggringcollision>& t);

 private:
  // Returns a pointer rather than a value, so the caller can write the level's star counter as
  // well as read it.
  int* storedStar(int level);
  void showLevelComplete();
};

}  // namespace levelplay
