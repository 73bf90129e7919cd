#pragma once
// The splash: a loading camera and a turning two-ring spinner, then "main_scene" 3.5 s after
// the first frame.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace frontend {

class splashloded : public engine::Component {
 public:
  bool loadingrot = true;
  engine::ObjectRef rotate1;
  engine::ObjectRef rotate2;
  engine::ObjectRef camer1;
  engine::ObjectRef loadinitems;

  void start() override;
  void update() override;
  void nextmovment();

  static void describe(engine::TypeBuilder<splashloded>& t);
};

}  // namespace frontend
