#pragma once
// A template showcase: shows one copy of a template at a time, switched with the Up and Down
// arrow keys, with an optional caption naming it.

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

namespace sceneeffects {

class PrefabChange : public engine::Component {
 public:
  std::vector<engine::TemplateRef> mPrefabs;
  engine::Ref<engine::Text> mText;
  int mIndex = 0;
  engine::ObjectRef mRefPos;
  engine::ObjectRef mActual;

  void start() override;
  void update() override;
  /// Replaces the copy on show by one of the template at `mIndex`.
  virtual void Load();
  static void describe(engine::TypeBuilder<PrefabChange>& t);
};

}  // namespace sceneeffects
