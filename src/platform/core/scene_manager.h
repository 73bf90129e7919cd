#pragma once
// The build list, scene loads by name or build index at the end of the frame, and templates.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/content_store.h"
#include "platform/core/fwd.h"
#include "platform/core/math.h"
#include "platform/core/ref_resolver.h"

namespace engine {

class SceneManager {
 public:
  SceneManager(Engine& engine, const std::string& contentDir);

  /// Reads content/scenes/build.json; false with a message when it is unusable.
  bool loadBuildList(std::string& error);
  /// Scene names by build index.
  const std::vector<std::string>& buildList() const { return build_; }

  /// Requests a load by name at the end of this frame; a later request in the frame wins.
  void load(const std::string& name);
  /// Requests a load by build index at the end of this frame.
  void load(int buildIndex);
  /// Loads at once (before the first frame); false with the errors when refused.
  bool loadNow(const std::string& name, int buildIndex, std::vector<LoadError>& errors);
  /// Applies the pending request, if any (end of frame).
  void applyPending();
  /// True while a load is requested for the end of this frame.
  bool hasPending() const { return pending_.has_value(); }

  /// Name of the current scene ("" before the first load).
  const std::string& current() const { return current_; }
  /// Build index the current scene was loaded under (-1 when loaded by a name not in the list).
  int currentBuildIndex() const { return currentIndex_; }
  /// Number of scene loads so far.
  int loadCount() const { return loads_; }

  /// Copies a template into the scene at a world pose (under `parent` when given).
  GameObject* instantiate(const TemplateRef& t, const Vec3& position, const Quat& rotation,
                          GameObject* parent = nullptr);
  /// Copies a template with the pose its file gives.
  GameObject* instantiate(const TemplateRef& t, GameObject* parent = nullptr);

  /// The content files behind scenes and templates.
  ContentStore& content() { return content_; }

 private:
  struct Request {
    std::string name;
    int index;
  };
  std::string describe(const Request& r) const;

  Engine& engine_;
  ContentStore content_;
  std::vector<std::string> build_;
  std::optional<Request> pending_;
  std::string current_;
  int currentIndex_ = -1;
  int loads_ = 0;
};

}  // namespace engine
