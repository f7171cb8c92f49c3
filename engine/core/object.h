// `Object`: a node of a scene's tree with a name, tag, layer, active flag,
// ordered children, a transform and components.
//
// Life cycle (the engine drives it):
// - A tree becoming live (instantiation, scene load, Add<T> on a live
//   object): in pre-order each component gets OnCreate, then, when enabled
//   and active in its tree, OnEnabled. Under an inactive object OnCreate
//   waits for the first activation; it runs once.
// - OnStart runs once before the first OnUpdate, at the start of the next
//   update pass.
// - Deactivation or disabling: OnDisabled in pre-order; the component's
//   tasks and delayed calls stop. Re-enabling runs OnEnabled only.
// - Destroy acts at frame end: OnDisabled (where enabled) over the subtree,
//   then OnDestroyed over it, both in pre-order; then handles read none.
// - Adding, removing or re-parenting a child calls the parent's
//   OnChildrenChanged.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/call_arg.h"
#include "engine/core/component.h"
#include "engine/core/component_kind.h"
#include "engine/core/tracked.h"
#include "engine/core/transform.h"

namespace engine {

class Engine;
class Scene;

class Object final : public Tracked {
 public:
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInTree() const { return activeInTree_; }
  void SetActive(bool active);

  Object* Parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  Object& Child(std::size_t index) const { return *children_.at(index); }
  // Position among its siblings (the scene's roots for a root object).
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToLast();
  // A direct child by name, or a path of names separated by '/'.
  Object* FindChild(std::string_view path) const;
  // Null makes it a root of its scene. The world pose is kept unless
  // `keepWorldPose` is false, when the local pose is kept instead.
  void SetParent(Object* parent, bool keepWorldPose = true);
  bool IsDescendantOf(const Object& other) const;

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }

  Scene* GetScene() const { return scene_; }
  Engine& GetEngine() const { return *engine_; }
  // In a loaded scene (not a template, not being built).
  bool IsLive() const;
  bool IsPendingDestroy() const { return pendingDestroy_; }

  template <class T, class... Args>
  T& Add(Args&&... args);
  // The first component of type T on this object, or null.
  template <class T>
  T* Get() const;
  // This object first, then its ancestors.
  template <class T>
  T* GetInParent() const;
  // This object and its descendants in depth-first pre-order; inactive
  // objects only when asked.
  template <class T>
  T* GetInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
  // Removes a component at frame end (OnDisabled, OnDestroyed first).
  void Remove(Component& component);

  std::size_t ComponentCount() const { return components_.size(); }
  Component& ComponentAt(std::size_t index) const { return *components_.at(index); }

  // Calls `name` on every component of this object that registered it. A
  // name nobody here registered is a journal warning; false then.
  bool SendCall(std::string_view name, const CallArg& arg = {});

  // Marks for the UI placement walk, which places again only the subtrees
  // whose inputs may have changed: this object's own (its node, its place in
  // the tree) or a descendant's. Marking marks the ancestors too;
  // `wholeTree` asks for every node below to be placed again (the tree
  // around them changed: activation, re-parenting, a new or removed node or
  // canvas). A new object starts marked.
  void MarkForPlacement(bool wholeTree = false);
  bool MarkedForPlacement() const { return placeMark_; }
  bool MarkedForWholePlacement() const { return placeWhole_; }
  // The walk's, once it has placed this subtree.
  void ClearPlacementMarks() {
    placeMark_ = false;
    placeWhole_ = false;
  }

 private:
  friend class Engine;
  friend class Scene;
  friend class Scenes;

  using CloneFn = std::unique_ptr<Component> (*)(const Component&);
  struct Traits {
    bool update;
    bool lateUpdate;
    bool gui;
    CloneFn clone;
  };

  Object(Engine& engine, std::string name);

  Component& Attach(std::unique_ptr<Component> component, const Traits& traits);
  std::vector<std::unique_ptr<Object>>* Siblings();
  Component* FindInChildren(bool (*match)(const Component*), bool includeInactive) const;
  void CollectInChildren(bool (*match)(const Component*), bool includeInactive, std::vector<Component*>& out) const;
  void UpdateActiveInTree();
  void SetSceneInTree(Scene* scene);
  void NotifyChildrenChanged();

  Engine* engine_;
  Scene* scene_ = nullptr;
  Object* parent_ = nullptr;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInTree_ = true;
  bool pendingDestroy_ = false;
  bool dying_ = false;
  bool placeMark_ = true;
  bool placeWhole_ = true;
  Transform transform_;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Traits> traits_;
};

namespace detail {

template <class T, auto Hook>
constexpr bool Overrides() {
  return !std::is_same_v<decltype(Hook), void (Component::*)()>;
}

}  // namespace detail

template <class T, class... Args>
T& Object::Add(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "Add<T> takes a component type");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& added = *component;
  added.componentKind_ = detail::KindOf<T>();
  Traits traits{detail::Overrides<T, &T::OnUpdate>(), detail::Overrides<T, &T::OnLateUpdate>(),
                detail::Overrides<T, &T::OnGui>(), nullptr};
  if constexpr (std::is_copy_constructible_v<T>) {
    traits.clone = [](const Component& original) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(original));
    };
  }
  Attach(std::move(component), traits);
  return added;
}

template <class T>
T* Object::Get() const {
  for (const auto& c : components_) {
    if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
  }
  return nullptr;
}

template <class T>
T* Object::GetInParent() const {
  for (const Object* o = this; o != nullptr; o = o->parent_) {
    if (T* found = o->Get<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Object::GetInChildren(bool includeInactive) const {
  return dynamic_cast<T*>(FindInChildren(&detail::IsA<T>, includeInactive));
}

template <class T>
std::vector<T*> Object::GetAllInChildren(bool includeInactive) const {
  std::vector<Component*> found;
  CollectInChildren(&detail::IsA<T>, includeInactive, found);
  std::vector<T*> typed;
  typed.reserve(found.size());
  for (Component* c : found) typed.push_back(dynamic_cast<T*>(c));
  return typed;
}

}  // namespace engine
