#pragma once
// A page of eight buttons: each puts the object named "SUV" at its level's place and loads the
// showroom.

#include <optional>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace frontend {

class lvl : public engine::Component {
 public:
  void lvl1();
  void lvl2();
  void lvl3();
  void lvl4();
  void lvl5();
  void lvl6();
  void lvl7();
  void lvl8();

  static void describe(engine::TypeBuilder<lvl>& t);

 private:
  /// Moves "SUV" (and turns it when `rotation` is given), then loads build index 1.
  void placeSuvAndLoad(const engine::Vec3& position,
                       std::optional<engine::Vec3> rotation = std::nullopt);
};

}  // namespace frontend
