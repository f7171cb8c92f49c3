// The life cycle of objects and components: becoming live, activation,
// enabling, instantiation, destruction and the searches over live trees.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/ref_remap.h"

namespace engine {

namespace {

// Guards the end-of-frame loops against hooks that keep destroying what
// they create.
constexpr int kMaxDestroyRounds = 64;

// Parent before children. The child count is read again on each turn, so children that `fn`
// appends are visited as well.
template <class F>
void PreOrder(Object& root, F&& fn) {
  fn(root);
  for (std::size_t i = 0; i < root.ChildCount(); ++i) PreOrder(root.Child(i), fn);
}

}  // namespace

// --- Becoming live, activation, enabling ---------------------------------------

void Engine::RefreshTree(Object& root) {
  // By index, re-reading sizes: hooks may add components and children.
  for (std::size_t i = 0; i < root.components_.size(); ++i) RefreshComponent(*root.components_[i]);
  for (std::size_t i = 0; i < root.children_.size(); ++i) RefreshTree(*root.children_[i]);
}

// Brings a component in line with the state of its object and itself, calling only the hooks that
// the change calls for. Callers change the flags first and then refresh; with nothing changed, a
// second call does nothing.
void Engine::RefreshComponent(Component& c) {
  Object& o = *c.object_;
  // Being enabled is not asked here: a disabled component on an active, live object still gets
  // OnCreate, but not OnEnabled.
  const bool present = o.IsLive() && o.activeInTree_ && !o.dying_ && !c.removing_;
  if (present && !c.created_) {
    // Set before the hook, so that a refresh from inside OnCreate does not create it twice.
    c.created_ = true;
    Register(c);
    CallHook(c, "OnCreate", [&c] { c.OnCreate(); });
  }
  // Worked out afresh rather than from `present`, because OnCreate may have disabled the component
  // or deactivated its object.
  const bool run = c.created_ && c.enabled_ && o.IsLive() && o.activeInTree_ && !o.dying_ && !c.removing_;
  if (run && !c.running_) {
    c.running_ = true;
    // Queued once at most: switching off and on again before the start adds no second entry.
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      startQueue_.emplace_back(c);
    }
    CallHook(c, "OnEnabled", [&c] { c.OnEnabled(); });
  } else if (!run && c.running_) {
    c.running_ = false;
    // The hook runs before the cleanup, so tasks and invokes that it starts are stopped too.
    CallHook(c, "OnDisabled", [&c] { c.OnDisabled(); });
    if (c.taskCount_ > 0) tasks_.StopAll(c);
    delayed_.CancelInvokes(c);
  }
}

// Gives the component a place in the list of each update kind it wants and remembers the index, so
// that Unregister needs no search. A slot already held is kept, which makes repeated calls
// harmless. Disabling does not give the slot back.
void Engine::Register(Component& c) {
  auto add = [](UpdateList& list, std::uint32_t& slot, Component& comp) {
    slot = static_cast<std::uint32_t>(list.items.size());
    list.items.push_back(&comp);
  };
  if (c.wantsUpdate_ && c.updateSlot_ == Component::kNoSlot) add(updaters_, c.updateSlot_, c);
  if (c.wantsLateUpdate_ && c.lateUpdateSlot_ == Component::kNoSlot) add(lateUpdaters_, c.lateUpdateSlot_, c);
  if (c.wantsGui_ && c.guiSlot_ == Component::kNoSlot) add(guiUpdaters_, c.guiSlot_, c);
}

void Engine::Unregister(Component& c) {
  auto drop = [](UpdateList& list, std::uint32_t& slot) {
    if (slot == Component::kNoSlot) return;
    // Blanked, not erased, so the other slots stay right: dropping slot 1 of three leaves the
    // third component at index 2. The dirty flag records that the list has holes.
    list.items[slot] = nullptr;
    list.dirty = true;
    slot = Component::kNoSlot;
  };
  drop(updaters_, c.updateSlot_);
  drop(lateUpdaters_, c.lateUpdateSlot_);
  drop(guiUpdaters_, c.guiSlot_);
}

// --- Creation and instantiation --------------------------------------------------

Object& Engine::AdoptRoot(std::unique_ptr<Object> object, Scene& scene) {
  // The reference stays good after the move below: only ownership changes hands, the object stays
  // where it is in memory.
  Object& adopted = *object;
  adopted.parent_ = nullptr;
  adopted.SetSceneInTree(&scene);
  scene.roots_.push_back(std::move(object));
  // Runs no hooks; callers whose tree carries components follow up with RefreshTree.
  adopted.UpdateActiveInTree();
  return adopted;
}

Object& Engine::CreateObject(std::string name, Object* parent) {
  CheckMainThread("CreateObject");
  auto object = std::unique_ptr<Object>(new Object(*this, std::move(name)));
  if (parent == nullptr) return AdoptRoot(std::move(object), scenes_.ActiveOrDefault());
  Object& created = *object;
  created.parent_ = parent;
  created.SetSceneInTree(parent->scene_);
  parent->children_.push_back(std::move(object));
  created.UpdateActiveInTree();
  created.MarkForPlacement(true);
  // Comes last, when the child is already in the list with its scene and active state set.
  parent->NotifyChildrenChanged();
  return created;
}

Object& Engine::CreateTemplate(std::string name) {
  return AdoptRoot(std::unique_ptr<Object>(new Object(*this, std::move(name))), scenes_.Templates());
}

// Copies a subtree without attaching it to a scene or running hooks; Instantiate does both once
// the whole copy stands. The remap collects pairs of original and copy on the way.
std::unique_ptr<Object> Engine::CloneTree(const Object& original, RefRemap& remap) {
  auto copy = std::unique_ptr<Object>(new Object(*this, original.name_));
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  copy->activeSelf_ = original.activeSelf_;
  copy->transform_.SetLocalPosition(original.transform_.LocalPosition());
  copy->transform_.SetLocalRotation(original.transform_.LocalRotation());
  copy->transform_.SetLocalScale(original.transform_.LocalScale());
  remap.Map(&original, copy.get());
  copy->components_.reserve(original.components_.size());
  copy->traits_.reserve(original.traits_.size());
  copy->children_.reserve(original.children_.size());
  for (std::size_t i = 0; i < original.components_.size(); ++i) {
    const Object::Traits& traits = original.traits_[i];
    // A component without a clone function is left out together with its traits, so `components_`
    // and `traits_` of the copy still match index by index. Later components may then have a lower
    // index than in the original.
    if (traits.clone == nullptr) {
      journal_.Error("engine", "Instantiate: a component of '" + original.name_ + "' cannot be copied; left out");
      continue;
    }
    std::unique_ptr<Component> c = traits.clone(*original.components_[i]);
    remap.Map(original.components_[i].get(), c.get());
    c->object_ = copy.get();
    // The copy is of the original's exact type.
    c->componentKind_ = original.components_[i]->componentKind_;
    c->wantsUpdate_ = traits.update;
    c->wantsLateUpdate_ = traits.lateUpdate;
    c->wantsGui_ = traits.gui;
    copy->components_.push_back(std::move(c));
    copy->traits_.push_back(traits);
  }
  for (const auto& child : original.children_) {
    auto childCopy = CloneTree(*child, remap);
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

Object& Engine::Instantiate(const Object& original, Object* parent, bool keepWorldPose) {
  CheckMainThread("Instantiate");
  // The world pose is read from the original, since the copy starts with only the local pose and
  // may get another parent.
  const Vec3 position = original.transform_.Position();
  const Quat rotation = original.transform_.Rotation();
  std::unique_ptr<Object> copy;
  {
    RefRemap remap;
    copy = CloneTree(original, remap);
    // Waits for the complete tree, because a reference may point at an object or component copied
    // later than its holder.
    remap.Resolve();
  }
  // Taken before ownership moves into a scene or a parent, which leaves `copy` null.
  Object* result = copy.get();
  // Screens rename their copies by replacing this suffix.
  result->name_.append("(Clone)");
  if (parent == nullptr) {
    AdoptRoot(std::move(copy), scenes_.ActiveOrDefault());
  } else {
    result->parent_ = parent;
    result->SetSceneInTree(parent->scene_);
    parent->children_.push_back(std::move(copy));
    result->UpdateActiveInTree();
    result->MarkForPlacement(true);
  }
  // After attachment, because a world pose can be turned into a local one only under the final
  // parent.
  if (keepWorldPose) {
    result->transform_.SetPosition(position);
    result->transform_.SetRotation(rotation);
  }
  if (parent != nullptr) parent->NotifyChildrenChanged();
  // Last of all, so OnCreate and OnEnabled find the copy attached, placed and with its references
  // resolved.
  RefreshTree(*result);
  return *result;
}

void Engine::MarkPersistent(Object& object) {
  if (!CheckMainThread("MarkPersistent")) return;
  if (object.parent_ != nullptr) {
    journal_.Warning("engine", "Only a root object can be marked persistent: '" + object.name_ + "'");
    return;
  }
  Scene& target = scenes_.Persistent();
  // Already there, or in no scene and so in no root list to be taken from.
  if (object.scene_ == &target || object.scene_ == nullptr) return;
  auto& roots = object.scene_->roots_;
  auto at = std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == &object; });
  // Moved out before the erase, which would otherwise delete the object. The search relies on a
  // parentless object with a scene being in that scene's root list.
  std::unique_ptr<Object> self = std::move(*at);
  roots.erase(at);
  AdoptRoot(std::move(self), target);
  RefreshTree(object);
}

// --- Destruction ---------------------------------------------------------------------

void Engine::Destroy(Object& object) {
  if (!CheckMainThread("Destroy")) return;
  // Repeated calls queue the object once. It stays alive and unchanged until
  // ProcessPendingDestroys reaches it.
  if (object.pendingDestroy_ || object.dying_) return;
  object.pendingDestroy_ = true;
  pendingDestroys_.emplace_back(object);
}

void Engine::Destroy(Object& object, float seconds) {
  if (!CheckMainThread("Destroy")) return;
  const std::int64_t delay = SecondsToMicros(static_cast<double>(seconds));
  // A zero or negative delay joins the ordinary queue. Otherwise the deadline is in engine time:
  // 1.5 s asked at 2000000 us falls due at 3500000 us.
  if (delay <= 0) {
    Destroy(object);
    return;
  }
  delayed_.TimedDestroy(object, time_.ElapsedUs() + delay);
}

void Engine::CancelTimedDestroy(Object& object) {
  if (CheckMainThread("CancelTimedDestroy")) delayed_.CancelTimedDestroy(object);
}

// Tells a handle that was never set from one whose object is gone. Both are logged as errors and
// destroy nothing.
void Engine::Destroy(const Ref<Object>& handle) {
  if (!handle.IsSet()) {
    journal_.Error("engine", "Destroy called with a handle that was never set");
  } else if (Object* object = handle.Get()) {
    Destroy(*object);
  } else {
    journal_.Error("engine", "Destroy called with a handle to a destroyed object");
  }
}

void Engine::DestroyNow(Object& object) {
  if (!CheckMainThread("DestroyNow")) return;
  // Game code may be running a method of this very object or hold references into its tree, so
  // deletion has to wait until that code has returned.
  if (InGameCode()) {
    journal_.Warning("engine", "DestroyNow of '" + object.name_ + "' inside game code waits for the end of the frame");
    Destroy(object);
    return;
  }
  DestroyTree(object);
}

// Destroys a subtree at once, in fixed stages: mark, disable, OnDestroyed, release, detach,
// delete. The object and the references to it are invalid on return.
void Engine::DestroyTree(Object& object) {
  // Stops a hook that leads back here from destroying the same tree twice.
  if (object.dying_) return;
  // With the mark on the whole tree, the refresh below finds nothing fit to run and disables what
  // was running.
  PreOrder(object, [](Object& o) { o.dying_ = true; });
  // Disabled over the whole subtree first, then destroyed.
  RefreshTree(object);
  PreOrder(object, [this](Object& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      // A component that never got OnCreate, for instance under an inactive object, gets no
      // OnDestroyed either.
      if (c.created_) CallHook(c, "OnDestroyed", [&c] { c.OnDestroyed(); });
    }
  });
  ReleaseTree(object);
  Object* parent = object.parent_;
  auto* siblings = object.Siblings();
  // Keeps the object in memory while it leaves the list and the parent is told, so the parent no
  // longer counts it but nothing is deleted yet.
  std::unique_ptr<Object> self;
  if (siblings != nullptr) {
    auto at = std::find_if(siblings->begin(), siblings->end(), [&](const auto& p) { return p.get() == &object; });
    if (at != siblings->end()) {
      self = std::move(*at);
      siblings->erase(at);
    }
  }
  if (parent != nullptr) parent->NotifyChildrenChanged();
  self.reset();
}

void Engine::ReleaseTree(Object& object) {
  // Whatever the hooks left behind goes with the tree: nothing may point at a
  // deleted component afterwards.
  PreOrder(object, [this](Object& o) {
    // Marked again, because hooks may have added children since DestroyTree set the flag.
    o.dying_ = true;
    for (auto& c : o.components_) {
      // Cleared directly, with no OnDisabled: this stage calls no hooks.
      c->running_ = false;
      if (c->taskCount_ > 0) tasks_.StopAll(*c);
      delayed_.CancelInvokes(*c);
      Unregister(*c);
    }
  });
}

void Engine::RemoveComponentNow(Component& c) {
  Object& o = *c.object_;
  // With `removing_` set on the component, this finds it unfit to run and calls OnDisabled if it
  // was running.
  RefreshComponent(c);
  if (c.created_) CallHook(c, "OnDestroyed", [&c] { c.OnDestroyed(); });
  c.running_ = false;
  if (c.taskCount_ > 0) tasks_.StopAll(c);
  delayed_.CancelInvokes(c);
  Unregister(c);
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    if (o.components_[i].get() == &c) {
      // Deletes the component, so `c` must not be touched from here on. Its traits go from the
      // same index to keep the two lists in step.
      o.components_.erase(o.components_.begin() + static_cast<std::ptrdiff_t>(i));
      o.traits_.erase(o.traits_.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
}

// Works through the queues in rounds until both are empty, since hooks may queue more on the way.
// Rounds 0 to 63 do the work; if something is still queued at round 64, it stays there for the
// next call.
void Engine::ProcessPendingDestroys() {
  for (int round = 0; !pendingDestroys_.empty() || !pendingRemovals_.empty(); ++round) {
    if (round == kMaxDestroyRounds) {
      journal_.Error("engine", "Destruction keeps creating destructions; the rest waits a frame");
      return;
    }
    // The hooks add to `pendingDestroys_`, so the loop runs over a swapped-out list; what they add
    // waits for the next round.
    destroying_.swap(pendingDestroys_);
    for (auto& ref : destroying_) {
      // Empty when the object already went, for example with a parent queued earlier.
      if (Object* o = ref.Get()) DestroyTree(*o);
    }
    destroying_.clear();
    // Components come after objects: one whose object was just destroyed has an empty reference by
    // now and is skipped.
    std::vector<Ref<Component>> removals;
    removals.swap(pendingRemovals_);
    for (auto& ref : removals) {
      if (Component* c = ref.Get()) RemoveComponentNow(*c);
    }
  }
}

void Engine::DestroyEverything() {
  scenes_.DestroyAll();
  tasks_.StopEverything();
  scenes_.Release();
}

// --- Searches --------------------------------------------------------------------------

Component* Engine::FindFirstMatching(bool (*match)(const Component*)) const {
  Component* found = nullptr;
  scenes_.ForEachSearchable([&](const Scene& s) {
    // The visit to the scenes cannot be cut short from here; once something is found, this
    // condition makes the remaining ones pass without a search.
    for (std::size_t i = 0; found == nullptr && i < s.RootCount(); ++i) {
      found = s.Root(i).FindInChildren(match, false);
    }
  });
  return found;
}

// Appends to `out` without clearing it here, scene by scene and root by root.
void Engine::CollectMatching(bool (*match)(const Component*), std::vector<Component*>& out) const {
  scenes_.ForEachSearchable([&](const Scene& s) {
    for (std::size_t i = 0; i < s.RootCount(); ++i) s.Root(i).CollectInChildren(match, false, out);
  });
}

Object* Engine::FindObject(bool (*match)(const Object&, std::string_view), std::string_view key) const {
  Object* found = nullptr;
  // Takes itself as a parameter, since a lambda cannot name itself. An inactive object hides its
  // whole subtree, and the first match in parent-before-children order wins.
  auto visit = [&](auto& self, Object& o) -> void {
    if (found != nullptr || !o.activeInTree_) return;
    if (match(o, key)) {
      found = &o;
      return;
    }
    for (std::size_t i = 0; i < o.ChildCount(); ++i) self(self, o.Child(i));
  };
  scenes_.ForEachSearchable([&](const Scene& s) {
    for (std::size_t i = 0; i < s.RootCount(); ++i) visit(visit, s.Root(i));
  });
  return found;
}

Object* Engine::FindByTag(std::string_view tag) const {
  // The key travels as an argument because only a lambda without captures converts to the function
  // pointer FindObject takes.
  return FindObject([](const Object& o, std::string_view key) { return o.Tag() == key; }, tag);
}

Object* Engine::FindByName(std::string_view name) const {
  return FindObject([](const Object& o, std::string_view key) { return o.Name() == key; }, name);
}

void Engine::SendFocus(bool focused) {
  auto visit = [&](auto& self, Object& o) -> void {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      // Asked right before the call, so a component that an earlier OnFocus switched off is passed
      // over.
      if (c.running_) CallHook(c, "OnFocus", [&c, focused] { c.OnFocus(focused); });
    }
    for (std::size_t i = 0; i < o.ChildCount(); ++i) self(self, o.Child(i));
  };
  scenes_.ForEachSearchable([&](const Scene& s) {
    for (std::size_t i = 0; i < s.RootCount(); ++i) visit(visit, s.Root(i));
  });
}

}  // namespace engine
