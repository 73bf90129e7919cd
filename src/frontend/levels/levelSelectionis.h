#pragma once
// The level page: hides the unlocked levels' lock icons, and starts an unlocked level behind a
// loading spinner.

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/ui/button.h"

namespace frontend {

class levelSelectionis : public engine::Component {
 public:
  // Scene links.
  engine::ObjectRef rotate1;
  engine::ObjectRef rotate2;
  engine::ObjectRef loadinitems;
  engine::ObjectRef firstlvl8;
  engine::Ref<levelSelectionis> obj;
  engine::ObjectRef backbtnis;
  std::vector<engine::Ref<engine::Button>> levels;  // by level number; entry 0 is not a level
  std::vector<engine::ObjectRef> locksimg;          // level n's icon at n - 1

  // State.
  int lvlno = 0;
  bool loadingrot223 = true;

  void start() override;
  void update() override;

  void OpenLevel(int n);
  void backlevel();
  void nextmovment1();
  void lodingcntrl();

  static void describe(engine::TypeBuilder<levelSelectionis>& t);
};

}  // namespace frontend
