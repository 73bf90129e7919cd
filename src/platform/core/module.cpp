#include "platform/core/module.h"

#include <algorithm>

namespace engine {

void FrameHooks::add(FramePhase phase, ModuleOrder order, std::function<void()> fn) {
  // A module added from inside a hook (a lazily created service, say) must not move the list
  // being walked.
  if (running_ > 0)
    waiting_.push_back(Hook{phase, order, std::move(fn)});
  else
    insert(Hook{phase, order, std::move(fn)});
}

void FrameHooks::runList(const std::vector<Hook>& list) {
  struct Running {
    int& depth;
    explicit Running(int& d) : depth(d) { ++depth; }
    ~Running() { --depth; }
  };
  {
    Running guard(running_);
    for (const Hook& h : list) h.fn();
  }
  if (running_ > 0 || waiting_.empty()) return;
  std::vector<Hook> added;
  added.swap(waiting_);
  for (Hook& h : added) insert(std::move(h));
}

void FrameHooks::insert(Hook hook) {
  auto& list = lists_[static_cast<std::size_t>(hook.phase)];
  const auto at = std::upper_bound(list.begin(), list.end(), hook.order,
                                   [](ModuleOrder o, const Hook& h) { return o < h.order; });
  list.insert(at, std::move(hook));
}

}  // namespace engine
