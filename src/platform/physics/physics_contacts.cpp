// Contact events: which collider pairs touch after a step, compared with the step before,
// delivered in a fixed order to the components of both sides.

#include <algorithm>

#include "platform/physics/character_controller.h"
#include "platform/physics/detail/bullet_convert.h"
#include "platform/physics/detail/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {
// A body's second user index is 1 while its shape is a compound of several colliders.
bool isCompound(const btCollisionObject* o) {
  return o->getUserIndex2() == 1;
}

constexpr std::uint32_t kCallbackOf[] = {kOnCollisionEnter, kOnCollisionExit, kOnTriggerEnter,
                                         kOnTriggerStay, kOnTriggerExit};
}  // namespace

ColliderProxy* PhysicsWorld::colliderOf(const btCollisionObject* obj, int childIndex) const {
  if (obj->getUserIndex() == kColliderProxy)
    return static_cast<ColliderProxy*>(obj->getUserPointer());
  if (obj->getUserIndex() != kBodyProxy) return nullptr;
  const auto* b = static_cast<const BodyProxy*>(obj->getUserPointer());
  if (isCompound(obj))
    return childIndex >= 0 && childIndex < static_cast<int>(b->members.size())
               ? b->members[childIndex]
               : nullptr;
  return b->members.empty() ? nullptr : b->members.front();
}

PhysicsWorld::Side PhysicsWorld::sideOf(const ColliderProxy& p, bool withVelocity) const {
  const World& w = engine_.world();
  Side s;
  s.collider = p.id;
  s.object = p.object;
  if (const GameObject* o = w.get(p.object)) s.objectListens = o->contactCallbacks();
  if (p.body) {
    s.body = p.body->id;
    s.bodyObject = p.body->object;
    if (const GameObject* o = w.get(p.body->object)) s.bodyListens = o->contactCallbacks();
  }
  if (!withVelocity) return s;
  if (p.character) {
    if (auto* cc = static_cast<CharacterController*>(w.get(p.id))) s.velocity = cc->velocity_;
  } else if (p.body) {
    // Dynamic bodies: the velocity they came in with, not the one the solver left them.
    s.velocity =
        p.body->kinematic ? toVec3(p.body->body->getLinearVelocity()) : p.body->preStepVelocity;
  }
  return s;
}

void PhysicsWorld::addTouch(ColliderProxy* a, ColliderProxy* b, const btPersistentManifold* m) {
  if (a == b) return;
  const bool trigger = a->trigger || b->trigger;
  // Events need a body on one side; collisions need a dynamic one.
  if (trigger ? !(a->hasBody() || b->hasBody()) : !(a->dynamic() || b->dynamic())) return;
  if (a->serial > b->serial) std::swap(a, b);
  touches_.push_back({(std::uint64_t(a->serial) << 32) | b->serial, a, b, m});
}

void PhysicsWorld::readManifold(const btPersistentManifold& m) {
  const int count = m.getNumContacts();
  const btCollisionObject* o0 = m.getBody0();
  const btCollisionObject* o1 = m.getBody1();
  if (!isCompound(o0) && !isCompound(o1)) {
    ColliderProxy* a = colliderOf(o0, -1);
    ColliderProxy* b = colliderOf(o1, -1);
    if (!a || !b) return;
    if (a->trigger || b->trigger) {
      // A trigger needs overlap, not just nearness.
      bool overlap = false;
      for (int j = 0; j < count && !overlap; ++j) overlap = m.getContactPoint(j).getDistance() <= 0;
      if (!overlap) return;
    }
    addTouch(a, b, &m);
    return;
  }
  // A compound: each point names the member it touches.
  for (int j = 0; j < count; ++j) {
    const btManifoldPoint& pt = m.getContactPoint(j);
    ColliderProxy* a = colliderOf(o0, pt.m_index0);
    ColliderProxy* b = colliderOf(o1, pt.m_index1);
    if (!a || !b) continue;
    if ((a->trigger || b->trigger) && pt.getDistance() > 0) continue;
    addTouch(a, b, &m);
  }
}

void PhysicsWorld::gatherContacts() {
  touches_.clear();
  points_.clear();
  for (int list : {kCollisionEnter, kCollisionExit, kTriggerEnter, kTriggerExit})
    events_[list].clear();
  nextMemo_.clear();
  int n = dispatcher_->getNumManifolds();
  const bool memoUsable = memoEpoch_ == structureEpoch_;
  // While every manifold so far gives what it gave before, this step's touches and memo are
  // the last ones; they are copied out only when one does not.
  bool allReused = memoUsable && static_cast<std::size_t>(n) == memo_.size();
  if (allReused && !anyStirred_ && sameManifolds()) n = 0;  // all of them rested
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const bool rested = memoUsable && restedSince(i, *m);
    if (rested && allReused) continue;
    if (allReused) {
      allReused = false;
      touches_.assign(lastTouches_.begin(), lastTouches_.begin() + memo_[i].first);
      nextMemo_.assign(memo_.begin(), memo_.begin() + i);
    }
    const auto first = static_cast<std::uint32_t>(touches_.size());
    if (rested) {
      // Bullet did not test this pair: it gives what it gave in the step before.
      const Memo& old = memo_[i];
      touches_.insert(touches_.end(), lastTouches_.begin() + old.first,
                      lastTouches_.begin() + old.first + old.count);
    } else if (m->getNumContacts() > 0) {
      readManifold(*m);
      // Bullet keeps old points of a manifold that the narrow phase no longer confirms, and
      // a trigger's overlaps are deep: start its points afresh whenever the pair will be
      // tested again (a pair of sleeping objects is not, and keeps what it has).
      const btCollisionObject* o0 = m->getBody0();
      const btCollisionObject* o1 = m->getBody1();
      if ((!o0->hasContactResponse() || !o1->hasContactResponse()) &&
          (o0->isActive() || o1->isActive()))
        m->clearManifold();
    }
    nextMemo_.push_back({m, m->getBody0(), m->getBody1(), first,
                         static_cast<std::uint32_t>(touches_.size()) - first});
  }
  if (!allReused) memo_.swap(nextMemo_);
  memoEpoch_ = structureEpoch_;

  if (allReused || sameTouchesAsBefore()) {
    // Nothing entered or left: every touching trigger pair stays, as in the step before,
    // unless colliders were relinked since and the sides must be read again.
    if (mergedEpoch_ != structureEpoch_) rebuildStays();
  } else {
    merge();
  }
  mergedEpoch_ = structureEpoch_;
  if (!allReused) lastTouches_.swap(touches_);
  const std::uint64_t changes = engine_.world().componentChanges();
  if (listenersVersion_ != changes) {
    for (auto& list : events_) refreshListeners(list);
    listenersVersion_ = changes;
  }
}

bool PhysicsWorld::restedSince(int index, const btPersistentManifold& m) const {
  // The same manifold of the same pair, between two objects asleep or static before and
  // after the step: the narrow phase skips such pairs, so nothing in it changed.
  if (static_cast<std::size_t>(index) >= memo_.size()) return false;
  const Memo& old = memo_[index];
  if (old.manifold != &m || old.body0 != m.getBody0() || old.body1 != m.getBody1()) return false;
  return !anyStirred_ || (restedThroughStep(*m.getBody0()) && restedThroughStep(*m.getBody1()));
}

bool PhysicsWorld::sameManifolds() const {
  // With nothing awake around the step, the narrow phase made and freed no manifold (and
  // whatever else would, bumps the structure epoch): one in the same place is the same pair's.
  btPersistentManifold* const* now = dispatcher_->getInternalManifoldPointer();
  for (std::size_t i = 0; i < memo_.size(); ++i)
    if (now[i] != memo_[i].manifold) return false;
  return true;
}

bool PhysicsWorld::sameTouchesAsBefore() const {
  // Bullet keeps its manifolds in a stable order, so the same pairs touching as in the step
  // before come out in the same order; the known pairs are then exactly these.
  if (touches_.size() != lastTouches_.size()) return false;
  for (std::size_t i = 0; i < touches_.size(); ++i)
    if (touches_[i].key != lastTouches_[i].key) return false;
  if (mergedEpoch_ == structureEpoch_) return true;
  // A pair that changed kind begins again.
  for (const Known& k : known_)
    if ((k.a->trigger || k.b->trigger) != k.trigger) return false;
  return true;
}

void PhysicsWorld::rebuildStays() {
  events_[kTriggerStay].clear();
  for (const Known& k : known_)
    if (k.trigger) events_[kTriggerStay].push_back({sideOf(*k.a, false), sideOf(*k.b, false)});
}

void PhysicsWorld::merge() {
  events_[kTriggerStay].clear();
  sorted_.assign(touches_.begin(), touches_.end());
  std::sort(sorted_.begin(), sorted_.end(),
            [](const Touch& x, const Touch& y) { return x.key < y.key; });
  sorted_.erase(std::unique(sorted_.begin(), sorted_.end(),
                            [](const Touch& x, const Touch& y) { return x.key == y.key; }),
                sorted_.end());

  // With the pairs of the step before: new ones enter, old ones exit, kept triggers stay.
  nextKnown_.clear();
  std::size_t i = 0, j = 0;
  while (i < sorted_.size() || j < known_.size()) {
    if (j == known_.size() || (i < sorted_.size() && sorted_[i].key < known_[j].key)) {
      const Touch& t = sorted_[i++];
      const bool trigger = t.a->trigger || t.b->trigger;
      begin(t, trigger);
      nextKnown_.push_back({t.key, t.a, t.b, trigger});
    } else if (i == sorted_.size() || known_[j].key < sorted_[i].key) {
      const Known& k = known_[j++];
      events_[k.trigger ? kTriggerExit : kCollisionExit].push_back(
          {sideOf(*k.a, false), sideOf(*k.b, false)});
    } else {
      const Touch& t = sorted_[i++];
      const Known& k = known_[j++];
      const bool trigger = t.a->trigger || t.b->trigger;
      if (trigger != k.trigger)
        begin(t, trigger);  // the pair changed kind: the old one ends silently
      else if (trigger)
        events_[kTriggerStay].push_back({sideOf(*t.a, false), sideOf(*t.b, false)});
      nextKnown_.push_back({t.key, t.a, t.b, trigger});
    }
  }
  known_.swap(nextKnown_);
}

void PhysicsWorld::refreshListeners(std::vector<Event>& list) const {
  const World& w = engine_.world();
  const auto listens = [&w](ObjectId id) {
    const GameObject* o = w.get(id);
    return o ? o->contactCallbacks() : 0u;
  };
  for (Event& e : list)
    for (Side* side : {&e.a, &e.b}) {
      side->objectListens = listens(side->object);
      side->bodyListens = listens(side->bodyObject);
    }
}

void PhysicsWorld::begin(const Touch& t, bool trigger) {
  Event e{sideOf(*t.a, !trigger), sideOf(*t.b, !trigger)};
  if (trigger) {
    events_[kTriggerEnter].push_back(e);
    events_[kTriggerStay].push_back(e);
  } else {
    collectPoints(t, e);
    events_[kCollisionEnter].push_back(e);
  }
}

void PhysicsWorld::collectPoints(const Touch& t, Event& e) {
  e.firstPoint = static_cast<std::uint32_t>(points_.size());
  const btPersistentManifold* m = t.manifold;
  const bool compound = isCompound(m->getBody0()) || isCompound(m->getBody1());
  for (int j = 0; j < m->getNumContacts(); ++j) {
    const btManifoldPoint& pt = m->getContactPoint(j);
    const ColliderProxy* p0 =
        compound ? colliderOf(m->getBody0(), pt.m_index0) : colliderOf(m->getBody0(), -1);
    const ColliderProxy* p1 =
        compound ? colliderOf(m->getBody1(), pt.m_index1) : colliderOf(m->getBody1(), -1);
    // Bullet's normal points from body 1 toward body 0.
    if (p0 == t.a && p1 == t.b)
      points_.push_back({pt.getPositionWorldOnA(), pt.getPositionWorldOnB(), pt.m_normalWorldOnB,
                         pt.getDistance()});
    else if (p0 == t.b && p1 == t.a)
      points_.push_back({pt.getPositionWorldOnB(), pt.getPositionWorldOnA(), -pt.m_normalWorldOnB,
                         pt.getDistance()});
  }
  e.pointCount = static_cast<std::uint32_t>(points_.size()) - e.firstPoint;
}

void PhysicsWorld::deliverContacts() {
  for (int list = kCollisionEnter; list <= kTriggerExit; ++list) {
    // By index: a callback may not add events, but it may destroy what they name.
    const std::uint32_t callback = kCallbackOf[list];
    for (std::size_t i = 0; i < events_[list].size(); ++i) {
      const Event& queued = events_[list][i];
      // Nobody on either side listens, and no component came or went since that was read.
      const std::uint32_t listens = queued.a.objectListens | queued.a.bodyListens |
                                    queued.b.objectListens | queued.b.bodyListens;
      if (!(listens & callback) && engine_.world().componentChanges() == listenersVersion_)
        continue;
      const Event e = queued;
      deliver(EventList(list), e, e.a, e.b, false);
      deliver(EventList(list), e, e.b, e.a, true);
    }
  }
}

void PhysicsWorld::deliver(EventList list, const Event& e, const Side& self, const Side& other,
                           bool flipped) {
  World& w = engine_.world();
  // A collider's own object hears first, then the body it belongs to.
  const ObjectId receivers[2] = {self.object,
                                 self.bodyObject == self.object ? ObjectId{} : self.bodyObject};
  const std::uint32_t listens[2] = {self.objectListens, self.bodyListens};
  // The sides' listeners hold while no component came or went since they were read.
  const bool fresh = w.componentChanges() == listenersVersion_;
  const std::uint32_t callback = kCallbackOf[list];
  for (int k = 0; k < 2; ++k) {
    const ObjectId rid = receivers[k];
    // Where no component overrides the callback, delivering would call only empty defaults.
    if (rid.isNull() || (fresh && !(listens[k] & callback))) continue;
    GameObject* r = w.get(rid);
    if (!r || !(r->contactCallbacks() & callback)) continue;
    // An object deactivated or destroyed earlier in this delivery drops the events still to
    // come; a collider merely disabled by a callback (a target breaking) still lets the other
    // side hear the contact that already happened.
    auto* selfC = static_cast<Collider*>(w.get(self.collider));
    auto* otherC = static_cast<Collider*>(w.get(other.collider));
    if (!selfC || !otherC || !selfC->gameObject().activeInHierarchy() ||
        !otherC->gameObject().activeInHierarchy())
      return;
    if (!r->activeInHierarchy()) continue;
    switch (list) {
      case kTriggerEnter:
        w.dispatch(*r, [&](Component& c) { c.onTriggerEnter(*otherC); });
        break;
      case kTriggerStay:
        w.dispatch(*r, [&](Component& c) { c.onTriggerStay(*otherC); });
        break;
      case kTriggerExit:
        w.dispatch(*r, [&](Component& c) { c.onTriggerExit(*otherC); });
        break;
      case kCollisionEnter:
      case kCollisionExit: {
        scratch_.collider = otherC;
        scratch_.gameObject = &otherC->gameObject();
        scratch_.rigidbody =
            other.body.isNull() ? nullptr : static_cast<Rigidbody*>(w.get(other.body));
        scratch_.relativeVelocity = other.velocity - self.velocity;
        scratch_.contacts.clear();
        for (std::uint32_t k = 0; k < e.pointCount; ++k) {
          const RawPoint& p = points_[e.firstPoint + k];
          ContactPoint cp;
          cp.point = toVec3((p.onA + p.onB) * 0.5f);
          cp.normal = toVec3(flipped ? -p.normalOnB : p.normalOnB);
          cp.separation = p.distance;
          cp.thisCollider = selfC;
          cp.otherCollider = otherC;
          scratch_.contacts.push_back(cp);
        }
        if (list == kCollisionEnter)
          w.dispatch(*r, [&](Component& c) { c.onCollisionEnter(scratch_); });
        else
          w.dispatch(*r, [&](Component& c) { c.onCollisionExit(scratch_); });
        break;
      }
      default:
        break;
    }
  }
}

void PhysicsWorld::forgetPairs(std::uint32_t serial) {
  std::erase_if(known_, [serial](const Known& k) {
    return std::uint32_t(k.key >> 32) == serial || std::uint32_t(k.key) == serial;
  });
}

}  // namespace engine
