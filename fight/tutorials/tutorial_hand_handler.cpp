/*
 * Runs the tutorial hand's drag loop, its clicking pose and the waits that tie both to the
 * animation. A round of the loop waits for the grab, moves the hand by a clock, asks for the
 * release and the vanishing through animator bools, pauses, and begins again at the origin.
 * WaitForEvent raises a flag that EndOfAnimation lowers when the matching event arrives. The
 * player's own drag of the indicated card cuts the waits short and makes the hand point at the
 * target until the card is let go.
 */
#include "fight/tutorials/tutorial_hand_handler.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "core/log/tutorial_journal.h"
#include "core/utils/animation_wait.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "fight/cards/skill_chosen_handler.h"
#include "fight/cards/skill_handler.h"

namespace fight {

TutorialHandHandler::TutorialHandHandler(const TutorialHandServices& services) : TutorialHandServices(services) {
  // Registered under its name as text, by which the animation's events reach it; the text has to
  // stay the same as the clips use.
  RegisterCall("EndOfAnimation", &TutorialHandHandler::EndOfAnimation);
}

// Copies the position of this moment; a card that moves later does not take the origin with it.
void TutorialHandHandler::SetTutorialHandOrigin(const SkillChosenHandler& card) {
  origin_ = card.GetObject().GetTransform().Position();
}

void TutorialHandHandler::SetTutorialHandOrigin(const SkillHandler& card) {
  origin_ = card.GetObject().GetTransform().Position();
}

bool TutorialHandHandler::DraggingIndicatedSkill(const std::string& skillDefId) const {
  // The dragged id is empty when no card is dragged, so without this line an empty id would match
  // an idle player.
  if (skillDefId.empty()) return false;
  return m_DraggedSkill && m_DraggedSkill() == skillDefId;
}

// Gives a reference, so the waiting task and EndOfAnimation work on the same bool.
bool& TutorialHandHandler::Flag(Wait wait) {
  switch (wait) {
    case Wait::DragStart:
      return waitDragStart_;
    case Wait::DragEnd:
      return waitDragEnd_;
    case Wait::Despawn:
    default:
      return waitDespawn_;
  }
}

void TutorialHandHandler::SetBool(const char* name, bool value) {
  if (engine::Animator* animator = m_Animator.Get()) animator->SetBool(name, value);
}

void TutorialHandHandler::PlaceHand(engine::Vec3 position) {
  if (engine::Object* hand = m_Container.Get()) hand->GetTransform().SetPosition(position);
}

const char* TutorialHandHandler::EventName(Wait wait) {
  switch (wait) {
    case Wait::DragStart:
      return kDragStart;
    case Wait::DragEnd:
      return kDragEnd;
    case Wait::Despawn:
    default:
      return kDespawn;
  }
}

engine::Task TutorialHandHandler::WaitForEvent(Wait wait, std::string skillDefId) {
  bool& flag = Flag(wait);
  // Raised at the start of the wait, so an event that came earlier does not count for it.
  flag = true;
  co_await GameUtils::WaitForAnimation(GetObject(), EventName(wait), kEventWaitSeconds, [this, &flag, &skillDefId] {
    return !flag || DraggingIndicatedSkill(skillDefId);
  });
  // After a timeout or a drag no event has lowered the flag, so it is done here.
  flag = false;
}

void TutorialHandHandler::RestartAnimation() {
  engine::Animator* animator = m_Animator.Get();
  const engine::AnimatorController* controller = animator != nullptr ? animator->Controller() : nullptr;
  // Without a controller that has states there is no entry to play; the demonstration still moves
  // the hand.
  if (controller == nullptr || controller->states.empty()) return;
  animator->Play(controller->states[static_cast<std::size_t>(controller->DefaultStateIndex())].name);
  for (const char* name : {"end_drag", "despawn", "respawn"}) animator->SetBool(name, false);
}

engine::Task TutorialHandHandler::TutorialHandTargeting(engine::Vec3 target, std::string skillDefId, bool dragSquare,
                                                        float movementTime) {
  float clock = 0.0f;
  // A local copy: an origin set during a round takes effect when the next one begins, not in the
  // middle of a move.
  engine::Vec3 origin = origin_;
  SetBool("drag_square", dragSquare);
  SetBool("click", false);
  SetBool("point", false);
  RestartAnimation();
  waitDragStart_ = waitDragEnd_ = waitDespawn_ = false;
  PlaceHand(origin);
  tutorial_journal::Ui(GetEngine(), "hand drag",
                       {{"from", tutorial_journal::Point(origin)},
                        {"to", tutorial_journal::Point(target)},
                        {"skill", skillDefId.empty() ? "none" : skillDefId}});
  if (!DraggingIndicatedSkill(skillDefId)) co_await WaitForEvent(Wait::DragStart, skillDefId);
  while (true) {
    SetBool("point", DraggingIndicatedSkill(skillDefId));
    if (DraggingIndicatedSkill(skillDefId)) {
      SetBool("point", true);
      PlaceHand(target);
      tutorial_journal::Ui(GetEngine(), "hand points", {{"at", tutorial_journal::Point(target)}});
      while (DraggingIndicatedSkill(skillDefId)) co_await engine::NextFrame();
      // Called before origin_ is read, because it may set a new one. Without it the old origin is
      // used again.
      if (m_ResetOrigin) m_ResetOrigin();
      origin = origin_;
      PlaceHand(origin);
      SetBool("point", false);
      if (!DraggingIndicatedSkill(skillDefId)) co_await WaitForEvent(Wait::DragStart, skillDefId);
      clock = 0.0f;
      continue;
    }
    // From x 100 to 400 in 1 second, a clock of 0.5 puts the hand at 250. A time of zero would
    // divide by zero, so it counts as arrived at once.
    const float t = movementTime > 0.0f ? std::clamp(clock / movementTime, 0.0f, 1.0f) : 1.0f;
    PlaceHand(engine::Vec3::Lerp(origin, target, t));
    // The clamp above has put the hand exactly on the target by now. A drag that starts during
    // this branch shortens the waits still to come, so the loop soon gets back to the top and
    // points.
    if (clock >= movementTime) {
      SetBool("end_drag", true);
      co_await WaitForEvent(Wait::DragEnd, skillDefId);
      SetBool("end_drag", false);
      SetBool("despawn", true);
      co_await WaitForEvent(Wait::Despawn, skillDefId);
      origin = origin_;
      SetBool("despawn", false);
      // The length of a frame is added after it has passed: with frames of 0.1 seconds the pause
      // lasts three of them, 0.3 seconds.
      for (float pause = 0.0f; pause < kRespawnPauseSeconds && !DraggingIndicatedSkill(skillDefId);
           pause += GetEngine().GetTime().Delta()) {
        co_await engine::NextFrame();
      }
      clock = 0.0f;
      SetBool("respawn", true);
      PlaceHand(origin);
      // Cleared after the jump back to the origin, which would otherwise leave a streak across the
      // screen.
      if (engine::TrailRenderer* trail = m_TrailRenderer.Get()) trail->Clear();
      co_await WaitForEvent(Wait::DragStart, skillDefId);
      SetBool("respawn", false);
    }
    co_await engine::NextFrame();
    clock += GetEngine().GetTime().Delta();
  }
}

void TutorialHandHandler::ShowHandClickingTarget(bool show, engine::Vec3 position) {
  SetBool("point", false);
  // When hiding, the position is ignored and the hand stays where it was.
  if (show) PlaceHand(position);
  SetBool("click", show);
  tutorial_journal::Ui(GetEngine(), show ? "clicking hand on" : "clicking hand off",
                       show ? std::vector<engine::JournalField>{{"at", tutorial_journal::Point(position)}}
                            : std::vector<engine::JournalField>{});
}

void TutorialHandHandler::EnableContainer(bool show) {
  if (engine::Object* hand = m_Container.Get()) hand->SetActive(show);
}

// Lowers the flag and nothing more; the waiting task sees it at its next check. Other names are
// ignored.
void TutorialHandHandler::EndOfAnimation(const std::string& eventName) {
  if (eventName == kDragStart) {
    waitDragStart_ = false;
  } else if (eventName == kDragEnd) {
    waitDragEnd_ = false;
  } else if (eventName == kDespawn) {
    waitDespawn_ = false;
  }
}

}  // namespace fight
