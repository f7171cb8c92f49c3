// The fight controller's round input phase with its hand-over.
#include <algorithm>
#include <climits>
#include <string>

#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "fight/controller/autoplay_choice.h"
#include "fight/controller/autoplay_seat.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/skills_manager.h"
#include "fight/local_server/local_match_server.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/screen/fight_options.h"
#include "net/session/backend_manager.h"
#include "shell/root/persistent_managers.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"
#include "sim/values/deterministic_random.h"

namespace fight {

namespace {

// Why an input phase closed.
const char* ClosedBy(bool surrender, bool autoplay, bool ready) {
  if (surrender) return "surrender";
  if (autoplay) return "autoplay";
  if (ready) return "ready";
  return "timeout";
}

}  // namespace

void GameManager::ShowReadyButton() { GetEngine().GetJournal().Info("fight.screen", "ready button shown"); }

engine::Task GameManager::RequestPlayerInputs() {
  if (m_Simulator == nullptr) co_return;
  m_HeroesWithChosenSkill.clear();
  m_WaitingForPlayerInput = true;
  m_RoundActionsReceived = false;
  const bool timerUsed = !CheckIgnoreTimer();
  RaidUIManager* screen = m_RaidUIManager.Get();
  if (timerUsed && !m_ShowingTimer) {
    if (screen != nullptr) screen->ShowTimer(true);
    m_ShowingTimer = true;
  }
  // A phase opened after the deadline closes at once.
  bool outOfTime = timerUsed && GetTimer() <= 0.0f;
  const bool sandbox = m_Simulator->Config().IsSandbox();
  m_InputPhaseActive = true;
  if (screen != nullptr) screen->SetReadyButtonClickable(true);
  SetReadyButtonGlow(false);
  bool firstTeamDone = false;
  if (screen != nullptr) {
    if (fight::ManaBallHandler* ball = screen->m_ManaBallHandler.Get()) ball->Show(true);
    if (fight::ManaBarHandler* bar = screen->ManaBar()) bar->GetObject().SetActive(true);
  }
  // In a fight that plays itself, a tutorial round may be left to the
  // tutorial player until its script is over.
  const auto closes = [&] { return fight::AutoplaysInput(*this) || m_PlayerIsReady || outOfTime || m_Surrender; };
  SkillsManager* targeting = m_SkillsManager.Get();
  // The phase opens with none of the hand's discounts. One that closes
  // before its first frame (and dumps no screen) shows no card and reads
  // none before its close takes them off again: the opening's drawing of
  // every face would be drawn over unseen.
  const FightOptions& options = GetEngine().Facility<FightOptions>();
  const bool closesAtOnce = closes() && !options.dumpScreen;
  if (targeting != nullptr && !closesAtOnce) targeting->ResetManaDiscounts();
  const int round = ShownRound();
  const Raid::SimBoard& board = *m_Simulator->m_SimBoard;
  GetEngine().GetJournal().Info(
      kChannel, "input open",
      {{"round", std::to_string(round)},
       {"mana", std::to_string(board.m_Player1 ? board.m_ManaPlayer1 : board.m_ManaPlayer2)}});
  if (screen != nullptr && options.dumpScreen) engine::StartTask(*screen, screen->DumpScreen(round));

  GetEngine().Facility<FightOptions>().tutorialPlayerStuck = false;
  // The tutorial player may take this phase after all.
  if (targeting != nullptr && closesAtOnce && !closes()) targeting->ResetManaDiscounts();
  bool glowing = false;
  while (true) {
    if (!closes()) ShowControllableSkillButtons();
    // A sandbox's first ready hands control to the second team: the wait
    // ends for it without closing the phase.
    while (!closes() && (!sandbox || m_ControllingPlayer2 == firstTeamDone)) {
      co_await engine::NextFrame();
      if (TimerRanOut(timerUsed)) outOfTime = true;
      const bool glow =
          !CheckTutorialForcedAction() && (GetCurrentManaAvailable() == 0 || GetAmountOfAttemptedActions() == 5);
      if (glow != glowing) SetReadyButtonGlow(glow);
      glowing = glow;
    }
    if (closes()) break;
    firstTeamDone = true;
  }

  const bool ready = m_PlayerIsReady;
  const bool autoplayed = !ready && fight::AutoplaysInput(*this);
  OnHandInputClosing();
  m_InputPhaseActive = false;
  m_WaitingForPlayerInput = false;
  // The button goes dark before it is locked, and a pulsing subtitle
  // settles on its text rather than freezing mid-pulse.
  SetReadyButtonGlow(false);
  if (fight::ButtonReadyHandler* button = screen != nullptr ? screen->m_ButtonReadyHandler.Get() : nullptr) {
    button->StopSubtitleAnimation();
  }
  if (screen != nullptr) screen->SetReadyButtonClickable(false);
  ClearChoicesInProgress();
  TakeDownEndWithoutSkillQuestion();
  m_PlayerIsReady = false;
  m_ControllingPlayer2 = false;
  if (autoplayed && !m_Surrender) {
    DeterministicRandom tieBreak(GetEngine().GetRandom().Int(0, INT_MAX));
    fight::ChooseAutoplayActions(*m_Simulator, tieBreak);
    // The cards the controller chose stand on the timeline as the player's
    // would.
    for (const Raid::CharacterAction& action : m_Simulator->m_PlayerAttemptedActions) {
      if (action.m_Skill != nullptr) TutorialInstantPrepared(*action.m_Skill);
    }
  }
  if (SkillsManager* skills = m_SkillsManager.Get()) skills->ResetManaDiscounts();
  if (outOfTime) {
    m_ShowingTimer = false;
  } else if (m_ShowingTimer) {
    // The timer keeps running while the round is played.
    engine::StartTask(*this, TimerDisplay());
  }
  GetEngine().GetJournal().Info(kChannel, "input close",
                                {{"round", std::to_string(round)},
                                 {"by", ClosedBy(m_Surrender, autoplayed, ready)},
                                 {"chosen", std::to_string(m_Simulator->m_PlayerAttemptedActions.size())}});
  // A surrender closes the phase without handing anything over.
  if (m_Surrender) co_return;
  HandOver(round);
}

void GameManager::TakeDownEndWithoutSkillQuestion() {
  if (!m_AskingToEndWithoutSkill) return;
  m_AskingToEndWithoutSkill = false;
  if (Popups* popups = FindCurrent(&ManagerSlots::popups)) popups->ClosePopupConfirmation();
}

void GameManager::HandOver(int round) {
  fight::MatchManager* match = Match();
  const std::size_t actions = m_Simulator->m_PlayerAttemptedActions.size();
  if (match == nullptr || match->m_IsUsingLocalServer) {
    GetEngine().GetJournal().Info(
        kChannel, "hand over",
        {{"round", std::to_string(round)}, {"to", "local"}, {"actions", std::to_string(actions)}});
    OnServerMatchResponseReceived(fight::LocalMatchServer::MakeRoundAnswer(*m_Simulator, GetEngine().GetRandom()));
    return;
  }
  const Raid::SimBoard& board = *m_Simulator->m_SimBoard;
  Model::AddRoundInputRequest request;
  request.m_Round = round - 1;
  request.m_Score1 = board.m_Player1 ? board.m_AllyScore : board.m_EnemyScore;
  request.m_Score2 = board.m_Player1 ? board.m_EnemyScore : board.m_AllyScore;
  request.m_Actions = m_Simulator->BuildServerActions(m_Simulator->m_PlayerAttemptedActions, false);
  GetEngine().GetJournal().Info(
      kChannel, "hand over",
      {{"round", std::to_string(round)}, {"to", "online"}, {"actions", std::to_string(actions)}});
  shell::PersistentManagers* root = shell::PersistentManagers::Instance();
  if (net::BackendManager* backend = root != nullptr ? root->m_BackendManager.Get() : nullptr) {
    backend->PostPlayerInputs(request, 20);
  }
}

}  // namespace fight
