// The input phases: each prepares the fight screen, hands over to the fight
// controller's input routine and frees the queue only once it has ended;
// and the opponent's chosen power on a power round.
#include "fight/playback/playback_input.h"

#include <string>
#include <vector>

#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "fight/cards/mulligan_card_handler.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/controller/game_manager.h"
#include "fight/playback/item_visualization_manager.h"
#include "fight/playback/visualization_manager.h"
#include "fight/screen/prediction_mode_manager.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "shell/audio/audio_manager.h"
#include "shell/root/persistent_managers.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"

namespace fight {

namespace {

using Interruption = GameplayTutorialManager::InterruptionType;

// Holds the playback queue closed for as long as a player's choice is open. The queue raises
// m_VisualizationRunning before it starts a phase, so states the simulator reports meanwhile wait
// behind it, and a phase has to lower the flag on its early exits too, or nothing plays after it.
// Screen pointers are fetched again after a wait, since the references may have emptied by then.
// The phase and round come from the shown snapshot, while mulligan options, perks and powers come
// from the live simulator. EquipNewItems leaves the flag untouched, so whoever awaits it has to
// release the queue.
const char* PhaseName(Raid::SimulatorState state) {
  switch (state) {
    case Raid::SimulatorState::PLAYER_GET_MULLIGAN_INPUT:
      return "MULLIGAN";
    case Raid::SimulatorState::PLAYER_GET_POWER_INPUT:
      return "POWER";
    case Raid::SimulatorState::PLAYER_GET_RAID_SHOP_INPUT:
      return "RAID_SHOP";
    default:
      return "ROUND";
  }
}

}  // namespace

engine::Task PlaybackInput::RaidShop() {
  // The shop must not open over the priority token's intro. In a tutorial round without a coin
  // toss, NextRoundTutorial marks the token's first animation as finished so that waits of this
  // kind end.
  co_await engine::While([this] { return face_->IsPriorityTokenIntroPlaying(); });
  fight::GameManager* game = face_->GetGameManager();
  if (game == nullptr || game->m_Simulator == nullptr) {
    face_->VisualizationCompleteCallback();
    co_return;
  }
  // Gold is read from the shown snapshot, the perks from the live board. With 0 gold and one perk
  // held the shop still opens; with 0 gold and no perks the input is passed over and the simulator
  // simply goes on.
  const bool anything = face_->Shown().m_Gold > 0 || !game->m_Simulator->m_SimBoard->m_RaidPerksInventory.empty();
  if (anything) {
    face_->Journal("input", {{"phase", PhaseName(face_->Shown().m_State)}});
    fight::RaidUIManager* screen = game->m_RaidUIManager.Get();
    CombatLogManager* log = screen != nullptr ? screen->m_CombatLogManager.Get() : nullptr;
    // The small combat log is hidden while the shop is open and handed back to ShowSmallCombatLog
    // afterwards, which decides from the log's own setting whether it appears.
    if (engine::Object* small = log != nullptr ? log->m_ContainerCombatLogSmall.Get() : nullptr)
      small->SetActive(false);
    co_await game->RequestPlayerRaidShopInput();
    face_->ShowSmallCombatLog();
  }
  // With nothing to buy or hold the shop is skipped.
  game->SimulatorContinueWithSameSeed();
  face_->VisualizationCompleteCallback();
}

engine::Task PlaybackInput::Mulligan() {
  co_await engine::While([this] { return face_->IsPriorityTokenIntroPlaying(); });
  fight::GameManager* game = face_->GetGameManager();
  if (game == nullptr || game->m_Simulator == nullptr) {
    face_->m_VisualizationRunning = false;
    co_return;
  }
  fight::RaidUIManager* screen = game->m_RaidUIManager.Get();
  if (GameplayHUDManager* hud = screen != nullptr ? screen->m_GameplayHUDManager.Get() : nullptr)
    hud->CloseAllOverviews();
  GameUtils::PlaySound(SoundId::MULLIGAN_APPEAR);
  if (game->m_Simulator->Config().IsPvE() && screen != nullptr) {
    if (TabSummaryHandler* tab = screen->m_TabSummaryHandler.Get()) {
      tab->ResetData();
      tab->Setup();
    }
  }
  if (screen != nullptr) screen->ShowUI(true);
  // What is left of the combat snapshots is applied before the skill buttons are refreshed and the
  // cards come up, so that the choice is made over an up-to-date screen.
  face_->ApplyRemainingCombatSnapshots();
  face_->RefreshSkillButtons();
  face_->ShowMulligan(true);
  // The ready button stays dead until the mulligan input has returned; the block after the request
  // turns it on again.
  if (screen != nullptr) screen->SetReadyButtonClickable(false);
  const bool player1 = game->m_Simulator->m_SimBoard->m_Player1;
  // This refers to the simulator's own list and is not a copy. It is used up before the input
  // request is awaited; do not read it after that, as the simulator may have changed it.
  const std::optional<std::vector<Raid::SkillPtr>>& options =
      player1 ? game->m_Simulator->m_MulliganOptionsPlayer1 : game->m_Simulator->m_MulliganOptionsPlayer2;
  if (options && screen != nullptr) {
    // Surplus options are reported but do not stop the phase: with 4 options and 3 cards the
    // warning is written and the loop below fills cards 0 to 2.
    if (options->size() > screen->m_MulliganCards.size()) {
      face_->GetEngine().GetJournal().Warning(
          VisualizationManager::kChannel, "more mulligan options than cards",
          {{"options", std::to_string(options->size())}, {"cards", std::to_string(screen->m_MulliganCards.size())}});
    }
    // Option i belongs to card i. An empty option or a card without visuals is skipped without
    // closing the gap, so the later options keep their places.
    for (std::size_t i = 0; i < options->size() && i < screen->m_MulliganCards.size(); ++i) {
      const Raid::SkillPtr& skill = (*options)[i];
      MulliganCardHandler* card = screen->m_MulliganCards[i].Get();
      SkillVisualsHandler* visuals = card != nullptr ? card->m_SkillVisuals.Get() : nullptr;
      if (skill == nullptr || visuals == nullptr) continue;
      visuals->GetObject().SetActive(true);
      visuals->SetupVisuals(*skill, false, false, false);
      const Raid::Character* owner = nullptr;
      // The owner is looked up by id among the shown snapshot's stage characters. A skill that
      // carries no owner id matches nobody and ends in the error branch below.
      for (const Raid::CharacterPtr& character : face_->Shown().m_StageCharacters) {
        if (character != nullptr && skill->m_OwnerId && character->m_Id == *skill->m_OwnerId) {
          owner = character.get();
          break;
        }
      }
      if (owner != nullptr) {
        // The card's numbers depend on the owner's base stats and current changes. Without an
        // owner the card keeps the plain visuals set above and only the error is logged, so the
        // player can still go on.
        visuals->SetupGameplay(skill, owner->GetBaseStats(), owner->GetTotalStatChanges(), -1);
      } else {
        GameUtils::GameLog::LogError("[VisualizationManager] A mulligan option without its owner: " +
                                     skill->m_SkillDefId.value_or(std::string()));
      }
    }
  }
  face_->Journal("input", {{"phase", PhaseName(face_->Shown().m_State)}});
  co_await game->RequestPlayerMulliganInput();
  face_->ShowMulligan(false);
  // The screen is fetched anew because the mulligan input may have lasted long enough for it to go
  // away.
  if (fight::RaidUIManager* shown = game->m_RaidUIManager.Get()) {
    if (engine::Object* button = shown->m_ShowMulliganButton.Get()) button->SetActive(false);
    shown->SetReadyButtonClickable(true);
  }
  face_->m_VisualizationRunning = false;
}

engine::Task PlaybackInput::PlayerGetPowerInput() {
  face_->UpdateCharactersHUD(false);
  fight::GameManager* game = face_->GetGameManager();
  if (game == nullptr || game->m_Simulator == nullptr) {
    face_->VisualizationCompleteCallback();
    co_return;
  }
  // Only a training fight whose simulator snapshot has random power selection explains the offer.
  // The interruption is queued and then awaited, so the explanation is over before the power input
  // opens.
  if (face_->IsTraining() && game->m_Simulator->m_SimulatorStateSnapshot != nullptr &&
      game->m_Simulator->m_SimulatorStateSnapshot->m_RandomPowerSelection) {
    if (GameplayTutorialManager* tutorial = game->m_TutorialManager.Get()) {
      tutorial->AddInterruption(Interruption::FIRST_ITEM_OFFER);
      co_await tutorial->HandleInterruptions();
    }
  }
  face_->Journal("input", {{"phase", PhaseName(face_->Shown().m_State)}});
  co_await game->RequestPlayerPowerInput();
  face_->VisualizationCompleteCallback();
}

// Shared opening of the normal and the tutorial round. It tolerates a missing game or screen by
// doing nothing, so callers need not check first, but they must still test the screen themselves
// afterwards.
void PlaybackInput::OpenRoundInput() {
  fight::GameManager* game = face_->GetGameManager();
  fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
  if (screen == nullptr) return;
  screen->ShowUI(true);
  if (engine::RectNode* chosen = screen->m_ContainerUIChosenCards.Get()) chosen->GetObject().SetActive(true);
  face_->UpdateCharactersHUD(true);
  face_->RefreshSpeedToken();
  if (PriorityTokenHandler* token = screen->PriorityToken()) token->Show(true, true);
}

engine::Task PlaybackInput::PlayerGetInputs() {
  fight::GameManager* game = face_->GetGameManager();
  if (game == nullptr || game->m_Simulator == nullptr) {
    face_->VisualizationCompleteCallback();
    co_return;
  }
  OpenRoundInput();
  fight::RaidUIManager* screen = game->m_RaidUIManager.Get();
  const bool firstPvE = game->m_Simulator->Config().IsPvE() && game->m_Simulator->m_SimBoard->m_CurrentRound == 1;
  // The powers are redrawn when one was just chosen, and also in round 1 of a PvE fight, where
  // m_PowerChosen may still be false. A PvP fight in round 1 without a chosen power skips this.
  if (game->m_Simulator->m_PowerChosen || firstPvE) {
    if (screen != nullptr) screen->UpdatePowers(true);
    face_->ApplyRemainingCombatSnapshots();
  }
  if (screen != nullptr) {
    if (TabSummaryHandler* tab = screen->m_TabSummaryHandler.Get()) tab->Refresh();
  }
  face_->HandleBubbleText();
  if (fight::PredictionModeManager* prediction = screen != nullptr ? screen->m_PredictionModeManager.Get() : nullptr) {
    // Both prediction calls come after the remaining snapshots were applied and before the input
    // opens, so nothing the player predicts is carried over from the round before.
    prediction->SetBaseBoard();
    prediction->ResetPredictions();
  }
  face_->Journal("input", {{"phase", PhaseName(face_->Shown().m_State)}});
  // The routine is suspended here for the whole of the player's turn, and the queue stays closed
  // until the callback below.
  co_await game->RequestPlayerInputs();
  face_->VisualizationCompleteCallback();
}

engine::Task PlaybackInput::PlayerGetInputsTutorial() {
  fight::GameManager* game = face_->GetGameManager();
  if (game == nullptr || game->m_Simulator == nullptr) {
    face_->VisualizationCompleteCallback();
    co_return;
  }
  OpenRoundInput();
  fight::RaidUIManager* screen = game->m_RaidUIManager.Get();
  if (screen != nullptr) {
    const Model::PlayerData* player = GameUtils::GetPlayerData();
    // Missing player data counts as an unfinished tutorial, so the prediction button stays hidden
    // in that case.
    screen->ShowPredictionButton(player != nullptr && player->IsTutorialCompleted());
  }
  if (game->m_Simulator->m_PowerChosen) {
    if (screen != nullptr) screen->UpdatePowers(true);
    face_->ApplyRemainingCombatSnapshots();
  }
  if (screen != nullptr) {
    if (TabSummaryHandler* tab = screen->m_TabSummaryHandler.Get()) tab->Refresh();
  }
  game->RefreshAllTutorialSkillsHighlight();
  // The script's round runs beside the input phase, once its queued
  // interruptions are shown.
  if (GameplayTutorialManager* tutorial = game->m_TutorialManager.Get()) {
    co_await tutorial->HandleInterruptions();
    tutorial->StartRound(face_->Shown().m_CurrentRound);
  }
  face_->HandleBubbleText();
  // The pointer from before the interruptions may be stale, so it is read again before the
  // prediction manager is reached.
  screen = game->m_RaidUIManager.Get();
  if (fight::PredictionModeManager* prediction = screen != nullptr ? screen->m_PredictionModeManager.Get() : nullptr) {
    prediction->SetBaseBoard();
  }
  face_->Journal("input", {{"phase", PhaseName(face_->Shown().m_State)}});
  co_await game->RequestPlayerInputs();
  if (fight::RaidUIManager* shown = game->m_RaidUIManager.Get()) shown->HideBubbleText();
  face_->VisualizationCompleteCallback();
}

engine::Task PlaybackInput::EquipNewItems() {
  fight::GameManager* game = face_->GetGameManager();
  if (game == nullptr || game->m_Simulator == nullptr) co_return;
  // Without visuals or in quick combat the card display and the closing pause are left out, but
  // the powers and the snapshots are still brought up to date.
  const bool skip = face_->m_DebugNoVisuals || face_->QuickCombat();
  if (fight::RaidUIManager* screen = game->m_RaidUIManager.Get()) screen->UpdatePowers(true);
  const Raid::SimBoard& board = *game->m_Simulator->m_SimBoard;
  // The lists are named by seat, not by viewpoint: when the local player is player 1 the
  // opponent's powers are player 2's, and the other way round.
  const std::vector<std::string>& opponent = board.m_Player1 ? board.m_IdsPowersPlayer2 : board.m_IdsPowersPlayer1;
  // A live fight takes the newest entry: 2 powers give index 1. A replay counts from the shown
  // round instead: round 2 gives index 0, round 3 gives index 1.
  const int index =
      game->m_Simulator->m_PlayReplay ? face_->Shown().m_CurrentRound - 2 : static_cast<int>(opponent.size()) - 1;
  // The sign is tested before the cast, since -1 would turn into a huge unsigned number. An empty
  // list in a live fight or round 1 of a replay gives -1, and round 5 of a replay with 3 powers
  // gives 3; each counts as unknown and is logged rather than read.
  const bool known = index >= 0 && static_cast<std::size_t>(index) < opponent.size();
  if (!skip) {
    // A copy of the id, which lives in this coroutine for as long as the card is shown, whatever
    // becomes of the board's list.
    const std::string chosen = known ? opponent[static_cast<std::size_t>(index)] : std::string();
    face_->Journal("power", {{"side", board.m_Player1 ? "2" : "1"}, {"chosen", known ? chosen : std::string("none")}});
    if (!known) {
      GameUtils::GameLog::LogError("[VisualizationManager] No opponent power at index " + std::to_string(index) +
                                   " of " + std::to_string(opponent.size()));
    } else if (ItemVisualizationManager* items = ItemVisualizationManager::OfFight(*game)) {
      co_await items->ShowEnemyChosenItem(chosen);
    }
  }
  if (fight::RaidUIManager* screen = game->m_RaidUIManager.Get()) screen->UpdatePowers(false);
  face_->ApplyRemainingCombatSnapshots();
  if (!skip) co_await face_->Pause(0.5f);
}

}  // namespace fight
