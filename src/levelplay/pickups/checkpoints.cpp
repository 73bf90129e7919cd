/*
 * Walks the player through a list of checkpoints by moving one index forward per hit, then
 * activates the parking objects once the index reaches the list's size.
 */
#include "levelplay/pickups/checkpoints.h"

#include "platform/physics/collider.h"
#include "shared/names.h"
#include "shared/scene_links.h"

namespace levelplay {

void checkpoints::start() {
  // Until this has run length is 0, so the guard in onTriggerEnter ignores each hit; an empty list
  // keeps it that way.
  length = static_cast<float>(checkpts.size());
}

void checkpoints::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(tags::kPlayer)) return;
  if (i >= length || i < 0) return;  // the chain is complete
  j = i + 1;
  // The last checkpoint has no successor, and i + 1 would index past the end. With 3 checkpoints,
  // the hit at i = 2 skips this, hides entry 2 and makes i 3, which equals length.
  if (i < length - 1) links::setActive(checkpts[i + 1], true);
  links::setActive(checkpts[i], false);
  i = j;
  if (i == length) {
    links::setActive(Parkingpts, true);
    links::setActive(trigerinpnt, true);
  }
}

void checkpoints::describe(engine::TypeBuilder<checkpoints>& t) {
  t.name("checkpoints")
      .field("checkpts", &checkpoints::checkpts)
      .field("Parkingpts", &checkpoints::Parkingpts)
      .field("trigerinpnt", &checkpoints::trigerinpnt)
      .field("i", &checkpoints::i)
      .state("j", &checkpoints::j)
      .state("length", &checkpoints::length);
}

}  // namespace levelplay
