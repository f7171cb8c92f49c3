/*
 * Runs the phase of a round in which the player chooses cards, from opening the controls to
 * handing the choices over. RequestPlayerInputs() is a coroutine that waits frame by frame until
 * the player is ready, time runs out, the player surrenders or the fight plays itself. The ready
 * button's methods end that wait indirectly, by setting flags on the GameManager that the
 * coroutine polls. Once closed, the phase resets those flags, lets autoplay choose if needed, and
 * HandOver() gives the actions to the local match server or posts them to the backend.
 */
#include "fight/controller/round_input.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <string>

#include "content/lookup/game_data_lookup.h"
#include "content/tutorial/tutorial_data.h"
#include "core/slots/popups.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "fight/controller/autoplay_choice.h"
#include "fight/controller/autoplay_seat.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/skills_manager.h"
#include "fight/links/fight_tutorial_links.h"
#include "fight/local_server/local_match_server.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/screen/fight_options.h"
#include "fight/screen/prediction_mode_manager.h"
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

using ActionType = TutorialData::RoundActions::ActionType;

// Why an input phase closed.
const char* ClosedBy(bool surrender, bool autoplay, bool ready) {
  // The order sets the priority when several reasons hold at once: a surrender after a ready press
  // is logged as "surrender". Timeout is what remains when no other reason applies.
  if (surrender) return "surrender";
  if (autoplay) return "autoplay";
  if (ready) return "ready";
  return "timeout";
}

}  // namespace

bool RoundInput::IsWaitingForPlayerInput() const { return game_->m_WaitingForPlayerInput; }

bool RoundInput::IsInputPhaseActive() const { return game_->m_InputPhaseActive; }

bool RoundInput::IsSurrendering() const { return game_->m_Surrender; }

bool RoundInput::IsPlayerChoosingPower() const { return game_->m_PlayerIsChoosingPower; }

bool RoundInput::IsControllingPlayer2() const { return game_->m_ControllingPlayer2; }

void RoundInput::ClearShowingTimer() { game_->m_ShowingTimer = false; }

// Only writes to the journal; it changes no widget or flag.
void RoundInput::ShowReadyButton() { game_->GetEngine().GetJournal().Info("fight.screen", "ready button shown"); }

// Without a simulator the task ends before it touches any flag, so no input phase is marked as
// open.
engine::Task RoundInput::RequestPlayerInputs() {
  if (game_->m_Simulator == nullptr) co_return;
  game_->m_HeroesWithChosenSkill.clear();
  game_->m_WaitingForPlayerInput = true;
  // Lowered before anything is handed over, because a local match answers within HandOver()
  // itself, in this same run.
  game_->m_RoundActionsReceived = false;
  const bool timerUsed = !game_->CheckIgnoreTimer();
  RaidUIManager* screen = game_->m_RaidUIManager.Get();
  // The flag outlives a phase that closed with time left, since the timer then runs on. The next
  // phase therefore shows the timer only if it was taken down in between.
  if (timerUsed && !game_->m_ShowingTimer) {
    if (screen != nullptr) screen->ShowTimer(true);
    game_->m_ShowingTimer = true;
  }
  // A phase opened after the deadline closes at once.
  bool outOfTime = timerUsed && game_->GetTimer() <= 0.0f;
  const bool sandbox = game_->m_Simulator->Config().IsSandbox();
  game_->m_InputPhaseActive = true;
  if (screen != nullptr) screen->SetReadyButtonClickable(true);
  SetReadyButtonGlow(false);
  bool firstTeamDone = false;
  if (screen != nullptr) {
    if (fight::ManaBallHandler* ball = screen->m_ManaBallHandler.Get()) ball->Show(true);
    if (fight::ManaBarHandler* bar = screen->ManaBar()) bar->GetObject().SetActive(true);
  }
  // In a fight that plays itself, a tutorial round may be left to the
  // tutorial player until its script is over.
  const auto closes = [&] {
    // Captured by reference, so each call reads the current flags and outOfTime. The answer can
    // change between two calls even when no frame has passed.
    return fight::AutoplaysInput(*game_) || game_->m_PlayerIsReady || outOfTime || game_->m_Surrender;
  };
  SkillsManager* targeting = game_->m_SkillsManager.Get();
  // The phase opens with none of the hand's discounts. One that closes
  // before its first frame (and dumps no screen) shows no card and reads
  // none before its close takes them off again: the opening's drawing of
  // every face would be drawn over unseen.
  const FightOptions& options = *services_->m_Options;
  const bool closesAtOnce = closes() && !options.dumpScreen;
  if (targeting != nullptr && !closesAtOnce) targeting->ResetManaDiscounts();
  // Kept for the whole phase, so that the open, close and hand-over entries and the request name
  // the same round.
  const int round = game_->ShownRound();
  const Raid::SimBoard& board = *game_->m_Simulator->m_SimBoard;
  game_->GetEngine().GetJournal().Info(
      GameManager::kChannel, "input open",
      {{"round", std::to_string(round)},
       {"mana", std::to_string(board.m_Player1 ? board.m_ManaPlayer1 : board.m_ManaPlayer2)}});
  // Runs as a task of its own beside the input wait, which does not wait for the dump.
  if (screen != nullptr && options.dumpScreen) engine::StartTask(*screen, screen->DumpScreen(round));

  // Lowered before closes() is asked again. If that answer has now turned to open, the discount
  // reset skipped above is made up for.
  services_->m_Options->tutorialPlayerStuck = false;
  // The tutorial player may take this phase after all.
  if (targeting != nullptr && closesAtOnce && !closes()) targeting->ResetManaDiscounts();
  bool glowing = false;
  // An ordinary match leaves this loop after one wait. In a sandbox the first ready sets
  // m_ControllingPlayer2 while firstTeamDone is still false, which ends the inner wait without
  // closing the phase. firstTeamDone then becomes true, the buttons are shown for the second team,
  // and the wait resumes until the phase closes.
  while (true) {
    if (!closes()) game_->ShowControllableSkillButtons();
    // A sandbox's first ready hands control to the second team: the wait
    // ends for it without closing the phase.
    while (!closes() && (!sandbox || game_->m_ControllingPlayer2 == firstTeamDone)) {
      co_await engine::NextFrame();
      // Checked after each frame, so a deadline that passes during the wait ends it at the next
      // test of closes().
      if (game_->Timer().TimerRanOut(timerUsed)) outOfTime = true;
      // The button glows when the player has nothing left to spend, or has exactly five attempted
      // actions. While the tutorial forces an action it stays dark.
      const bool glow = !game_->CheckTutorialForcedAction() &&
                        (game_->GetCurrentManaAvailable() == 0 || game_->GetAmountOfAttemptedActions() == 5);
      // Called only on a change: SetReadyButtonDone() writes a journal line each time, so calling
      // it every frame would flood the journal.
      if (glow != glowing) SetReadyButtonGlow(glow);
      glowing = glow;
    }
    if (closes()) break;
    firstTeamDone = true;
  }

  // Read before the flag is cleared below; autoplay and the closing journal entry both need it.
  const bool ready = game_->m_PlayerIsReady;
  // A ready press wins over autoplay, so choices the player has confirmed are not replaced by the
  // controller's.
  const bool autoplayed = !ready && fight::AutoplaysInput(*game_);
  game_->OnHandInputClosing();
  game_->m_InputPhaseActive = false;
  game_->m_WaitingForPlayerInput = false;
  // The button goes dark before it is locked, and a pulsing subtitle
  // settles on its text rather than freezing mid-pulse.
  SetReadyButtonGlow(false);
  if (fight::ButtonReadyHandler* button = screen != nullptr ? screen->m_ButtonReadyHandler.Get() : nullptr) {
    button->StopSubtitleAnimation();
  }
  if (screen != nullptr) screen->SetReadyButtonClickable(false);
  ClearChoicesInProgress();
  TakeDownEndWithoutSkillQuestion();
  // Must be cleared here: a ready flag left standing would close the next phase as soon as it
  // opened.
  game_->m_PlayerIsReady = false;
  game_->m_ControllingPlayer2 = false;
  // A surrendered round hands nothing over, so no actions are chosen for it.
  if (autoplayed && !game_->m_Surrender) {
    DeterministicRandom tieBreak(game_->GetEngine().GetRandom().Int(0, INT_MAX));
    fight::ChooseAutoplayActions(*game_->m_Simulator, tieBreak);
    // The cards the controller chose stand on the timeline as the player's
    // would.
    for (const Raid::CharacterAction& action : game_->m_Simulator->m_PlayerAttemptedActions) {
      if (action.m_Skill != nullptr) game_->TutorialInstantPrepared(*action.m_Skill);
    }
  }
  // This reset runs even when the opening one was skipped, so no discount is carried past the
  // phase.
  if (SkillsManager* skills = game_->m_SkillsManager.Get()) skills->ResetManaDiscounts();
  // Once time is up the flag drops, and the next phase shows the timer afresh. If the phase closed
  // early, the flag stays up and the display runs on.
  if (outOfTime) {
    game_->m_ShowingTimer = false;
  } else if (game_->m_ShowingTimer) {
    // The timer keeps running while the round is played.
    engine::StartTask(*game_, game_->Timer().TimerDisplay());
  }
  game_->GetEngine().GetJournal().Info(
      GameManager::kChannel, "input close",
      {{"round", std::to_string(round)},
       {"by", ClosedBy(game_->m_Surrender, autoplayed, ready)},
       {"chosen", std::to_string(game_->m_Simulator->m_PlayerAttemptedActions.size())}});
  // A surrender closes the phase without handing anything over.
  if (game_->m_Surrender) co_return;
  HandOver(round);
}

void RoundInput::TakeDownEndWithoutSkillQuestion() {
  // Without this check the close call below could take down a confirmation that has nothing to do
  // with this question.
  if (!game_->m_AskingToEndWithoutSkill) return;
  // Lowered before the popup closes, so an answer arriving during or after the close finds the
  // question withdrawn.
  game_->m_AskingToEndWithoutSkill = false;
  if (Popups* popups = ui::kit::Seated(services_->m_Prompts)) popups->ClosePopupConfirmation();
}

void RoundInput::HandOver(int round) {
  fight::MatchManager* match = game_->Match();
  const std::size_t actions = game_->m_Simulator->m_PlayerAttemptedActions.size();
  // A fight without a match manager is treated like one on the local server.
  if (match == nullptr || match->m_IsUsingLocalServer) {
    game_->GetEngine().GetJournal().Info(
        GameManager::kChannel, "hand over",
        {{"round", std::to_string(round)}, {"to", "local"}, {"actions", std::to_string(actions)}});
    // The local answer is made and delivered within this call, so the round's response has been
    // handled by the time HandOver() returns.
    game_->OnServerMatchResponseReceived(
        fight::LocalMatchServer::MakeRoundAnswer(*game_->m_Simulator, game_->GetEngine().GetRandom()));
    return;
  }
  const Raid::SimBoard& board = *game_->m_Simulator->m_SimBoard;
  Model::AddRoundInputRequest request;
  // Shown rounds count from 1 and the request counts from 0, so shown round 3 is sent as 2.
  request.m_Round = round - 1;
  // The board keeps scores as ally and enemy, while the request wants player 1 and player 2. If
  // the local side is player 2 with 4 points against 7, m_Score1 is 7 and m_Score2 is 4.
  request.m_Score1 = board.m_Player1 ? board.m_AllyScore : board.m_EnemyScore;
  request.m_Score2 = board.m_Player1 ? board.m_EnemyScore : board.m_AllyScore;
  request.m_Actions = game_->m_Simulator->BuildServerActions(game_->m_Simulator->m_PlayerAttemptedActions, false);
  game_->GetEngine().GetJournal().Info(
      GameManager::kChannel, "hand over",
      {{"round", std::to_string(round)}, {"to", "online"}, {"actions", std::to_string(actions)}});
  shell::PersistentManagers* root = ui::kit::Seated(services_->m_Root);
  if (net::BackendManager* backend = root != nullptr ? root->m_BackendManager.Get() : nullptr) {
    backend->PostPlayerInputs(request, 20);
  }
}

void RoundInput::OnReadyButtonClicked() {
  if (game_->m_Simulator == nullptr || !game_->m_Simulator->HasConfig()) return;
  const Raid::SimConfig& config = game_->m_Simulator->Config();
  fight::FightTutorialLinks* tutorial = game_->FightTutorial();
  // While the tutorial forces an action, a press counts only if READY is that action. Any other
  // press is reported to the tutorial as refused and changes nothing else.
  if (game_->CheckTutorialForcedAction()) {
    if (!game_->IsTutorialActionLegal(ActionType::READY, {})) {
      if (tutorial != nullptr) tutorial->Refused(ActionType::READY);
      return;
    }
    if (tutorial != nullptr) tutorial->ReadyClicked();
  } else {
    // The first round's ready waits for the mulligan's choice.
    if (!config.IsAnyTraining() && game_->ShownRound() <= 1 && game_->m_Simulator->m_MulliganChoice == nullptr) return;
    if (config.IsAnyTraining()) {
      const TutorialData* data = GameUtils::GameData().GetTutorialData();
      const TutorialData::TutorialConfig* script =
          data != nullptr ? data->GetTutorialConfig(config.m_RaidDefId.value_or(std::string())) : nullptr;
      // Some training scripts insist that mana is spent, so the press is refused while a playable
      // card is left in hand. Without a script for this raid the rule does not apply.
      if (script != nullptr && script->m_ForceToSpendMana && game_->HasPlayableSkillsInHand()) {
        game_->ShowRefusal("GAMEPLAY/TID_STILL_SPELLS_TO_PLAY");
        return;
      }
    }
  }
  // Asked only when no action at all was attempted; a single chosen card skips the question. A
  // sandbox never asks.
  if (!config.IsSandbox() && game_->GetAmountOfAttemptedActions() == 0) {
    // A card the player could still afford: ask before ending the round
    // without any.
    const int mana = game_->GetMaxManaAvailable();
    bool affordable = false;
    for (const Raid::CharacterPtr& character : game_->m_Simulator->m_StageCharacters) {
      // Only living heroes on the local side count, since cards held by others cannot be played by
      // this player.
      if (character == nullptr || !character->m_IsAlive || !game_->IsLocalSide(*character)) continue;
      for (const Raid::SkillPtr& skill : character->m_Hand) {
        // A cost equal to the mana counts as affordable: with 3 mana a card costing 3 raises the
        // question and one costing 4 does not.
        affordable = affordable || (skill != nullptr && skill->m_ManaCost <= mana);
      }
    }
    if (affordable) {
      if (Popups* popups = ui::kit::Seated(services_->m_Prompts)) {
        // Set before the popup opens, because both callbacks and TakeDownEndWithoutSkillQuestion()
        // use it to tell whether the question still stands. Confirming goes straight to
        // OnReadyCommonBehaviour(), so the player is not asked a second time.
        game_->m_AskingToEndWithoutSkill = true;
        // The question belongs to the phase it was asked in: an answer
        // after that phase closed would end the next one unasked.
        popups->ShowPopupConfirmation(
            {"POPUPS/TID_TEXT_WARNING", "POPUPS/TID_HAVENT_SELECTED_SKILL", "MISC/TID_BUTTON_CONFIRM",
             "MISC/TID_BUTTON_CANCEL",
             engine::WhileAlive(*game_,
                                [](GameManager& game) {
                                  if (!game.m_AskingToEndWithoutSkill) return;
                                  game.m_AskingToEndWithoutSkill = false;
                                  game.OnReadyCommonBehaviour();
                                }),
             engine::WhileAlive(*game_, [](GameManager& game) { game.m_AskingToEndWithoutSkill = false; })});
      }
      return;
    }
  }
  // Only an optional tutorial step is reported here; a forced one was already reported in the
  // first branch.
  if (game_->CheckTutorialOptionalAction() && tutorial != nullptr) tutorial->ReadyClicked();
  GameUtils::StopSounds();
  GameUtils::PlaySound(SoundId::BUTTON_1);
  OnReadyCommonBehaviour();
}

void RoundInput::OnReadyCommonBehaviour() {
  // Checked again because the popup's confirmation comes in later than the button press and does
  // not pass the checks made there.
  if (game_->m_Simulator == nullptr || !game_->m_Simulator->HasConfig()) return;
  if (game_->m_Simulator->Config().IsAnyTraining()) game_->Hooks().TrackReadyStep();
  RaidUIManager* screen = game_->m_RaidUIManager.Get();
  // A sandbox needs two presses. The first finds m_ControllingPlayer2 false and only switches
  // teams; the second takes this branch and ends the phase.
  if (!game_->m_Simulator->Config().IsSandbox() || game_->m_ControllingPlayer2) {
    // Setting the flag does not close the phase by itself: RequestPlayerInputs() sees it when it
    // resumes on a later frame. The button is locked now so that it cannot be pressed again in
    // between.
    game_->m_PlayerIsReady = true;
    if (screen != nullptr) screen->SetReadyButtonClickable(false);
    game_->ShowSkillButtonsAfterReady();
  } else {
    // The sandbox's first team is done: the second team chooses now, from
    // an empty timeline and its own mana.
    game_->m_ControllingPlayer2 = true;
    if (screen != nullptr) screen->ResetCardsChosen();
    SetReadyButtonGlow(false);
    if (screen != nullptr) {
      screen->SetManaBar();
      if (fight::ManaBallHandler* ball = screen->m_ManaBallHandler.Get()) ball->ResetMana();
    }
  }
  // From here on both cases are the same: the hand is reloaded and half-made choices are dropped,
  // so a sandbox's second team starts with none of the first team's selections.
  game_->ReloadSkillButtons();
  game_->PlayRandomSkillSelectedCharacterVoiceline(VoiceLineType::SKILL_SELECTED);
  game_->m_HeroesWithChosenSkill.clear();
  ClearChoicesInProgress();
}

void RoundInput::ClearChoicesInProgress() {
  if (SkillsManager* skills = game_->m_SkillsManager.Get()) skills->ClearSelectedSkills();
  RaidUIManager* screen = game_->m_RaidUIManager.Get();
  // The predictions belong to the card being chosen, so they go together with the selection. The
  // mode manager hangs on the screen and may be absent.
  if (PredictionModeManager* prediction = screen != nullptr ? screen->m_PredictionModeManager.Get() : nullptr) {
    prediction->ClearPredictions();
  }
}

void RoundInput::SetReadyButtonGlow(bool glow) {
  if (RaidUIManager* screen = game_->m_RaidUIManager.Get()) screen->SetReadyButtonDone(glow);
}

int RoundInput::GetLastRound() const {
  if (game_->m_Simulator == nullptr || !game_->m_Simulator->HasConfig()) return 0;
  // In PvP the last regular round is kept on the board. Other matches, and a PvP match without a
  // board, use the configured maximum.
  if (game_->m_Simulator->Config().IsPvP() && game_->m_Simulator->m_SimBoard != nullptr) {
    return game_->m_Simulator->m_SimBoard->m_LastRoundPVP;
  }
  return game_->m_Simulator->Config().GetMaxRounds();
}

bool RoundInput::IsSuddenDeath() const {
  if (game_->m_Simulator == nullptr || !game_->m_Simulator->HasConfig() || game_->m_Simulator->m_SimBoard == nullptr)
    return false;
  // The last regular round itself is not sudden death: with a last round of 6, it begins at round
  // 7.
  return game_->m_Simulator->Config().IsPvP() && game_->ShownRound() > game_->m_Simulator->m_SimBoard->m_LastRoundPVP;
}

void RoundInput::SetReadyButtonStatus(bool ready) {
  const RaidUIManager* screen = game_->m_RaidUIManager.Get();
  fight::ButtonReadyHandler* button = screen != nullptr ? screen->m_ButtonReadyHandler.Get() : nullptr;
  if (button == nullptr) return;
  std::string title = GameUtils::GetTranslationOrTerm(ready ? "GAMEPLAY/TID_BUTTON_READY" : "MISC/TID_COMBAT");
  // The cast to unsigned char is needed because std::toupper is undefined for negative values,
  // which bytes outside ASCII have where char is signed.
  for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  button->SetTitle(title);
  const int round = game_->ShownRound();
  const int last = GetLastRound();
  using State = fight::ButtonReadyHandler::State;
  // ROUND_6 marks the last regular round whatever its number. With a last round of 10, round 9
  // gives BASE, round 10 gives ROUND_6 and round 11 gives SUDDEN_DEATH.
  button->SetState(round > last ? State::SUDDEN_DEATH : round == last ? State::ROUND_6 : State::BASE);
}

}  // namespace fight
