// What `DetectChildrenChange` needs of a battle character view, whose
// components belong to the battle scene: followers that copy the movement
// of a reference object, the timeline controller's character root, and the
// character handler, which receives the model's animator and animation
// controller, knows the override controller and makes the game's animation
// controller component.
#pragma once

#include <memory>

namespace engine {
class Animator;
class AnimatorOverrideController;
class Component;
class Object;
}  // namespace engine

class MovementFollower {
 public:
  virtual ~MovementFollower() = default;
  virtual void SetReferenceObject(engine::Object* reference) = 0;
};

class CharacterTimelineLink {
 public:
  virtual ~CharacterTimelineLink() = default;
  virtual void SetCharacterRoot(engine::Object* root) = 0;
};

class CharacterHandlerLink {
 public:
  virtual ~CharacterHandlerLink() = default;

  virtual std::shared_ptr<engine::AnimatorOverrideController> GetAnimatorOverrideController() const = 0;
  virtual void SetAnimator(engine::Animator* animator) = 0;
  virtual void SetAnimationController(engine::Component* controller) = 0;
  // The game's animation controller component on the model, or null.
  virtual engine::Component* FindAnimationController(const engine::Object& model) const = 0;
  virtual engine::Component& AddAnimationController(engine::Object& model) = 0;
};
