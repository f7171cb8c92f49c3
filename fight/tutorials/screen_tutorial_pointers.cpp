/*
 * Shows the raid screen's tutorial pointers: the dragging or clicking hand, the message banners
 * and the highlight arrow. The drag calls work out an origin and a target, store the origin in the
 * hand handler and start one delayed task that runs the handler's endless loop. The task's handle,
 * m_TutorialHandTask, is shared by the drag and clicking calls, so a new drag replaces the old one
 * and hiding stops it. The timed remove demonstration runs as a task of its own around these calls
 * and uses m_HideRemoveSpellHand to settle whether its end still has anything to hide.
 */
#include "fight/screen/screen_tutorial_pointers.h"

#include <cstddef>
#include <cstdio>
#include <string>

#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "fight/cards/skill_chosen_handler.h"
#include "fight/cards/skill_handler.h"
#include "fight/links/character_views_links.h"
#include "fight/links/fight_controller_links.h"
#include "fight/scene/character_handler.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/tutorials/highlight_arrow_handler.h"
#include "fight/tutorials/tutorial_hand_handler.h"
#include "sim/combat/skill.h"
#include "ui/tooltips/invalid_action_message_handler.h"

namespace fight {

namespace {

// These times cover the hand's travel from origin to target alone; the delay before it and the
// waits for animation events come on top.
constexpr float kTargetingMoveSeconds = 1.5f;
constexpr float kRemoveMoveSeconds = 0.75f;
constexpr float kSwapMoveSeconds = 0.5f;
// How far left of a chosen card the remove demonstration drags it.
constexpr float kRemoveDistance = 200.0f;

// A coordinate of the journal's hand lines, to the hundredth.
std::string Coordinate(float value) {
  // snprintf cuts a longer text to the 31 characters that fit beside the terminator. A value of 10
  // is written as "10.00".
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

engine::Vec3 PositionOf(const engine::Component& component) { return component.GetObject().GetTransform().Position(); }

// A card without a skill or without an id gives an empty string, with which the hand never takes
// the player for dragging the card.
std::string SkillDefIdOf(const fight::SkillHandler& card) {
  return card.m_Skill != nullptr ? card.m_Skill->m_SkillDefId.value_or(std::string()) : std::string();
}

}  // namespace

void ScreenTutorialPointers::SetTutorialHandOrigin(const fight::SkillHandler& card) {
  if (fight::TutorialHandHandler* hand = screen_->m_TutorialHandHandler.Get()) hand->SetTutorialHandOrigin(card);
}

void ScreenTutorialPointers::SetTutorialHandOrigin(const fight::SkillChosenHandler& card) {
  if (fight::TutorialHandHandler* hand = screen_->m_TutorialHandHandler.Get()) hand->SetTutorialHandOrigin(card);
}

void ScreenTutorialPointers::StopTutorialHand() {
  // The task has to stop as well as the container being hidden: a task still in its delay would
  // otherwise show the container again.
  screen_->GetEngine().StopTask(m_TutorialHandTask);
  if (engine::Object* container = screen_->m_ContainerHandTutorial.Get()) container->SetActive(false);
}

// The id is taken by value because the task keeps running after the caller's string may be gone.
engine::Task ScreenTutorialPointers::TutorialHandTask(engine::Vec3 target, std::string skillDefId, float movementTime) {
  co_await engine::Seconds(RaidUIManager::kTutorialHandDelaySeconds);
  if (engine::Object* container = screen_->m_ContainerHandTutorial.Get()) container->SetActive(true);
  fight::TutorialHandHandler* hand = screen_->m_TutorialHandHandler.Get();
  if (hand == nullptr) co_return;
  co_await hand->TutorialHandTargeting(target, std::move(skillDefId), false, movementTime);
}

void ScreenTutorialPointers::StartTutorialHandTask(engine::Vec3 target, const std::string& skillDefId,
                                                   float movementTime) {
  // The demonstration loops until it is stopped, so without this two tasks would move the same
  // hand in turn.
  screen_->GetEngine().StopTask(m_TutorialHandTask);
  m_TutorialHandTask = engine::StartTask(*screen_, TutorialHandTask(target, skillDefId, movementTime));
}

void ScreenTutorialPointers::ShowTutorialHandTargeting(bool show, const fight::SkillHandler* card,
                                                       const std::string& targetDefId) {
  if (!show || card == nullptr) {
    StopTutorialHand();
    return;
  }
  engine::Vec3 target{};
  if (targetDefId.empty()) {
    // Without an anchor the target stays at zero.
    if (const engine::Object* centre = screen_->m_CenterAnchor.Get()) target = centre->GetTransform().Position();
  } else {
    const fight::FightControllerLinks* game = ui::kit::Seated(screen_->m_Controller);
    const CharacterViewsLinks* characters = game != nullptr ? game->FightCharacters() : nullptr;
    const CharacterHandler* view =
        characters != nullptr ? characters->GetCharacterHandlerByDefId(targetDefId) : nullptr;
    const engine::Camera* camera = GameUtils::GetMainCamera();
    if (view != nullptr) {
      // The hand moves among screen positions, so a character's place in the world is projected
      // first. Without a camera the world position is used as it is.
      target = camera != nullptr ? camera->WorldToScreenPoint(PositionOf(*view)) : PositionOf(*view);
    } else {
      screen_->GetEngine().GetJournal().Warning("tutorial.ui", "hand target missing", {{"target", targetDefId}});
      if (const engine::Object* centre = screen_->m_CenterAnchor.Get()) target = centre->GetTransform().Position();
    }
  }
  // The origin has to be set before the next lines read it back. With the origin's z as its own,
  // the target differs from it in x and y only, and the hand keeps the card's depth all the way.
  SetTutorialHandOrigin(*card);
  if (const fight::TutorialHandHandler* hand = screen_->m_TutorialHandHandler.Get())
    target.z = hand->TutorialHandOrigin().z;
  StartTutorialHandTask(target, SkillDefIdOf(*card), kTargetingMoveSeconds);
}

void ScreenTutorialPointers::ShowTutorialHandRemove(bool show, const std::string& skillDefId) {
  // Hiding and an unknown card take the same path: both leave no card, and the running
  // demonstration is stopped.
  fight::SkillChosenHandler* card = show ? screen_->GetChosenCard(skillDefId) : nullptr;
  if (card == nullptr) {
    StopTutorialHand();
    return;
  }
  SetTutorialHandOrigin(*card);
  const engine::Vec3 right = card->GetObject().GetTransform().Right();
  // The direction is the card's own, so a turned card is dragged along its turned axis. An
  // unturned card at 200,100 gives the target 0,100.
  StartTutorialHandTask(PositionOf(*card) - right * kRemoveDistance, skillDefId, kRemoveMoveSeconds);
}

void ScreenTutorialPointers::ShowTutorialHandSwap(bool show, const std::string& skillDefId,
                                                  const std::string& otherSkillDefId) {
  fight::SkillChosenHandler* card = show ? screen_->GetChosenCard(skillDefId) : nullptr;
  const fight::SkillChosenHandler* other = show ? screen_->GetChosenCard(otherSkillDefId) : nullptr;
  // Both cards must be there; if one is missing, a demonstration already running is stopped too.
  if (card == nullptr || other == nullptr) {
    StopTutorialHand();
    return;
  }
  SetTutorialHandOrigin(*card);
  StartTutorialHandTask(PositionOf(*other), skillDefId, kSwapMoveSeconds);
}

engine::Task ScreenTutorialPointers::ShowTutorialHandRemoveCoroutine(std::string skillDefId) {
  // The reference to the id is good for the whole wait, since the string lives in this coroutine's
  // own frame.
  co_await engine::Until([this, &skillDefId] { return screen_->GetChosenCard(skillDefId) != nullptr; });
  // Raised once the card exists, so a call of HideTutorialHandRemove before that changes nothing.
  screen_->m_HideRemoveSpellHand = true;
  co_await engine::Seconds(RaidUIManager::kTutorialHandDelaySeconds);
  ShowTutorialHandRemove(true, skillDefId);
  co_await engine::Seconds(RaidUIManager::kTutorialRemoveHandSeconds);
  HideTutorialHandRemove();
}

void ScreenTutorialPointers::ShowTutorialHandRemoveCoroutineHelper(const std::string& skillDefId) {
  // The handle is not kept, so StopTutorialHand does not end this task. It runs on to its last
  // line, where the flag decides whether anything is hidden.
  engine::StartTask(*screen_, ShowTutorialHandRemoveCoroutine(skillDefId));
}

void ScreenTutorialPointers::HideTutorialHandRemove() {
  if (!screen_->m_HideRemoveSpellHand) return;
  // Clearing the flag makes the hide happen once, whichever comes first, the player's drag or the
  // end of the time. A second call returns above and leaves alone what has been shown since.
  screen_->m_HideRemoveSpellHand = false;
  ShowTutorialHandRemove(false, {});
  ShowTutorialMessage(false, {}, 0);
}

void ScreenTutorialPointers::ShowHandClickingSkill(bool show, const std::string& skillDefId) {
  const fight::SkillHandler* card = screen_->GetSkillButton(skillDefId);
  engine::Vec3 position = card != nullptr ? PositionOf(*card) : engine::Vec3{};
  position.z -= 1.0f;
  // A missing card turns the show into a hide. The position made up for it is then not used, as
  // the hand is placed only when shown.
  ShowHandClickingTarget(show && card != nullptr, position);
}

void ScreenTutorialPointers::ShowHandClickingTarget(bool show, engine::Vec3 position) {
  if (show) {
    screen_->GetEngine().GetJournal().Info(
        "tutorial.ui", "hand click",
        {{"x", Coordinate(position.x)}, {"y", Coordinate(position.y)}, {"z", Coordinate(position.z)}});
  } else {
    screen_->GetEngine().GetJournal().Info("tutorial.ui", "hand hidden");
    // Only hiding stops a drag task; showing the click leaves it running.
    screen_->GetEngine().StopTask(m_TutorialHandTask);
  }
  if (engine::Object* container = screen_->m_ContainerHandTutorial.Get()) container->SetActive(show);
  if (fight::TutorialHandHandler* hand = screen_->m_TutorialHandHandler.Get())
    hand->ShowHandClickingTarget(show, position);
}

bool ScreenTutorialPointers::DraggingIndicatedSkill(const std::string& skillDefId) const {
  const fight::TutorialHandHandler* hand = screen_->m_TutorialHandHandler.Get();
  return hand != nullptr && hand->DraggingIndicatedSkill(skillDefId);
}

// Stops each banner except the one at the position, so at most one is shown. With six banners, a
// position of -1 or 6 matches none and hides them all. An unbound entry is skipped but keeps its
// index, so the later positions do not shift.
void ScreenTutorialPointers::ShowTutorialMessage(bool show, const std::string& text, int position) {
  for (std::size_t i = 0; i < screen_->m_TutorialMessages.size(); ++i) {
    ui::InvalidActionMessageHandler* banner = screen_->m_TutorialMessages[i].Get();
    if (banner == nullptr) continue;
    if (show && static_cast<int>(i) == position) {
      banner->ShowMessage(text);
    } else {
      banner->StopShowing();
    }
  }
}

// A screen without an arrow ignores the call. For hiding, the element may be null.
void ScreenTutorialPointers::ShowHighlightArrow(bool show, const engine::RectNode* element) {
  if (fight::HighlightArrowHandler* arrow = screen_->m_HighlightArrow.Get()) arrow->ShowHighlightArrow(show, element);
}

void ScreenTutorialPointers::ShowHighlightArrow(bool show, engine::Vec3 position, bool flip) {
  if (fight::HighlightArrowHandler* arrow = screen_->m_HighlightArrow.Get())
    arrow->ShowHighlightArrow(show, position, flip);
}

}  // namespace fight
