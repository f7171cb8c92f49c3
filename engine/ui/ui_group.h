// `UiGroup`: alpha, interactability and hit blocking for a whole subtree.
// The effective values multiply (alpha) or combine (the flags) up the parent
// chain, stopping after a group that ignores its parent groups.
// `RectClip`: clips drawing and hits of everything below it to its rectangle,
// shrunk by a padding.
#pragma once

#include "engine/anim/tween_target.h"
#include "engine/ui/ui_part.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Object;

// Alpha tweens fade the whole subtree.
class UiGroup final : public UiPart, public AlphaTarget {
 public:
  Role PartRole() const override { return Role::Group; }

  float GetAlpha() const override { return alpha_; }
  void SetAlpha(float alpha) override { alpha_ = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool BlocksHits() const { return blocksHits_; }
  void SetBlocksHits(bool value) { blocksHits_ = value; }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksHits_ = true;
  bool ignoreParentGroups_ = false;
};

// The combined effect of the groups at and above an object.
struct GroupEffect {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksHits = true;

  // Folds in one group; true when the chain stops there.
  bool Apply(const UiGroup& group) {
    alpha *= group.GetAlpha();
    interactable = interactable && group.Interactable();
    blocksHits = blocksHits && group.BlocksHits();
    return group.IgnoreParentGroups();
  }
};

// Walks up from `object` (itself included) over the enabled groups of active
// objects.
GroupEffect GroupEffectAt(const Object& object);

// The padding is inset from each edge: left, bottom, right, top.
struct ClipPadding {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
};

class RectClip final : public UiPart {
 public:
  Role PartRole() const override { return Role::Clip; }

  ClipPadding Padding() const { return padding_; }
  void SetPadding(ClipPadding padding) { padding_ = padding; }
  // The clip area in screen pixels.
  Rect ScreenArea() const;

 private:
  ClipPadding padding_;
};

}  // namespace engine
