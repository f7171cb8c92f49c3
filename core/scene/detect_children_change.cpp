/*
 * Wires a character view to its root object on creation and equips the model once it appears as
 * the second child. Each equipping step first looks for the component it would add, which makes
 * repeated child changes harmless. Links to battle components are found by casting generic
 * component references, and a missing link skips just the calls that need it. Colliders are sized
 * from renderer meshes measured in world space.
 */
#include "core/scene/detect_children_change.h"

#include <algorithm>

#include "core/log/game_log.h"
#include "core/scene/character_view_links.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"

namespace {

// The link interfaces do not derive from `Component`, so this is a cast across the object's real
// type; an empty reference or a component without the link gives null.
template <class Link>
Link* LinkOf(const engine::Ref<engine::Component>& ref) {
  return dynamic_cast<Link*>(ref.Get());
}

engine::Bounds Merge(const engine::Bounds& a, const engine::Bounds& b) {
  const engine::Vec3 lo = a.Min(), hi = a.Max(), otherLo = b.Min(), otherHi = b.Max();
  return engine::Bounds::MinMax({std::min(lo.x, otherLo.x), std::min(lo.y, otherLo.y), std::min(lo.z, otherLo.z)},
                                {std::max(hi.x, otherHi.x), std::max(hi.y, otherHi.y), std::max(hi.z, otherHi.z)});
}

}  // namespace

engine::Bounds RendererWorldBounds(const engine::Renderer& renderer) {
  const engine::Transform& transform = renderer.GetObject().GetTransform();
  if (!renderer.mesh || renderer.mesh->vertices.empty()) return {transform.Position(), {}};
  // Seeding with a real vertex keeps the world origin out of the box. Transforming each vertex,
  // rather than the corners of a local box, keeps the box tight when the object is rotated.
  const engine::Vec3 first = transform.TransformPoint(renderer.mesh->vertices.front());
  engine::Bounds bounds{first, {}};
  for (const engine::Vec3& vertex : renderer.mesh->vertices) bounds.Encapsulate(transform.TransformPoint(vertex));
  return bounds;
}

CharacterHandlerLink* DetectChildrenChange::Handler() const {
  return LinkOf<CharacterHandlerLink>(m_ParentCharacterHandler);
}

void DetectChildrenChange::OnCreate() { LinkRoot(); }

void DetectChildrenChange::LinkRoot() {
  engine::Object* root = m_Root.Get();
  if (auto* follower = LinkOf<MovementFollower>(m_CopyMovement)) follower->SetReferenceObject(root);
  if (auto* follower = LinkOf<MovementFollower>(m_CopyMovement_fixedY)) follower->SetReferenceObject(root);
  if (auto* timeline = LinkOf<CharacterTimelineLink>(m_CharacterTimelineController)) timeline->SetCharacterRoot(root);
}

void DetectChildrenChange::OnChildrenChanged() {
  engine::Object& self = GetObject();
  // Child 0 is not the model: with fewer than two children it has not arrived yet.
  if (self.ChildCount() < 2) return;
  engine::Object& model = self.Child(1);
  CharacterHandlerLink* handler = Handler();

  if (model.Get<engine::Rigidbody>() == nullptr) {
    engine::Rigidbody& body = model.Add<engine::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
  }
  // Either collider alone counts as already set up, so a model that brings just a box gets no
  // capsule and its box is not refitted.
  if (model.Get<engine::CapsuleCollider>() == nullptr && model.Get<engine::BoxCollider>() == nullptr) {
    engine::CapsuleCollider& capsule = model.Add<engine::CapsuleCollider>();
    engine::BoxCollider& box = model.Add<engine::BoxCollider>();
    FitColliders(model, box, capsule);
  }
  if (model.Get<engine::Animator>() == nullptr) {
    engine::Animator& animator = model.Add<engine::Animator>();
    if (handler != nullptr) handler->SetAnimator(&animator);
    // Without a handler there is no override controller either, so the animator is still added and
    // the warning below is logged.
    auto overrides = handler != nullptr ? handler->GetAnimatorOverrideController() : nullptr;
    if (overrides) {
      animator.SetOverrideController(std::move(overrides));
    } else {
      GameUtils::GameLog::LogWarning("Do not forget to set the runtimeAnimatorController to this component");
    }
  }
  // The animation controller's type belongs to the battle scene: only its
  // handler can find or make one.
  if (handler != nullptr && handler->FindAnimationController(model) == nullptr) {
    handler->SetAnimationController(&handler->AddAnimationController(model));
  }
}

void DetectChildrenChange::FitColliders(engine::Object& model, engine::BoxCollider& box,
                                        engine::CapsuleCollider& capsule) {
  for (std::size_t i = 0; i < model.ChildCount(); ++i) {
    const engine::Object& part = model.Child(i);
    engine::Bounds bounds{};
    // Tells the first renderer apart, since merging it with the empty starting box would pull the
    // origin into the result.
    bool seen = false;
    for (std::size_t j = 0; j < part.ChildCount(); ++j) {
      const engine::Renderer* renderer = part.Child(j).Get<engine::Renderer>();
      if (renderer == nullptr) continue;
      const engine::Bounds found = RendererWorldBounds(*renderer);
      bounds = seen ? Merge(bounds, found) : found;
      seen = true;
    }
    // The centre is taken relative to the part. A box from (-1, 0, -1) to (3, 4, 1) has its centre
    // at (1, 2, 0); with the part at (1, 0, 0) the collider centre becomes (0, 2, 0) and its size
    // (4, 4, 2). A part without renderers has an empty box, leaving its negated position and no
    // size.
    box.center = bounds.center - part.GetTransform().Position();
    box.size = bounds.Size();
    capsule.center = box.center;
    capsule.height = box.size.y;
    GameUtils::GameLog::LogWarning(
        "Colliders boundaries set by default, please take a minute and manually adjust them");
  }
}
