#include "autoplay/tutorial_moves.h"

#include <string>
#include <utility>

#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/skill_chosen_handler.h"
#include "fight/cards/skill_handler.h"
#include "fight/controller/autoplay_seat.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/prediction_mode_manager.h"
#include "fight/controller/raid_ui_manager.h"
#include "fight/controller/skills_manager.h"
#include "fight/hud/button_ready_handler.h"
#include "fight/results/popup_gameplay_server_error_handler.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/spawn_point_handler.h"
#include "fight/scene/targeting_points.h"
#include "fight/tutorials/dialogue_manager.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "fight/tutorials/highlight_arrow_handler.h"
#include "fight/tutorials/tutorial_names.h"
#include "shell/root/persistent_managers.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "ui/kit/layout_kit.h"
#include "ui/popups/popups_manager.h"

namespace autoplay {

namespace {

using ActionType = TutorialData::RoundActions::ActionType;

// How far left of its place a chosen card is dropped to leave the timeline.
constexpr float kRemoveDistance = 400.0f;

engine::Vec2 ScreenCentre(const engine::Engine& engine) {
  return {static_cast<float>(engine.GetScreen().width) * 0.5f, static_cast<float>(engine.GetScreen().height) * 0.5f};
}

engine::Vec2 CentreOf(const engine::Object& object) {
  if (const engine::RectNode* rect = object.Get<engine::RectNode>()) return rect->ScreenRect().Center();
  const engine::Vec3 at = object.GetTransform().Position();
  return {at.x, at.y};
}

Move TapOn(const engine::Object& object) {
  return {Move::Kind::Tap, CentreOf(object), {}, ui::kit::PathOf(object), {}, {}};
}

Move TapScreen(const engine::Engine& engine) { return {Move::Kind::Tap, ScreenCentre(engine), {}, "screen", {}, {}}; }

Move Drag(engine::Vec2 from, engine::Vec2 to, std::string card, std::string target) {
  return {Move::Kind::Drag, from, to, std::move(card), std::move(target), {}};
}

// The definition of the character a view shows, as the script names it:
// the staged character's (a hero's view knows its variant instead), else
// the view's own.
std::string DefIdOf(const GameManager& game, const fight::CharacterManager::View& view) {
  const Raid::CharacterPtr character = game.StageCharacter(view.id);
  if (character != nullptr && character->m_DefId.has_value()) return *character->m_DefId;
  const fight::CharacterHandler* handler = view.handler.Get();
  return handler != nullptr ? handler->m_DefId : std::string();
}

// Where a card is dropped on a character: the middle of what a pointer
// hits there, the upright capsule over its spawn point, else the body's
// centre.
engine::Vec3 AimPoint(const fight::CharacterManager::View& view, const engine::Object& object) {
  const fight::CharacterHandler* handler = view.handler.Get();
  if (handler == nullptr) return object.GetTransform().Position();
  if (const fight::SpawnPointHandler* spawn = handler->m_SpawnPoint.Get())
    return spawn->GetObject().GetTransform().Position() + engine::Vec3{0.0f, fight::kTargetingHeight, 0.0f};
  return handler->GetWorldPointCenter();
}

// The screen point of the character the scripted action names; the centre
// of the screen for none (as the tutorial hand points there too).
std::optional<engine::Vec2> TargetPoint(const engine::Engine& engine, const GameManager& game,
                                        const std::string& targetDefId) {
  if (targetDefId.empty()) return ScreenCentre(engine);
  const fight::CharacterManager* characters = game.m_CharacterManager.Get();
  const engine::Camera* camera = GameUtils::GetMainCamera();
  if (characters == nullptr || camera == nullptr) return std::nullopt;
  for (const auto* side : {&characters->m_EnemyViews, &characters->m_PlayerViews}) {
    for (const fight::CharacterManager::View& view : *side) {
      const engine::Object* object = view.object.Get();
      if (object == nullptr || DefIdOf(game, view) != targetDefId) continue;
      const engine::Vec3 at = camera->WorldToScreenPoint(AimPoint(view, *object));
      return engine::Vec2{at.x, at.y};
    }
  }
  return std::nullopt;
}

// Where a card whose scripted play names no target is dropped: on the
// first character the card may go to, as a person would drop it (the
// middle of the screen hits nobody); the centre of the screen when the
// card may go to none (it then plays on an area of the board).
std::pair<engine::Vec2, std::string> AnyTargetOf(const engine::Engine& engine, const GameManager& game,
                                                 const fight::SkillHandler& card) {
  const Raid::SkillPtr& skill = card.m_Skill;
  SkillsManager* targeting = game.m_SkillsManager.Get();
  const fight::CharacterManager* characters = game.m_CharacterManager.Get();
  const engine::Camera* camera = GameUtils::GetMainCamera();
  if (skill != nullptr && targeting != nullptr && characters != nullptr && camera != nullptr) {
    for (const auto* side : {&characters->m_PlayerViews, &characters->m_EnemyViews}) {
      for (const fight::CharacterManager::View& view : *side) {
        const engine::Object* object = view.object.Get();
        // Asked without confirming: nothing is chosen yet.
        if (object == nullptr || targeting->GetTargetForSkill(view.id, skill, false).empty()) continue;
        const engine::Vec3 at = camera->WorldToScreenPoint(AimPoint(view, *object));
        return {engine::Vec2{at.x, at.y}, DefIdOf(game, view)};
      }
    }
  }
  return {ScreenCentre(engine), "screen"};
}

std::optional<Move> TapReady(const GameManager& game) {
  const RaidUIManager* screen = game.m_RaidUIManager.Get();
  const fight::ButtonReadyHandler* ready = screen != nullptr ? screen->m_ButtonReadyHandler.Get() : nullptr;
  if (ready == nullptr) return std::nullopt;
  // The button itself: the ready block also holds the round's subtitle.
  if (const engine::Button* button = ready->GetObject().GetInChildren<engine::Button>())
    return TapOn(button->GetObject());
  return TapOn(ready->GetObject());
}

bool AnyPopupShown(engine::Engine& engine) {
  const ui::PopupsManager* popups = ui::PopupsManager::Find(engine);
  return popups != nullptr && popups->IsAnyPopupShown();
}

std::optional<Move> ScriptedMove(engine::Engine& engine, const GameManager& game,
                                 const TutorialData::RoundActions& action) {
  const RaidUIManager* screen = game.m_RaidUIManager.Get();
  switch (action.m_ActionType) {
    case ActionType::MESSAGE:
      return TapScreen(engine);
    case ActionType::READY:
      return TapReady(game);
    case ActionType::PLAY_SKILL: {
      // A play the player may leave out is made all the same, as the hint
      // asks (a tutorial may refuse ready while a card can be played).
      const fight::SkillHandler* card = screen != nullptr ? screen->GetSkillButton(action.m_SkillDefId) : nullptr;
      if (card == nullptr) return std::nullopt;
      if (action.m_TargetDefId.empty()) {
        const auto [to, target] = AnyTargetOf(engine, game, *card);
        return Drag(CentreOf(card->GetObject()), to, action.m_SkillDefId, target);
      }
      const std::optional<engine::Vec2> to = TargetPoint(engine, game, action.m_TargetDefId);
      if (!to) return std::nullopt;
      return Drag(CentreOf(card->GetObject()), *to, action.m_SkillDefId, action.m_TargetDefId);
    }
    case ActionType::CLICK_SKILL: {
      // The card's details open on a click and close with the back key.
      if (AnyPopupShown(engine)) return Move{Move::Kind::Key, {}, {}, "escape", {}, {}};
      // The card in the hand, or on the timeline once played.
      if (const fight::SkillHandler* card = screen != nullptr ? screen->GetSkillButton(action.m_SkillDefId) : nullptr)
        return TapOn(card->GetObject());
      if (const fight::SkillChosenHandler* card =
              screen != nullptr ? screen->GetChosenCard(action.m_SkillDefId) : nullptr)
        return TapOn(card->GetObject());
      return std::nullopt;
    }
    case ActionType::SWAP_SKILLS: {
      const fight::SkillChosenHandler* card = screen != nullptr ? screen->GetChosenCard(action.m_SkillDefId) : nullptr;
      const fight::SkillChosenHandler* other =
          screen != nullptr ? screen->GetChosenCard(action.m_SwapSkillDefId) : nullptr;
      if (card == nullptr || other == nullptr) return std::nullopt;
      Move move =
          Drag(CentreOf(card->GetObject()), CentreOf(other->GetObject()), action.m_SkillDefId, action.m_SwapSkillDefId);
      move.onto = engine::Ref<engine::Object>(&other->GetObject());
      return move;
    }
    case ActionType::REMOVE_SKILL: {
      const fight::SkillChosenHandler* card = screen != nullptr ? screen->GetChosenCard(action.m_SkillDefId) : nullptr;
      if (card == nullptr) return std::nullopt;
      const engine::Vec2 from = CentreOf(card->GetObject());
      return Drag(from, {from.x - kRemoveDistance, from.y}, action.m_SkillDefId, "away");
    }
    case ActionType::CLICK_PREDICTION: {
      const PredictionModeManager* prediction = engine.FindFirst<PredictionModeManager>();
      const engine::Object* button = prediction != nullptr ? prediction->m_PredictionButton.Get() : nullptr;
      if (button == nullptr) return std::nullopt;
      return TapOn(*button);
    }
  }
  return std::nullopt;
}

std::optional<Move> FightMove(engine::Engine& engine) {
  const GameManager* game = GameManager::Instance();
  const fight::GameplayTutorialManager* tutorial = game != nullptr ? game->m_TutorialManager.Get() : nullptr;
  if (tutorial == nullptr || tutorial->GetConfig() == nullptr) return std::nullopt;
  const bool detailsAsked =
      tutorial->m_CurrentAction.has_value() && tutorial->m_CurrentAction->m_ActionType == ActionType::CLICK_SKILL;
  // A message, an interruption or the welcome panel waits for a tap,
  // unless it asks for a card's details.
  if (tutorial->IsWaitingForTap() && !detailsAsked) return TapScreen(engine);
  if (!tutorial->IsWaitingForAction() || !tutorial->m_CurrentAction.has_value()) return std::nullopt;
  // A fight that plays itself leaves the player only the rounds of its
  // script; in the others it chooses the cards and closes the phase.
  if (fight::AutoplaysInput(*game)) return std::nullopt;
  return ScriptedMove(engine, *game, *tutorial->m_CurrentAction);
}

}  // namespace

engine::Vec2 DragEnd(const Move& move) {
  const engine::Object* onto = move.onto.Get();
  return onto != nullptr ? CentreOf(*onto) : move.to;
}

// The server cannot go on with the match: an unattended player leaves it
// (a retry would only repeat the request that keeps failing).
std::optional<Move> LeaveServerError(engine::Engine& engine) {
  const ui::PopupsManager* popups = ui::PopupsManager::Find(engine);
  if (popups == nullptr || !popups->IsPopupShown(ui::PopupKind::GAMEPLAY_SERVER_ERROR)) return std::nullopt;
  for (const fight::PopupGameplayServerErrorHandler* popup : engine.FindAll<fight::PopupGameplayServerErrorHandler>()) {
    const engine::Button* leave = popup != nullptr ? popup->m_LeaveButton.Get() : nullptr;
    if (leave != nullptr && leave->GetObject().ActiveInTree()) return TapOn(leave->GetObject());
  }
  return std::nullopt;
}

std::optional<Move> NextTutorialMove(engine::Engine& engine) {
  if (!GameUtils::CanProcessInput()) return std::nullopt;
  if (std::optional<Move> leave = LeaveServerError(engine)) return leave;
  // The arrow names the control to use.
  for (const fight::HighlightArrowHandler* arrow : engine.FindAll<fight::HighlightArrowHandler>()) {
    const engine::Object* target = arrow != nullptr ? arrow->PointedTarget() : nullptr;
    if (target != nullptr && target->Get<engine::RectNode>() != nullptr) return TapOn(*target);
  }
  shell::PersistentManagers* root = shell::PersistentManagers::Instance();
  const auto* dialogue =
      root != nullptr ? dynamic_cast<const fight::DialogueManager*>(root->m_DialogueManager.Get()) : nullptr;
  if (dialogue != nullptr && dialogue->CurrentStep() != nullptr) return TapScreen(engine);
  return FightMove(engine);
}

std::string ScriptedActionWaiting(engine::Engine& /*engine*/) {
  const GameManager* game = GameManager::Instance();
  const fight::GameplayTutorialManager* tutorial = game != nullptr ? game->m_TutorialManager.Get() : nullptr;
  if (tutorial == nullptr || !tutorial->IsWaitingForAction() || !tutorial->m_CurrentAction.has_value()) return {};
  if (fight::AutoplaysInput(*game)) return {};
  return tutorial_names::ActionTypeName(tutorial->m_CurrentAction->m_ActionType);
}

}  // namespace autoplay
