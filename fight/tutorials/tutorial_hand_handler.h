// `TutorialHandHandler`: the animated pointing hand of the scripted
// tutorials. It clicks on a point, or loops a drag demonstration from an
// origin (in a fight, the card to play) to a target; while the player
// really drags the indicated card it stops and points at the target.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/vector_math.h"
#include "engine/render/particle.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace fight {

class SkillChosenHandler;
class SkillHandler;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct TutorialHandRefs : ui::kit::Refs<TutorialHandRefs> {
  // The hand object that is moved and shown.
  engine::Ref<engine::Object> m_Container;
  // Its poses, driven by the bools "point", "click", "drag_square",
  // "end_drag", "despawn" and "respawn"; their clips send the events the
  // demonstration waits for to `EndOfAnimation`.
  engine::Ref<engine::Animator> m_Animator;
  engine::Ref<engine::TrailRenderer> m_TrailRenderer;
};

// What the hand follows of the fight, handed in by its builder.
struct TutorialHandServices : ui::kit::Services<TutorialHandServices> {
  // The hand card the fight controller's player drags now (its definition
  // id; empty when none).
  std::function<std::string()> m_DraggedSkill;
  // After the player's drag the demonstration starts again from the card
  // the tutorial highlights.
  std::function<void()> m_ResetOrigin;
  // The menus tutorial's hand demonstrates outside a fight, where no card
  // is dragged.
  static constexpr std::array kOptional{std::string_view("m_DraggedSkill"), std::string_view("m_ResetOrigin")};
};

class TutorialHandHandler : public engine::Component, public TutorialHandRefs, public TutorialHandServices {
 public:
  // The longest a demonstration waits for one of the hand's animation
  // events before it moves on without it.
  static constexpr float kEventWaitSeconds = 3.0f;
  // The pause between the hand vanishing and reappearing at the origin.
  static constexpr float kRespawnPauseSeconds = 0.25f;
  // The events of the hand's animation: it has grabbed, let go, vanished.
  static constexpr const char* kDragStart = "drag_start";
  static constexpr const char* kDragEnd = "drag_end";
  static constexpr const char* kDespawn = "despawn";

  explicit TutorialHandHandler(const TutorialHandServices& services = {});
  TutorialHandHandler(const TutorialHandHandler&) = default;

  engine::Vec3 TutorialHandOrigin() const { return origin_; }
  void SetTutorialHandOrigin(engine::Vec3 origin) { origin_ = origin; }
  // The card's current position.
  void SetTutorialHandOrigin(const SkillChosenHandler& card);
  void SetTutorialHandOrigin(const SkillHandler& card);

  // Whether the fight controller is dragging the card of this skill; false
  // for an empty id.
  bool DraggingIndicatedSkill(const std::string& skillDefId) const;

  // The looping drag demonstration towards `target`; the caller stops the
  // task to end it. Without a skill id the player never counts as dragging.
  engine::Task TutorialHandTargeting(engine::Vec3 target, std::string skillDefId, bool dragSquare, float movementTime);
  void ShowHandClickingTarget(bool show, engine::Vec3 position);
  void EnableContainer(bool show);
  // Sent by the hand's animation: "drag_start", "drag_end", "despawn".
  void EndOfAnimation(const std::string& eventName);

  bool WaitingForDragStart() const { return waitDragStart_; }

 private:
  enum class Wait { DragStart, DragEnd, Despawn };
  // Waits for the event, at most kEventWaitSeconds, and not at all once the
  // player drags the indicated card.
  engine::Task WaitForEvent(Wait wait, std::string skillDefId);
  static const char* EventName(Wait wait);
  bool& Flag(Wait wait);
  // A demonstration starts the hand's animation afresh at its entry, the
  // release, vanish and reappear asks of a stopped one cleared.
  void RestartAnimation();
  void SetBool(const char* name, bool value);
  void PlaceHand(engine::Vec3 position);

  engine::Vec3 origin_{};
  bool waitDragStart_ = false;
  bool waitDragEnd_ = false;
  bool waitDespawn_ = false;
};

}  // namespace fight
