#pragma once
// The engine module that keeps the tweens and advances them in phase 7 by the scaled delta.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/world.h"
#include "platform/packages/tween/detail/tween_state.h"
#include "platform/packages/tween/request_reader.h"
#include "platform/packages/tween/tween.h"

namespace engine {

class TweenModule : public Module {
 public:
  /// A module for `engine`; installTween adds it.
  explicit TweenModule(Engine& engine);

  /// Takes a request for `op` on `obj`; a tween requested in a frame starts counting in the next.
  TweenStatus request(GameObject& obj, TweenOp op, const TweenArgs& args);
  /// Ends every tween of the object where it stands, without calling back.
  void stop(const GameObject& obj);
  /// Tweens waiting for their delay or running.
  std::size_t size() const { return tweens_.size() - doneCount_; }
  /// Tweens of one object waiting or running.
  [[nodiscard]] std::size_t countOf(const GameObject& obj) const;

  /// Starts the tweens whose delay is over, moves the running ones by `dt`, calls back.
  void advanceTweens(float dt);
  /// Advances in phase 7 by the scaled delta.
  void joinFrame(FrameHooks& frame) override;

 private:
  using Tween = TweenState;
  using Phase = TweenPhase;
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  bool isDuplicate(ObjectId obj, const TweenRequest& req) const;
  std::string_view intern(std::string_view name);
  bool begin(std::size_t i, GameObject& obj);
  void endPass(std::size_t i, GameObject& obj);
  void finish(std::size_t i);
  void callBack(std::string_view method, ObjectId target);
  void compact();

  Engine& engine_;
  std::vector<Tween> tweens_;           // in request order
  std::vector<TweenRequest> requests_;  // the requests, index for index
  std::size_t doneCount_ = 0;
  bool advancing_ = false;
  std::unordered_map<ObjectId, std::uint32_t> live_;  // tweens per object, to skip scans
  // Node-based, so the views that tweens keep stay valid as names are added.
  std::unordered_set<std::string, NameHash, std::equal_to<>> names_;
  std::unordered_set<std::string, NameHash, std::equal_to<>> reportedEases_;
};

}  // namespace engine
