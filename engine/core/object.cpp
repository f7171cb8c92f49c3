/*
 * Keeps the object tree and its derived state in step. A parent owns its children and a scene its
 * roots through unique_ptr lists, so moving an object passes that pointer from one list to another
 * and its address stays valid. Changes to activity or parent follow one order: alter the link or
 * flag, recompute what the subtree derives from it, mark it for placement, then let the engine
 * refresh its components. Calls refused by the thread check return before anything has changed.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/placement_epoch.h"
#include "engine/core/scene.h"

namespace engine {

Object::Object(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {
  transform_.owner_ = this;
}

Object::~Object() {
  // Components first: their destructors may still look at the children.
  components_.clear();
  children_.clear();
}

bool Object::IsLive() const { return scene_ != nullptr && scene_->live_; }

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  if (!engine_->CheckMainThread("Object::SetActive")) return;
  activeSelf_ = active;
  // What changed under an inactive object was not placed.
  MarkForPlacement(true);
  // Has to come before RefreshTree, so that the engine sees the new activeInTree_ in the whole
  // subtree.
  UpdateActiveInTree();
  engine_->RefreshTree(*this);
}

std::vector<std::unique_ptr<Object>>* Object::Siblings() {
  if (parent_ != nullptr) return &parent_->children_;
  if (scene_ != nullptr) return &scene_->roots_;
  return nullptr;
}

int Object::SiblingIndex() const {
  auto* siblings = const_cast<Object*>(this)->Siblings();
  if (siblings == nullptr) return 0;
  for (std::size_t i = 0; i < siblings->size(); ++i) {
    if ((*siblings)[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

// With A, B, C and C moved to 0, from is 2 and the list becomes C, A, B. The target is clamped to
// the last index of the full list; after the erase that index equals the size, so inserting there
// is still valid and appends.
void Object::SetSiblingIndex(int index) {
  auto* siblings = Siblings();
  if (siblings == nullptr) return;
  const int from = SiblingIndex();
  const int last = static_cast<int>(siblings->size()) - 1;
  const int to = std::clamp(index, 0, last);
  if (from == to) return;
  auto self = std::move((*siblings)[static_cast<std::size_t>(from)]);
  siblings->erase(siblings->begin() + from);
  siblings->insert(siblings->begin() + to, std::move(self));
  if (parent_ != nullptr) parent_->NotifyChildrenChanged();
}

void Object::MoveToLast() {
  auto* siblings = Siblings();
  if (siblings != nullptr) SetSiblingIndex(static_cast<int>(siblings->size()) - 1);
}

// Walks one name per level: "A/A1" takes the child A, then A1 below it. The first child with a
// matching name wins, and there is no going back to a later sibling of the same name if the rest
// of the path fails. An empty path gives null, not this object.
Object* Object::FindChild(std::string_view path) const {
  const Object* at = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Object* next = nullptr;
    for (const auto& child : at->children_) {
      if (child->name_ == name) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Object*>(at);
}

bool Object::IsDescendantOf(const Object& other) const {
  for (const Object* o = parent_; o != nullptr; o = o->parent_) {
    if (o == &other) return true;
  }
  return false;
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  if (!engine_->CheckMainThread("Object::SetParent")) return;
  if (parent == this || (parent != nullptr && parent->IsDescendantOf(*this))) {
    engine_->GetJournal().Error("engine", "SetParent refused: '" + name_ + "' cannot go under itself");
    return;
  }
  auto* from = Siblings();
  if (from == nullptr) return;
  // World values depend on the chain of parents, so they have to be read before the object is
  // moved.
  const Vec3 position = transform_.Position();
  const Quat rotation = transform_.Rotation();
  const Vec3 scale = transform_.LossyScale();

  auto at = std::find_if(from->begin(), from->end(), [&](const auto& p) { return p.get() == this; });
  // Holds the object between the two lists; erasing its entry without taking the pointer out first
  // would delete this object in the middle of its own method.
  std::unique_ptr<Object> self = std::move(*at);
  from->erase(at);
  Object* oldParent = parent_;
  if (parent != nullptr) {
    parent_ = parent;
    parent->children_.push_back(std::move(self));
    SetSceneInTree(parent->scene_);
  } else {
    parent_ = nullptr;
    scene_->roots_.push_back(std::move(self));
  }
  if (keepWorldPose) {
    transform_.SetPosition(position);
    transform_.SetRotation(rotation);
    const Vec3 ps = parent != nullptr ? parent->transform_.LossyScale() : Vec3::One();
    // The local scale is the old world scale over the new parent's: 6 under a parent of 2 becomes
    // 3. A parent scale of 0 has no answer, so that axis gets 0 and no infinity enters the
    // transform.
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    transform_.SetLocalScale({divide(scale.x, ps.x), divide(scale.y, ps.y), divide(scale.z, ps.z)});
  }
  UpdateActiveInTree();
  MarkForPlacement(true);
  if (oldParent != nullptr) oldParent->NotifyChildrenChanged();
  if (parent != nullptr) parent->NotifyChildrenChanged();
  engine_->RefreshTree(*this);
}

void Object::MarkForPlacement(bool wholeTree) {
  AdvancePlacementEpoch();
  placeMark_ = true;
  placeWhole_ = placeWhole_ || wholeTree;
  // A marked ancestor has its own ancestors marked, up to where the walk
  // starts, unless it is inactive (then its activation marks them).
  for (Object* o = parent_; o != nullptr && !o->placeMark_; o = o->parent_) o->placeMark_ = true;
}

Component& Object::Attach(std::unique_ptr<Component> component, const Traits& traits) {
  // Adding cannot be refused (the caller holds the component); a call from
  // the worker context is still reported.
  engine_->CheckMainThread("Object::Add");
  Component& c = *component;
  c.object_ = this;
  c.wantsUpdate_ = traits.update;
  c.wantsLateUpdate_ = traits.lateUpdate;
  c.wantsGui_ = traits.gui;
  components_.push_back(std::move(component));
  // Kept in step with components_: the entry at an index belongs to the component at the same
  // index, so a change to one list has to be made to the other.
  traits_.push_back(traits);
  engine_->RefreshComponent(c);
  return c;
}

void Object::Remove(Component& component) {
  if (!engine_->CheckMainThread("Object::Remove")) return;
  if (component.object_ != this) {
    engine_->GetJournal().Error("engine", "Remove refused: the component is not on '" + name_ + "'");
    return;
  }
  if (component.removing_) return;
  // Keeps a second Remove from queueing the component twice. It stays in components_ until the
  // engine works through the pending removals.
  component.removing_ = true;
  engine_->pendingRemovals_.emplace_back(component);
}

Component* Object::FindInChildren(bool (*match)(const Component*), bool includeInactive) const {
  // Leaving here skips the whole subtree, which is right because nothing below an inactive object
  // can be active in the tree.
  if (!includeInactive && !activeInTree_) return nullptr;
  for (const auto& c : components_) {
    if (match(c.get())) return c.get();
  }
  for (const auto& child : children_) {
    if (Component* found = child->FindInChildren(match, includeInactive)) return found;
  }
  return nullptr;
}

void Object::CollectInChildren(bool (*match)(const Component*), bool includeInactive,
                               std::vector<Component*>& out) const {
  if (!includeInactive && !activeInTree_) return;
  for (const auto& c : components_) {
    if (match(c.get())) out.push_back(c.get());
  }
  for (const auto& child : children_) child->CollectInChildren(match, includeInactive, out);
}

void Object::UpdateActiveInTree() {
  // Reads the parent's derived flag, so the parent must be up to date first; that is why the walk
  // sets each object before its children.
  activeInTree_ = activeSelf_ && (parent_ == nullptr || parent_->activeInTree_);
  for (auto& child : children_) child->UpdateActiveInTree();
}

void Object::SetSceneInTree(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneInTree(scene);
}

void Object::NotifyChildrenChanged() {
  if (dying_) return;
  // Goes by index and reads the size anew each time, because a hook may add a component and make
  // the vector reallocate. The reference stays good, since the component itself is held by
  // pointer.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.running_) engine_->CallHook(c, "OnChildrenChanged", [&] { c.OnChildrenChanged(); });
  }
}

bool Object::SendCall(std::string_view name, const CallArg& arg) {
  bool received = false;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    // CallByName stands before the ||, so it runs on every component; the other way round, the
    // first receiver would keep the rest from being called.
    engine_->CallHook(c, "call", [&] { received = c.CallByName(name, arg) || received; });
  }
  if (!received) {
    engine_->GetJournal().Warning("engine", "No receiver for call '" + std::string(name) + "' on '" + name_ + "'");
  }
  return received;
}

}  // namespace engine
