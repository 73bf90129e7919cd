/*
 * Stores game objects and components in slot arrays addressed by index plus generation, and takes
 * them from creation through wake, start and per-frame callbacks to release. Creation fills a
 * slot, stamps a growing order number and enters the item into the name, tag, type and phase lists
 * that lookups and phase walks read. Deferred destroys wait in queues until flushDestroys empties
 * them, timed ones first, then components, then whole objects. Callbacks may add or destroy things
 * midway, so loops around them go by index or by copied ids looked up again through get.
 */
#include "platform/core/world.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/engine.h"

namespace engine {

World::World(Engine& engine) : engine_(engine) {}

World::~World() {
  // Components first so their destructors may still look at their objects.
  for (auto& s : components_) s.component.reset();
  for (auto& s : objects_) s.object.reset();
}

GameObject& World::createObject(std::string name, GameObject* parent) {
  // Built as a loading object, then released from that state, so components added from here on
  // wake inside addComponent.
  GameObject& obj = createLoading(std::move(name), "Untagged", parent, true);
  obj.loading_ = false;
  return obj;
}

GameObject& World::createHidden(std::string name) {
  GameObject& obj = createLoading(std::move(name), "", nullptr, true, true);
  obj.loading_ = false;
  return obj;
}

GameObject& World::createLoading(std::string name, std::string tag, GameObject* parent,
                                 bool activeSelf, bool hidden) {
  std::uint32_t index;
  if (!freeObjects_.empty()) {
    // A freed slot is reused with the generation its release advanced. If slot 5 was released at
    // generation 1, its next object gets {5, 2}, and an old id {5, 1} resolves to null.
    index = freeObjects_.back();
    freeObjects_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(objects_.size());
    objects_.emplace_back();
  }
  ObjectSlot& slot = objects_[index];
  ObjectId id;
  id.index = index;
  id.generation = slot.generation;
  slot.object = std::make_unique<GameObject>(*this, id, std::move(name));
  GameObject& obj = *slot.object;
  obj.tag_ = std::move(tag);
  // One counter numbers objects and components alike. The index lists are sorted by it, so it must
  // only grow.
  obj.order_ = nextOrder_++;
  obj.loading_ = true;
  obj.activeSelf_ = activeSelf;
  obj.hidden_ = hidden;
  ++liveObjects_;
  attach(obj, parent);
  obj.activeInHierarchy_ = activeSelf && (!parent || parent->activeInHierarchy_);
  // Hidden objects stay out of both indexes; releaseObject tests the same flag before removing, so
  // the two must agree.
  if (!hidden) {
    indexAdd(byName_, obj.name_, &obj);
    indexAdd(byTag_, obj.tag_, &obj);
  }
  return obj;
}

void World::attach(GameObject& obj, GameObject* parent) {
  if (parent) {
    obj.transform_.parent_ = parent->id_;
    parent->transform_.children_.push_back(obj.id_);
  } else {
    obj.transform_.parent_ = {};
    rootIds_.push_back(obj.id_);
  }
}

void World::detach(GameObject& obj) {
  // A non-null parent must still be alive here, as its child list is edited. destroyImmediate
  // ensures this by releasing children before their parent.
  auto& list = obj.transform_.parent_.isNull() ? rootIds_
                                               : get(obj.transform_.parent_)->transform_.children_;
  auto it = std::find(list.begin(), list.end(), obj.id_);
  if (it != list.end()) list.erase(it);
  obj.transform_.parent_ = {};
}

Component& World::addComponent(GameObject& obj, std::unique_ptr<Component> c,
                               const TypeInfo& type) {
  std::uint32_t index;
  if (!freeComponents_.empty()) {
    index = freeComponents_.back();
    freeComponents_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(components_.size());
    components_.emplace_back();
  }
  ComponentSlot& slot = components_[index];
  Component& comp = *c;
  comp.owner_ = &obj;
  // A copy of the owner's state, kept current by propagateActive, so that runList can test it
  // without reading the owner.
  comp.ownerActive_ = obj.activeInHierarchy_;
  comp.type_ = &type;
  comp.id_.index = index;
  comp.id_.generation = slot.generation;
  comp.phases_ = type.phases();
  comp.createdFrame_ = engine_.time().frameCount();
  comp.order_ = nextOrder_++;
  TypeList& sameType = byType_[&type];
  // The position is remembered so that unindexType can blank the entry without a search; the phase
  // positions below serve unlist the same way.
  comp.typeIndex_ = static_cast<std::uint32_t>(sameType.items.size());
  sameType.items.push_back(&comp);
  for (int p = 0; p < kPhaseCount; ++p) {
    // Bit p files the component in list p: a mask of binary 0110 enters lists 1 and 2 only.
    if (!(comp.phases_ & (1u << p))) continue;
    comp.phaseIndex_[p] = static_cast<std::uint32_t>(phaseLists_[p].items.size());
    phaseLists_[p].items.push_back(&comp);
  }
  slot.component = std::move(c);
  obj.components_.push_back(&comp);
  obj.contactCallbacks_ |= type.contactCallbacks();
  ++componentChanges_;
  // On an object still loading the component stays asleep until wake reaches that object.
  if (!obj.loading_ && obj.activeInHierarchy_) wakeComponent(comp);
  return comp;
}

void World::wakeComponent(Component& c) {
  if (!c.awoken_) {
    // Set before the call, so waking the component again from inside awake cannot run awake twice.
    c.awoken_ = true;
    pendingStart_.push_back(c.id_);
    guarded(c, [&] { c.awake(); });
  }
  // Also reached when awake ran long ago, as on reactivation. enableComponent checks the flags
  // afresh, so a component that disabled itself in awake gets no onEnable.
  enableComponent(c);
}

void World::enableComponent(Component& c) {
  if (c.enableCalled_ || !c.enabled_ || !c.awoken_ || !c.owner_->activeInHierarchy_) return;
  // This flag pairs the callbacks: onEnable cannot repeat without an onDisable between, and
  // onDisable runs only after an onEnable.
  c.enableCalled_ = true;
  guarded(c, [&] { c.onEnable(); });
}

void World::disableComponent(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  guarded(c, [&] { c.onDisable(); });
}

void World::wake(GameObject& root) {
  // Cleared first, so a component added by an awake callback wakes at once. The loop may then meet
  // it again, which does nothing because its flags are already set.
  root.loading_ = false;
  if (root.activeInHierarchy_) {
    for (std::size_t i = 0; i < root.components_.size(); ++i) wakeComponent(*root.components_[i]);
    for (Module* m : modules_) m->objectActivated(root);
  }
  // Children by id: a component's wake-up may create or destroy objects.
  const std::vector<ObjectId> children = root.transform_.children_;
  for (ObjectId id : children)
    if (GameObject* ch = get(id)) wake(*ch);
}

void World::propagateActive(GameObject& obj, bool parentActive) {
  const bool now = parentActive && obj.activeSelf_;
  // An unchanged state ends the walk, since descendants depend on this object only through this
  // flag.
  if (now == obj.activeInHierarchy_) return;
  obj.activeInHierarchy_ = now;
  for (Component* c : obj.components_) c->ownerActive_ = now;
  // While loading only the flags move down the tree; no callbacks run, because wake will make
  // those calls later.
  if (obj.loading_) {
    for (ObjectId id : obj.transform_.children_)
      if (GameObject* ch = get(id)) propagateActive(*ch, now);
    return;
  }
  if (now) {
    for (std::size_t i = 0; i < obj.components_.size(); ++i) wakeComponent(*obj.components_[i]);
    for (Module* m : modules_) m->objectActivated(obj);
  } else {
    for (Component* c : obj.components_) {
      disableComponent(*c);
      // Routines end with deactivation and are not resumed by the activation branch above.
      if (c->routineCount_ > 0) engine_.scheduler().endRoutinesOf(*c);
    }
    for (Module* m : modules_) m->objectDeactivated(obj);
  }
  // Copied because the callbacks may add or remove children. The recursion passes the object's
  // present flag instead of `now`, as a callback may have switched it again.
  const std::vector<ObjectId> children = obj.transform_.children_;
  for (ObjectId id : children)
    if (GameObject* ch = get(id)) propagateActive(*ch, obj.activeInHierarchy_);
}

void World::destroy(GameObject& obj, float delay) {
  if (delay > 0) {
    // Due time is absolute: at time 10 a delay of 2.5 is due at 12.5. The delay is stored too,
    // because flushDestroys derives its tolerance from it.
    timedDestroys_.push_back({obj.id_, engine_.time().time() + delay, delay});
    return;
  }
  // Repeated requests queue the object once. The flag also lets destroyPending keep components
  // below it from starting.
  if (obj.destroyQueued_) return;
  obj.destroyQueued_ = true;
  destroyQueue_.push_back(obj.id_);
}

void World::destroy(Component& c) {
  // Duplicates are allowed here: once the first entry is handled, the second id no longer resolves
  // and flushDestroys skips it.
  componentDestroyQueue_.push_back(c.id_);
}

void World::destroyImmediate(GameObject& obj) {
  // Leave the active hierarchy first, so disable callbacks see an intact tree.
  if (obj.activeInHierarchy_) {
    // The object's own flag is false only while the disable callbacks run, then gets its former
    // value back.
    const bool self = obj.activeSelf_;
    obj.activeSelf_ = false;
    propagateActive(obj, false);
    obj.activeSelf_ = self;
  }
  // The id is saved because callbacks in the children may release this object, after which the
  // reference must not be read.
  const ObjectId id = obj.id_;
  const std::vector<ObjectId> children = obj.transform_.children_;
  for (ObjectId ch : children)
    if (GameObject* c = get(ch)) destroyImmediate(*c);
  GameObject* self = get(id);
  if (!self) return;  // a callback destroyed it already
  releaseObject(*self);
}

void World::releaseObject(GameObject& obj) {
  // By index: a destroy callback may add components to this object.
  for (std::size_t i = 0; i < obj.components_.size(); ++i) {
    Component* c = obj.components_[i];
    // Callbacks for all components come before any is freed, so onDestroy can still reach its
    // siblings. A component that never woke gets no onDestroy.
    if (c->awoken_) guarded(*c, [&] { c->onDestroy(); });
    for (Module* m : modules_) m->componentDestroyed(*c);
    if (c->routineCount_ > 0) engine_.scheduler().endRoutinesOf(*c);
  }
  for (Component* c : obj.components_) {
    unlist(*c);
    unindexType(*c);
    ComponentSlot& slot = components_[c->id_.index];
    // Advancing the generation makes every id held elsewhere resolve to null. When the counter
    // wraps to 0 it moves on to 1, so a slot never carries generation 0.
    if (++slot.generation == 0) slot.generation = 1;
    freeComponents_.push_back(c->id_.index);
    slot.component.reset();
  }
  obj.components_.clear();
  obj.contactCallbacks_ = 0;
  ++componentChanges_;
  if (!obj.hidden_) {
    indexRemove(byName_, obj.name_, &obj);
    indexRemove(byTag_, obj.tag_, &obj);
  }
  // Unlinking needs the object's id and parent, and index removal its name, tag and order, so all
  // of it precedes the reset of the slot.
  detach(obj);
  ObjectSlot& slot = objects_[obj.id_.index];
  if (++slot.generation == 0) slot.generation = 1;
  freeObjects_.push_back(obj.id_.index);
  --liveObjects_;
  slot.object.reset();
}

void World::flushDestroys(double gameTime) {
  if (!timedDestroys_.empty()) {
    for (std::size_t i = 0; i < timedDestroys_.size();) {
      if (timedDestroys_[i].due <= gameTime + Time::slack(timedDestroys_[i].delay)) {
        // Only moves the object to the destroy queue, which is emptied further down in this same
        // call.
        if (GameObject* o = get(timedDestroys_[i].id)) destroy(*o);
        // The index stays put, since the next entry slides into this position.
        timedDestroys_.erase(timedDestroys_.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    }
  }
  for (std::size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
    Component* c = get(componentDestroyQueue_[i]);
    if (!c) continue;
    GameObject& obj = *c->owner_;
    // onDisable comes before onDestroy, as it does for whole objects.
    disableComponent(*c);
    if (c->awoken_) guarded(*c, [&] { c->onDestroy(); });
    for (Module* m : modules_) m->componentDestroyed(*c);
    if (c->routineCount_ > 0) engine_.scheduler().endRoutinesOf(*c);
    obj.components_.erase(std::find(obj.components_.begin(), obj.components_.end(), c));
    ++componentChanges_;
    // Rebuilt from the components left, because another one may need the same bits as the one
    // removed.
    obj.contactCallbacks_ = 0;
    for (const Component* left : obj.components_)
      obj.contactCallbacks_ |= left->type().contactCallbacks();
    unlist(*c);
    unindexType(*c);
    ComponentSlot& slot = components_[c->id_.index];
    if (++slot.generation == 0) slot.generation = 1;
    freeComponents_.push_back(c->id_.index);
    slot.component.reset();
  }
  componentDestroyQueue_.clear();
  // Index loop: destroy callbacks may queue more.
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i)
    if (GameObject* o = get(destroyQueue_[i])) destroyImmediate(*o);
  destroyQueue_.clear();
  for (int p = 0; p < kPhaseCount; ++p) {
    PhaseList& list = phaseLists_[p];
    // Closes gaps only when there are more than 64 and they exceed a quarter of the list. With 65
    // holes, 200 entries are compacted (260 > 200) but 300 are not.
    if (list.holes <= 64 || list.holes * 4 <= list.items.size()) continue;
    std::erase(list.items, nullptr);
    // Every survivor may have moved, so its stored position must be renewed or unlist would blank
    // a neighbour's entry.
    for (std::size_t i = 0; i < list.items.size(); ++i)
      list.items[i]->phaseIndex_[p] = static_cast<std::uint32_t>(i);
    list.holes = 0;
  }
}

void World::unlist(Component& c) {
  for (int p = 0; p < kPhaseCount; ++p) {
    if (!(c.phases_ & (1u << p))) continue;
    // Blanked, not erased, so positions hold for a phase walk in progress; runList skips the null.
    phaseLists_[p].items[c.phaseIndex_[p]] = nullptr;
    ++phaseLists_[p].holes;
  }
}

void World::unindexType(Component& c) {
  auto found = byType_.find(c.type_);
  if (found == byType_.end()) return;
  TypeList& list = found->second;
  list.items[c.typeIndex_] = nullptr;
  // Holes, closed up once they are half the list: a scene's destroy stays linear.
  if (++list.holes * 2 <= list.items.size()) return;
  // With 10 entries the fifth hole leaves the list alone (10 <= 10) and the sixth compacts it (12
  // > 10). Erasing keeps creation order, which findObjectOfType depends on.
  std::erase(list.items, nullptr);
  for (std::size_t i = 0; i < list.items.size(); ++i)
    list.items[i]->typeIndex_ = static_cast<std::uint32_t>(i);
  list.holes = 0;
}

Component* World::findObjectOfType(const TypeInfo& type) const {
  Component* best = nullptr;
  for (const auto& [t, list] : byType_) {
    if (!t->isA(type)) continue;
    for (Component* c : list.items) {
      if (!c) continue;
      // Each list is in creation order, so once its entries are newer than the best match, the
      // rest are too: with a best of 7, a list holding 9 and 12 is left at 9.
      if (best && c->order_ > best->order_) break;
      if (c->owner_->activeInHierarchy_ && !c->owner_->hidden_) {
        best = c;
        break;
      }
    }
  }
  return best;
}

void World::clearScene() {
  // Copied because each destroy removes its root from rootIds_.
  const std::vector<ObjectId> roots = rootIds_;
  for (ObjectId id : roots) {
    GameObject* o = get(id);
    if (o && !o->kept_) destroyImmediate(*o);
  }
  // Entries of the destroyed objects read null later; a kept object's stay due.
  std::erase_if(timedDestroys_, [this](const TimedDestroy& t) { return !get(t.id); });
}

void World::runPendingStarts(std::uint32_t onlyPhases) {
  if (pendingStart_.empty()) return;
  const std::uint64_t frame = engine_.time().frameCount();
  // The waiting list is taken over whole, so components woken by a start callback collect in the
  // other buffer and are not visited in this pass.
  startScratch_.swap(pendingStart_);
  pendingStart_.clear();
  for (std::size_t i = 0; i < startScratch_.size(); ++i) {
    Component* c = get(startScratch_[i]);
    if (!c || c->started_) continue;
    // Destroyed during its wake-up or before its first frame: it goes without ever starting.
    if (destroyPending(*c->owner_)) continue;
    // Components created during this frame start in the next one.
    if (c->createdFrame_ >= frame || !c->enabled_ || !c->owner_->activeInHierarchy_ ||
        (onlyPhases != ~0u && !(c->phases_ & onlyPhases))) {
      // Disabled, inactive, too new or filtered out: the component keeps waiting, for as many
      // calls as it takes.
      pendingStart_.push_back(startScratch_[i]);
      continue;
    }
    c->started_ = true;
    guarded(*c, [&] { c->start(); });
  }
  startScratch_.clear();
}

bool World::destroyPending(const GameObject& obj) const {
  // Only the object passed to destroy carries the flag, so a child has to look up through its
  // ancestors.
  for (const GameObject* o = &obj; o; o = get(o->transform_.parent_))
    if (o->destroyQueued_) return true;
  return false;
}

namespace {
constexpr std::size_t kPrefetchAhead = 16;
}  // namespace

template <class Call>
void World::runList(PhaseList& list, Call call) {
  // Over the count at entry: components added now wait for their start.
  const std::size_t n = list.items.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Components live apart on the heap: ask for one a few calls ahead so its flags are in.
    if (i + kPrefetchAhead < n) __builtin_prefetch(list.items[i + kPrefetchAhead]);
    Component* c = list.items[i];
    // Flags are read just before each call, so a component disabled or destroyed by an earlier one
    // in this walk is skipped.
    if (!c || !c->started_ || !c->enabled_ || !c->ownerActive_) continue;
    try {
      call(*c);
    } catch (const std::exception& e) {
      logException(*c, e.what());
    } catch (...) {
      logException(*c, "unknown exception");
    }
  }
}

void World::runPhase(PhaseBits phase) {
  switch (phase) {
    // The list numbers here must match the bit positions by which addComponent files components.
    case kPhaseFixedUpdate:
      return runList(phaseLists_[0], [](Component& c) { c.fixedUpdate(); });
    case kPhaseUpdate:
      return runList(phaseLists_[1], [](Component& c) { c.update(); });
    case kPhaseLateUpdate:
      return runList(phaseLists_[2], [](Component& c) { c.lateUpdate(); });
    case kPhaseGui:
      return runList(phaseLists_[3], [](Component& c) { c.onGUI(); });
  }
}

void World::logException(Component& c, const char* what) {
  engine_.log().error(fmt::format("{}: {}", c.describeSelf(), what));
}

namespace {
constexpr auto beforeOrder = [](const auto& entry, std::uint64_t order) {
  return entry.order < order;
};
}  // namespace

void World::indexAdd(Index& index, const std::string& key, GameObject* obj) {
  IndexList& list = index[key];
  // A new object has the highest order and lands at the end; an older one entering under a new key
  // is inserted at its creation place. Orders are unique, so an equal one means the same object.
  auto it = std::lower_bound(list.entries.begin(), list.entries.end(), obj->order_, beforeOrder);
  if (it != list.entries.end() && it->order == obj->order_) {
    // Back under a key it had: its blanked entry takes it again.
    it->object = obj;
    --list.blanks;
    return;
  }
  list.entries.insert(it, {obj->order_, obj});
}

void World::indexRemove(Index& index, const std::string& key, GameObject* obj) {
  auto found = index.find(key);
  if (found == index.end()) return;
  IndexList& list = found->second;
  // The key must be the one the object was added under; otherwise no entry matches and nothing is
  // removed.
  auto it = std::lower_bound(list.entries.begin(), list.entries.end(), obj->order_, beforeOrder);
  if (it == list.entries.end() || it->object != obj) return;
  it->object = nullptr;
  // A key with only blanks is dropped entirely. Otherwise, of 4 entries, 2 blanks stay (4 > 4
  // fails) and the third triggers compaction (6 > 4).
  if (++list.blanks == list.entries.size()) {
    index.erase(found);
  } else if (list.blanks * 2 > list.entries.size()) {
    std::erase_if(list.entries, [](const IndexList::Entry& e) { return !e.object; });
    list.blanks = 0;
  }
}

GameObject* World::firstActive(const Index& index, std::string_view key) {
  auto it = index.find(key);
  if (it == index.end()) return nullptr;
  for (const IndexList::Entry& e : it->second.entries)
    if (e.object && e.object->activeInHierarchy_) return e.object;
  return nullptr;
}

GameObject* World::find(std::string_view name) const {
  return firstActive(byName_, name);
}

GameObject* World::findWithTag(std::string_view tag) const {
  return firstActive(byTag_, tag);
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return out;
  for (const IndexList::Entry& e : it->second.entries)
    if (e.object && e.object->activeInHierarchy_) out.push_back(e.object);
  return out;
}

GameObject* World::findPath(std::string_view path) const {
  if (path.empty() || path[0] != '/') return nullptr;
  path.remove_prefix(1);
  const auto slash = path.find('/');
  // "/Canvas/HUD/btn" gives "Canvas" here and leaves "HUD/btn" for the transform's search. Without
  // a second slash the whole remainder is the root's name.
  const std::string_view first = path.substr(0, slash);
  for (ObjectId id : rootIds_) {
    GameObject* o = get(id);
    if (o && !o->hidden_ && o->name_ == first) {
      if (slash == std::string_view::npos) return o;
      // The first shown root with this name decides the result; later roots of the same name are
      // not tried.
      return o->transform_.find(path.substr(slash + 1));
    }
  }
  return nullptr;
}

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> out;
  for (ObjectId id : rootIds_)
    if (GameObject* o = get(id); o && !o->hidden_) out.push_back(o);
  return out;
}

}  // namespace engine
