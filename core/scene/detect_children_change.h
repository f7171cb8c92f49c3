// `DetectChildrenChange`: sits on the root object of a battle character view.
// When it wakes up it points the view's followers and timeline at the
// character's root; when the character's model arrives as the object's
// second child it equips the model for the fight: a kinematic rigid body,
// colliders fitted to its renderers, an animator with the character's
// override controller and the game's animation controller. Whatever the
// model already carries is kept, so later changes add nothing.
#pragma once

#include "engine/core/bounds.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"

class CharacterHandlerLink;

namespace engine {
class BoxCollider;
class CapsuleCollider;
class Renderer;
}  // namespace engine

class DetectChildrenChange : public engine::Component {
 public:
  // Components of the view that implement the links of
  // character_view_links.h: the handler, two followers and the timeline.
  engine::Ref<engine::Component> m_ParentCharacterHandler;
  engine::Ref<engine::Object> m_Root;
  engine::Ref<engine::Component> m_CopyMovement;
  engine::Ref<engine::Component> m_CopyMovement_fixedY;
  engine::Ref<engine::Component> m_CharacterTimelineController;

  void LinkRoot();
  // For each direct child of the model, the colliders are set to the box
  // around the renderers of that child's own children; the last child's
  // values remain.
  static void FitColliders(engine::Object& model, engine::BoxCollider& box, engine::CapsuleCollider& capsule);

  void OnCreate() override;
  void OnChildrenChanged() override;

 private:
  CharacterHandlerLink* Handler() const;
};

// The world-space box around a renderer's mesh; a box of no size at the
// object's position without one.
engine::Bounds RendererWorldBounds(const engine::Renderer& renderer);
