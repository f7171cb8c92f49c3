// The in-fight tutorial's action task: how each kind of scripted action
// waits for the player, with its timed help.
#include <string>

#include "core/log/tutorial_journal.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fight/controller/game_manager.h"
#include "fight/screen/prediction_mode_manager.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "fight/tutorials/skill_details_tutorial_message.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

// The prediction display is switched on.
bool PredictionShown(const fight::GameManager& game) {
  // A missing screen or prediction manager counts as not shown, so PredictionWait goes on waiting
  // instead of finishing early.
  const fight::RaidUIManager* screen = game.m_RaidUIManager.Get();
  const fight::PredictionModeManager* prediction = screen != nullptr ? screen->m_PredictionModeManager.Get() : nullptr;
  return prediction != nullptr && !prediction->m_PredictionDisabled;
}

}  // namespace

// The pointer leads into `help_`, which ActionTask clears for each new action, so it must not be
// kept beyond the current one. Null means the action has no help of that kind.
const GameplayTutorialManager::HelpData* GameplayTutorialManager::Help(HelpType kind) const {
  const auto found = help_.find(kind);
  return found != help_.end() ? &found->second : nullptr;
}

// Copies the action's help, runs the wait that fits its kind and then cleans up through EndAction.
// The waits loop while `waiting_` is set. It is not set here, so it must already be true when the
// task starts, and clearing it from elsewhere ends the waits as well. Without `m_ShowHelp` the map
// stays empty and no timed help appears.
engine::Task GameplayTutorialManager::ActionTask(bool optional) {
  help_.clear();
  handShown_ = false;
  if (m_CurrentAction && m_CurrentAction->m_ShowHelp) {
    for (const HelpType kind : {HelpType::TIMER, HelpType::TARGETING, HelpType::MISS_TARGET, HelpType::SKILL_DETAILS}) {
      if (const HelpData* help = m_CurrentAction->m_HelpData.Find(kind)) help_[kind] = *help;
    }
  }
  // A missing action runs as MESSAGE. Its help map is empty, so MessageWait returns before it
  // would read `m_CurrentAction`.
  const ActionType kind = m_CurrentAction ? m_CurrentAction->m_ActionType : ActionType::MESSAGE;
  switch (kind) {
    case ActionType::PLAY_SKILL:
      co_await PlaySkillWait(optional);
      break;
    case ActionType::READY:
      co_await ReadyWait(optional);
      break;
    case ActionType::SWAP_SKILLS:
    case ActionType::REMOVE_SKILL:
    case ActionType::CLICK_SKILL:
      co_await ClickWait();
      break;
    case ActionType::MESSAGE:
      co_await MessageWait();
      break;
    case ActionType::CLICK_PREDICTION:
      co_await PredictionWait();
      break;
  }
  EndAction();
}

// Takes everything down without asking what was up, because a wait can end at any point, with a
// highlight, a hand or a help message still showing.
void GameplayTutorialManager::EndAction() {
  if (fight::GameManager* game = Game()) game->TutorialHighlightReadyButton(false);
  ShowHand(false);
  HideHelpMessage();
  UnhighlightAllFightElements();
  tutorial_journal::Step(GetEngine(), "done " + std::to_string(actionRound_) + "." + std::to_string(actionIndex_));
}

// Waits for the player to drag and play the skill. Each frame compares the drag state with that of
// the frame before, so starting and ending a drag are handled once each. An optional action never
// highlights the card and ends by itself when it is no longer playable.
engine::Task GameplayTutorialManager::PlaySkillWait(bool optional) {
  fight::GameManager* game = Game();
  if (game == nullptr) co_return;
  const std::string skill = m_CurrentAction->m_SkillDefId;
  const bool forceTarget = m_CurrentAction->m_ForceTarget;
  const std::string target = m_CurrentAction->m_TargetDefId;
  const auto screen = [game] { return game->m_RaidUIManager.Get(); };
  const auto dragging = [&screen, &skill] {
    const fight::RaidUIManager* raid = screen();
    return raid != nullptr && raid->DraggingIndicatedSkill(skill);
  };
  // Tells whether the card's highlight is up. It is skipped at first if the player is already
  // dragging the card.
  bool highlighted = false;
  if (!optional && !dragging()) {
    game->TutorialHighlightSkillToPlay(skill);
    highlighted = true;
  }
  const HelpData* timer = Help(HelpType::TIMER);
  const HelpData* targeting = Help(HelpType::TARGETING);
  const HelpData* missTarget = Help(HelpType::MISS_TARGET);
  float timerClock = 0.0f;
  float targetingClock = 0.0f;
  bool timerFired = false;
  bool targetingFired = false;
  bool wasDragging = false;
  bool wasSelecting = false;
  while (waiting_) {
    co_await engine::NextFrame();
    // The action may have been met while the task was suspended. Going on would put up help for an
    // action that is over.
    if (!waiting_) break;
    const float delta = GetEngine().GetTime().Delta();
    const bool drag = dragging();
    // Both clocks stand still under a popup. The targeting clock counts only while the card is
    // dragged and is not reset between drags, so two drags of 1 second each reach a timer of 2
    // seconds.
    if (!PopupShown()) {
      if (!timerFired) timerClock += delta;
      if (drag && !targetingFired) targetingClock += delta;
    }
    game->RefreshHighlightedSkill();
    if (optional) {
      if (!IsPlayable(*m_CurrentAction)) {
        waiting_ = false;
        break;
      }
    } else if (!highlighted && !game->m_DraggingSkill) {
      // Brings back the highlight that dragging a different card took down, once nothing is being
      // dragged.
      game->TutorialHighlightSkillToPlay(skill);
      highlighted = true;
    }
    if (wasDragging) {
      if (!drag) {
        // The drag ended without the play the action waits for.
        fight::RaidUIManager* raid = screen();
        if (optional) {
          if (raid != nullptr) raid->ShowHighlightArrow(false, static_cast<const engine::RectNode*>(nullptr));
        } else {
          game->TutorialHighlightSkillToPlay(skill);
          highlighted = true;
        }
        HideHelpMessage();
        UnhighlightAllFightElements();
        // Help for a missed target takes precedence, and marking the timer as fired keeps the
        // timed help from replacing it later. Without it, timed help that is already due returns,
        // as the drag had hidden it. `timer` cannot be null there, since only its own firing sets
        // the flag in that case.
        if (missTarget != nullptr) {
          ShowHelp(missTarget);
          timerFired = true;
        } else if (timerFired) {
          ShowHelp(timer);
        }
      } else {
        if (targeting != nullptr && !targetingFired && targetingClock >= targeting->m_Timer) {
          targetingFired = true;
          ShowHelp(targeting);
        }
        // `wasSelecting` limits this to the frame in which target selection begins.
        if (!optional && forceTarget && game->m_SelectingTarget && !wasSelecting)
          game->TutorialHighlightCharacterToTarget(target);
      }
    } else {
      // Some other card is being dragged, so the arrow goes away and the cleared flag lets the
      // highlight return afterwards.
      if (game->m_DraggingSkill && highlighted && !drag) {
        if (fight::RaidUIManager* raid = screen())
          raid->ShowHighlightArrow(false, static_cast<const engine::RectNode*>(nullptr));
        highlighted = false;
      }
      // The drag has just begun, so the help for picking up the card is removed. Targeting help
      // that fired in an earlier drag is shown again.
      if (drag) {
        HideHelpMessage();
        UnhighlightAllFightElements();
        if (targetingFired) ShowHelp(targeting);
      }
    }
    wasSelecting = game->m_SelectingTarget;
    // A timer that runs out in mid-drag is marked as fired but not shown. With a timer of 5
    // seconds reached while dragging, the help appears when the drag ends, unless missed-target
    // help takes its place.
    if (timer != nullptr && !timerFired && timerClock >= timer->m_Timer) {
      timerFired = true;
      if (!drag) ShowHelp(timer);
    }
    // Updated last, because the checks above need the previous frame's value.
    wasDragging = drag;
  }
}

engine::Task GameplayTutorialManager::ReadyWait(bool optional) {
  fight::GameManager* game = Game();
  if (!optional && game != nullptr) game->TutorialHighlightReadyButton(true);
  const HelpData* timer = Help(HelpType::TIMER);
  float clock = 0.0f;
  bool fired = false;
  while (waiting_) {
    co_await engine::NextFrame();
    // Must not leave the loop: with the help shown or none defined, the task still has to wait
    // until `waiting_` is cleared.
    if (!waiting_ || fired || timer == nullptr) continue;
    if (!PopupShownLastFrame()) clock += GetEngine().GetTime().Delta();
    if (clock >= timer->m_Timer) {
      fired = true;
      ShowHelpMessage(*timer);
      HighlightFightElement(timer->m_Highlight);
    }
  }
}

// Swapping and removing are met from outside through `waiting_`. CLICK_SKILL is met here, in two
// stages: the details must be seen open and then closed.
engine::Task GameplayTutorialManager::ClickWait() {
  fight::GameManager* game = Game();
  const ActionType kind = m_CurrentAction->m_ActionType;
  const std::string skill = m_CurrentAction->m_SkillDefId;
  if (kind == ActionType::CLICK_SKILL) {
    // The card's details, once opened, show the tutorial's text over it.
    if (const HelpData* details = Help(HelpType::SKILL_DETAILS)) {
      ui::PopupsManager* popups = ui::kit::Seated(m_Popups);
      engine::Object* popup = popups != nullptr ? popups->GetPopupByType(ui::PopupKind::SKILL_DETAILS) : nullptr;
      if (SkillDetailsTutorialMessage* view = popup != nullptr ? popup->Get<SkillDetailsTutorialMessage>() : nullptr)
        view->ShowTutorialHighlight(true, details->m_Message);
    }
  }
  const HelpData* timer = Help(HelpType::TIMER);
  float clock = 0.0f;
  bool fired = false;
  // The card's details have been opened; their closing meets the action.
  bool detailsOpened = false;
  while (waiting_) {
    co_await engine::NextFrame();
    if (!waiting_) break;
    const bool popup = PopupShown();
    if (!popup && !fired) clock += GetEngine().GetTime().Delta();
    if (game != nullptr) game->RefreshHighlightedSkill();
    if (kind == ActionType::CLICK_SKILL) {
      const bool details = SkillDetailsShown();
      // Closed details at the start change nothing. Opening them removes the hints, and only a
      // later frame with them closed ends the wait.
      if (details && !detailsOpened) {
        detailsOpened = true;
        HideHelpMessage();
        UnhighlightFightElement(HighlightType::SKILL);
        ShowHand(false);
      } else if (detailsOpened && !details) {
        waiting_ = false;
        break;
      }
    }
    if (timer != nullptr && !fired && clock >= timer->m_Timer) {
      fired = true;
      ShowHelp(timer);
    }
  }
}

engine::Task GameplayTutorialManager::MessageWait() {
  const HelpData* timer = Help(HelpType::TIMER);
  // The message is the timer help itself, so without one there is nothing to show and the action
  // ends at once.
  if (timer == nullptr) {
    waiting_ = false;
    co_return;
  }
  // Help, name and round are copied before the first suspension, so the closing report carries the
  // same name and round as the opening one.
  const HelpData help = *timer;
  ShowHelpMessage(help);
  HighlightFightElement(help.m_Highlight);
  fight::GameManager* game = Game();
  const std::string name = "Message_" + MessageTrackingWords(*m_CurrentAction);
  const int round = actionRound_;
  if (game != nullptr) game->TrackTutorialStep(name, round, true, true, false);
  float clock = 0.0f;
  // A timer of 0 means no time limit: the message stays until a click or an outside end. With 3,
  // it also ends after 3 seconds not spent under a popup.
  while (waiting_ && (help.m_Timer == 0.0f || clock < help.m_Timer)) {
    co_await engine::NextFrame();
    if (help.m_Timer > 0.0f && !PopupShown()) clock += GetEngine().GetTime().Delta();
    if (ClickedToContinue()) waiting_ = false;
  }
  // Reached on timeout, click and outside end alike, so every opening report gets its closing one.
  if (game != nullptr) game->TrackTutorialStep(name, round, true, false, false);
  waiting_ = false;
}

engine::Task GameplayTutorialManager::PredictionWait() {
  fight::GameManager* game = Game();
  const HelpData* timer = Help(HelpType::TIMER);
  float clock = 0.0f;
  bool fired = false;
  while (waiting_) {
    co_await engine::NextFrame();
    if (!waiting_) break;
    // Polls the display's state instead of a click, so a prediction that is already on meets the
    // action after one frame.
    if (game != nullptr && PredictionShown(*game)) {
      waiting_ = false;
      break;
    }
    clock += GetEngine().GetTime().Delta();
    if (timer != nullptr && !fired && clock >= timer->m_Timer) {
      fired = true;
      ShowHelp(timer);
    }
  }
}

}  // namespace fight
