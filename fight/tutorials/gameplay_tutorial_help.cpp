// The in-fight tutorial's help display: its messages, the tutorial hand,
// the highlighted elements and the dimming behind them.
#include <string>

#include "core/log/tutorial_journal.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "fight/cards/skill_chosen_handler.h"
#include "fight/cards/skill_handler.h"
#include "fight/controller/game_manager.h"
#include "fight/scene/map_setup_handler.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "fight/tutorials/tutorial_names.h"

namespace fight {

namespace {

using HighlightType = GameplayTutorialManager::HighlightType;
using ActionType = GameplayTutorialManager::ActionType;

// Picks the kinds that get the full dimming in HighlightFightElement. PRIORITY_COIN is left out
// because its own case there switches on the canvas alone. A kind added to the enum does not dim
// until it is listed here.
bool Dims(HighlightType kind) {
  switch (kind) {
    case HighlightType::READY:
    case HighlightType::KILL_COUNT:
    case HighlightType::CENTER_MESSAGE:
    case HighlightType::CARD_PLAYED:
    case HighlightType::PREDICTION:
    case HighlightType::MANA:
    case HighlightType::SKILL:
    case HighlightType::VULNERABLE_EXPLANATION:
      return true;
    default:
      return false;
  }
}

// The lift of a chosen card of the timeline, when it carries one.
void HighlightChosenCard(SkillChosenHandler& card, bool show) {
  // A card without a TutorialHighlightHandler is passed over, so callers may hand in any chosen
  // card.
  if (TutorialHighlightHandler* lift = card.GetObject().Get<TutorialHighlightHandler>())
    lift->ShowHighlight(show, false, false);
}

}  // namespace

// A null record means there is no help to show, and whatever is on screen stays. A given record
// always decides the hand: with m_HandVisuals false, ShowHand takes a shown hand away.
void GameplayTutorialManager::ShowHelp(const HelpData* help) {
  if (help == nullptr) return;
  ShowHelpMessage(*help);
  ShowHand(help->m_HandVisuals);
  HighlightFightElement(help->m_Highlight);
}

// The message is translated first. An empty result returns before the journal and the screen are
// touched, so a message already showing stays up until HideHelpMessage or the next text.
void GameplayTutorialManager::ShowHelpMessage(const HelpData& help) {
  const std::string text = GameUtils::GetTranslationOrTerm(help.m_Message);
  if (text.empty()) return;
  const int position = static_cast<int>(help.m_MessagePosition);
  // Journaled before the screen is looked up, so the step is recorded even when there is no screen
  // to show it on.
  tutorial_journal::Step(GetEngine(), "message \"" + text + "\"", {{"position", std::to_string(position)}});
  fight::GameManager* game = Game();
  if (fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr)
    screen->ShowTutorialMessage(true, text, position);
}

void GameplayTutorialManager::HideHelpMessage() {
  fight::GameManager* game = Game();
  if (fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr)
    screen->ShowTutorialMessage(false, {}, 0);
}

// Chooses the hand's gesture from m_CurrentAction, so that must be set before a call with true.
// Hiding needs no action and clears handShown_ even when the screen is gone.
void GameplayTutorialManager::ShowHand(bool show) {
  fight::GameManager* game = Game();
  fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
  if (!show) {
    if (screen != nullptr) screen->ShowTutorialHandTargeting(false, nullptr, {});
    handShown_ = false;
    return;
  }
  // While handShown_ is set, a further show is ignored, even for a different action;
  // ShowHand(false) has to come between the two. With no action or no screen the flag stays false,
  // so a later call can still show the hand.
  if (handShown_ || !m_CurrentAction || screen == nullptr) return;
  const RoundActions& action = *m_CurrentAction;
  switch (action.m_ActionType) {
    case ActionType::REMOVE_SKILL:
      screen->ShowTutorialHandRemove(true, action.m_SkillDefId);
      break;
    case ActionType::SWAP_SKILLS:
      screen->ShowTutorialHandSwap(true, action.m_SkillDefId, action.m_SwapSkillDefId);
      break;
    case ActionType::CLICK_SKILL:
      screen->ShowHandClickingSkill(true, action.m_SkillDefId);
      break;
    // Kinds without a gesture of their own point from the skill to its target. This goes through
    // the game, which cannot be null here because the screen was obtained from it.
    default:
      game->TutorialHandTargeting(action.m_SkillDefId, action.m_TargetDefId);
      break;
  }
  handShown_ = true;
}

// The dimming consists of a background object and a canvas. With canvasOnly the background object
// keeps its present state and only the canvas changes.
void GameplayTutorialManager::ShowHighlightBackground(bool show, bool canvasOnly) {
  if (!canvasOnly) {
    if (engine::Object* background = m_HighlightBackground.Get()) background->SetActive(show);
  }
  if (engine::Canvas* canvas = m_HighlightBackgroundCanvas.Get()) {
    canvas->GetObject().SetActive(show);
    canvas->SetOverrideSorting(show);
    // The canvas takes its raised order of 11 only while shown and returns to 0, together with the
    // sorting override, when hidden.
    canvas->SetSortingOrder(show ? kDimmingSortingOrder : 0);
  }
}

// Lifts the element registered for the kind, then adds the dimming if Dims asks for it. A kind
// with no registered element skips the lift, while the dimming and the tap prompt are still
// handled. UnhighlightFightElement has to be called with the same kind to undo it.
void GameplayTutorialManager::HighlightFightElement(HighlightType kind) {
  if (kind != HighlightType::NONE) {
    const auto found = m_HighlightReferences.find(kind);
    TutorialHighlightHandler* element = found != m_HighlightReferences.end() ? found->second.Get() : nullptr;
    fight::GameManager* game = Game();
    fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
    tutorial_journal::Ui(GetEngine(), "highlight on", {{"kind", tutorial_names::HighlightName(kind)}});
    switch (kind) {
      // The timeline is the one kind that passes true as the second argument;
      // UnhighlightFightElement mirrors this with its comparison against TIMELINE.
      case HighlightType::TIMELINE:
        if (element != nullptr) element->ShowHighlight(true, true, false);
        break;
      case HighlightType::PRIORITY_COIN:
        if (element != nullptr) element->ShowHighlight(true, false, false);
        ShowHighlightBackground(true, true);
        break;
      case HighlightType::MANA:
        if (element != nullptr) element->ShowHighlight(true, false, false);
        if (screen != nullptr) {
          // Mana also lifts the chosen cards, but just those in use, so idle card slots stay down.
          for (const engine::Ref<SkillChosenHandler>& ref : screen->m_ChosenCards) {
            if (SkillChosenHandler* card = ref.Get(); card != nullptr && card->m_InUse)
              HighlightChosenCard(*card, true);
          }
        }
        break;
      case HighlightType::ENEMY_TEAM:
        ShowEnemyTeamArea(true);
        break;
      // Here the element to lift is a skill button, found through the current action's skill id,
      // so this works only for an action that plays or clicks a skill.
      case HighlightType::SKILL:
        if (m_CurrentAction && (m_CurrentAction->m_ActionType == ActionType::PLAY_SKILL ||
                                m_CurrentAction->m_ActionType == ActionType::CLICK_SKILL)) {
          if (SkillHandler* card = screen != nullptr ? screen->GetSkillButton(m_CurrentAction->m_SkillDefId) : nullptr)
            card->SetTutorialHighlighted(true);
        }
        break;
      case HighlightType::VULNERABLE_EXPLANATION:
        if (element != nullptr) {
          element->GetObject().SetActive(true);
          element->ShowHighlight(true, false, false);
        }
        break;
      default:
        if (element != nullptr) element->ShowHighlight(true, false, false);
        break;
    }
    if (Dims(kind)) ShowHighlightBackground(true, false);
  }
  // Outside the NONE check on purpose of effect: highlighting NONE, or any kind but the centre
  // message, also takes down a tap prompt left from before.
  if (engine::Object* tap = m_ClickToContinue.Get()) tap->SetActive(kind == HighlightType::CENTER_MESSAGE);
}

// Undoes HighlightFightElement and may be called for a kind that is not lit. The dimming goes off
// for any kind but NONE, even if another kind put it up.
void GameplayTutorialManager::UnhighlightFightElement(HighlightType kind) {
  if (kind != HighlightType::NONE) {
    ShowHighlightBackground(false, false);
    const auto found = m_HighlightReferences.find(kind);
    TutorialHighlightHandler* element = found != m_HighlightReferences.end() ? found->second.Get() : nullptr;
    // Journaled only if the element was really lit, which keeps UnhighlightAllFightElements from
    // writing a line for every kind it passes.
    if (element != nullptr && element->m_IsHighlighted) {
      tutorial_journal::Ui(GetEngine(), "highlight off", {{"kind", tutorial_names::HighlightName(kind)}});
    }
    if (element != nullptr) element->ShowHighlight(false, kind == HighlightType::TIMELINE, false);
    fight::GameManager* game = Game();
    fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
    if (kind == HighlightType::MANA && screen != nullptr) {
      for (const engine::Ref<SkillChosenHandler>& ref : screen->m_ChosenCards) {
        // Unlike the lifting, this does not look at m_InUse: a card may have gone out of use since
        // it was lifted and must still come down.
        if (SkillChosenHandler* card = ref.Get()) HighlightChosenCard(*card, false);
      }
    }
    if (kind == HighlightType::ENEMY_TEAM) ShowEnemyTeamArea(false);
    // The button is found again through m_CurrentAction, so this must run before that action is
    // reset or replaced; otherwise the lifted card is not found.
    if (kind == HighlightType::SKILL && screen != nullptr && m_CurrentAction &&
        (m_CurrentAction->m_ActionType == ActionType::PLAY_SKILL ||
         m_CurrentAction->m_ActionType == ActionType::CLICK_SKILL)) {
      if (SkillHandler* card = screen->GetSkillButton(m_CurrentAction->m_SkillDefId))
        card->SetTutorialHighlighted(false);
    }
  }
  if (engine::Object* tap = m_ClickToContinue.Get()) tap->SetActive(false);
}

void GameplayTutorialManager::ShowEnemyTeamArea(bool show) {
  const fight::GameManager* game = Game();
  if (MapSetupHandler* map = game != nullptr ? game->m_MapSetupHandler.Get() : nullptr)
    map->ShowAOETarget(show, true, false, false, false);
}

// Walks the numeric values from 0 through ULTIMATE_HUD, so a kind numbered above ULTIMATE_HUD
// would not be reached.
void GameplayTutorialManager::UnhighlightAllFightElements() {
  for (int kind = 0; kind <= static_cast<int>(HighlightType::ULTIMATE_HUD); ++kind)
    UnhighlightFightElement(static_cast<HighlightType>(kind));
}

// Touches the ready element alone; unlike HighlightFightElement with READY, it leaves the dimming
// and the tap prompt as they are.
void GameplayTutorialManager::ShowReadyHighlight(bool show) {
  const auto found = m_HighlightReferences.find(HighlightType::READY);
  if (found == m_HighlightReferences.end()) return;
  if (TutorialHighlightHandler* ready = found->second.Get()) ready->ShowHighlight(show, false, false);
}

}  // namespace fight
