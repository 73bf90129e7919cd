#pragma once
// The loading screen through which a level returns to the menu: "MainMenu" 3.5 s after it
// starts.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace frontend {

class loadingcontroler : public engine::Component {
 public:
  void start() override;
  void loadlevel();

  static void describe(engine::TypeBuilder<loadingcontroler>& t);
};

}  // namespace frontend
