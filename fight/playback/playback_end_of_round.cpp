// The end of a round: its passives, expiring status effects (bombs and
// steelskin with their entries) and shields, the round's draws with the
// ultimate draws last, the skull summary and the rest.
#include "fight/playback/playback_end_of_round.h"

#include <exception>
#include <string>
#include <vector>

#include "content/defs/skill_def.h"
#include "content/defs/status_effect_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/engine.h"
#include "fight/controller/game_manager.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "fight/playback/ultimate_visualization_handler.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"

namespace fight {

namespace {

using Raid::CombatEffectType;

// Turns a snapshot's source effect id into its kind. A missing, empty or unknown id gives
// UNDEFINED, so callers can compare the result directly; the lookup throws on an unknown id, and
// uncaught that would break off the round's playback.
Raid::StatusEffectType StatusKindOf(const Raid::CombatStateSnapshot& snapshot) {
  if (!snapshot.m_SourceStatusEffectId || snapshot.m_SourceStatusEffectId->empty()) {
    return Raid::StatusEffectType::UNDEFINED;
  }
  try {
    return GameUtils::GameData().GetStatusEffectById(*snapshot.m_SourceStatusEffectId).m_Effect;
  } catch (const std::exception&) {
    return Raid::StatusEffectType::UNDEFINED;
  }
}

// A draw that hands a hero its ultimate.
bool IsUltimateDraw(const Raid::CombatStateSnapshot& snapshot) {
  if (!snapshot.m_CardId) return false;
  // The literal id "ultimate" counts only together with a DRAW effect. Other ids are decided by
  // the skill's own ultimate flag, whatever the effect type, and an id the lookup doesn't know is
  // treated as an ordinary draw.
  if (snapshot.m_EffectType == CombatEffectType::DRAW && *snapshot.m_CardId == "ultimate") return true;
  if (*snapshot.m_CardId == "hand_is_full") return false;
  try {
    return GameUtils::GameData().GetSkillById(*snapshot.m_CardId).m_IsUltimate;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

engine::Task PlaybackEndOfRound::TriggerEndOfRoundPassives() {
  co_await face_->PlayLoggedEffects(CustomLogKind::END_OF_ROUND);
  face_->VisualizationCompleteCallback();
}

// Scans the snapshots first to learn whether a bomb or steelskin went off, because the log entry
// has to be up before the effects play. Each exit path then meets at the same HUD update, and the
// running flag falls last.
engine::Task PlaybackEndOfRound::ExpireEndOfRoundStatusEffects() {
  bool bomb = false;
  bool steelskin = false;
  const bool showCard = face_->ShowCard();
  const Raid::SimulatorStateSnapshot& shown = face_->Shown();
  if (shown.m_CombatStateSnapshots) {
    for (const Raid::CombatStateSnapshot& snapshot : *shown.m_CombatStateSnapshots) {
      if (snapshot.m_StatusEffectContext != Raid::StatusEffectContext::TRIGGERED) continue;
      // A kind already found is not looked up again. A damage snapshot after the first bomb drops
      // to the second test and fails there on its effect type.
      if (!bomb && snapshot.m_EffectType == CombatEffectType::DAMAGE) {
        bomb = StatusKindOf(snapshot) == Raid::StatusEffectType::BOMB;
      } else if (!steelskin && snapshot.m_EffectType == CombatEffectType::HEAL) {
        steelskin = StatusKindOf(snapshot) == Raid::StatusEffectType::STEELSKIN;
      }
    }
  }
  fight::GameManager* game = face_->GetGameManager();
  // With no card to show, or nothing to name on one, the effects simply play with short pauses and
  // no log entry is made.
  if (!showCard || (!bomb && !steelskin)) {
    co_await face_->PlayCombatSnapshotsWithPauses(0.1f, 0.0f);
  } else {
    co_await face_->Pause(0.5f);
    fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
    CombatLogManager* log = screen != nullptr ? screen->m_CombatLogManager.Get() : nullptr;
    if (bomb) {
      if (log != nullptr) log->AddCustomLogEntry(CustomLogKind::BOMB, shown, showCard);
      // This plays all the snapshots, not just the bomb's, with the bomb's entry on display; the
      // entry is then taken back.
      co_await face_->PlayCombatSnapshotsWithPauses(0.1f, 1.0f);
      if (fight::RaidUIManager* ui = game != nullptr ? game->m_RaidUIManager.Get() : nullptr)
        ui->CancelPreviousLastCardPlayed();
    }
    if (steelskin) {
      // Fetched again, as the screen may have changed during the bomb's playback.
      screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
      log = screen != nullptr ? screen->m_CombatLogManager.Get() : nullptr;
      if (log != nullptr) log->AddCustomLogEntry(CustomLogKind::STEELSKIN, shown, showCard);
      // After a bomb the snapshots have already been played, so the steelskin entry is merely held
      // for 0.25 s. With steelskin alone they play here, under its own entry.
      if (bomb) {
        co_await face_->Pause(0.25f);
      } else {
        co_await face_->PlayCombatSnapshotsWithPauses(0.1f, 1.0f);
      }
      if (fight::RaidUIManager* ui = game != nullptr ? game->m_RaidUIManager.Get() : nullptr)
        ui->CancelPreviousLastCardPlayed();
    }
  }
  face_->UpdateCharactersHUDUltimate();
  UpdateLivesCounters();
  SyncStatusIcons();
  face_->JournalDeaths();
  face_->m_VisualizationRunning = false;
}

// Redraws the status icons from the shown snapshot, so that expired effects leave the HUD. Dead
// characters and those without a view or HUD are passed over.
void PlaybackEndOfRound::SyncStatusIcons() {
  fight::GameManager* game = face_->GetGameManager();
  const CharacterManager* characters = game != nullptr ? game->m_CharacterManager.Get() : nullptr;
  if (characters == nullptr) return;
  for (const Raid::CharacterPtr& character : face_->Shown().m_StageCharacters) {
    CharacterHandler* view = character != nullptr ? characters->GetCharacterHandlerById(character->m_Id) : nullptr;
    CharacterHUDHandler* hud = view != nullptr ? view->m_HUD.Get() : nullptr;
    if (hud != nullptr && character->m_IsAlive) hud->RefreshStatusEffectVisuals(*character);
  }
}

void PlaybackEndOfRound::UpdateLivesCounters() {
  fight::GameManager* game = face_->GetGameManager();
  fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
  // A screen can only have come from an existing game, so testing the screen covers the game
  // pointer too.
  if (screen == nullptr || game->m_Simulator == nullptr) return;
  // PvP keeps its lives and kill counters in the tab summary; the other modes show lives on the
  // raid screen itself.
  if (game->m_Simulator->Config().IsPvP()) {
    if (TabSummaryHandler* tab = screen->m_TabSummaryHandler.Get())
      tab->UpdatePlayerLivesAndKillCounters(face_->Shown());
  } else {
    screen->UpdatePlayerLivesCounters(face_->Shown());
  }
}

// The order matters: snapshots are played or applied first, the views then copy the resulting
// shields, and only then are the HUDs refreshed.
engine::Task PlaybackEndOfRound::ExpireShields() {
  co_await engine::NextFrame();
  const bool showCard = face_->ShowCard();
  const Raid::SimulatorStateSnapshot& shown = face_->Shown();
  bool steelskin = false;
  if (shown.m_CombatStateSnapshots) {
    for (const Raid::CombatStateSnapshot& snapshot : *shown.m_CombatStateSnapshots) {
      if (snapshot.m_EffectType == CombatEffectType::HEAL &&
          StatusKindOf(snapshot) == Raid::StatusEffectType::STEELSKIN) {
        steelskin = true;
        break;
      }
    }
  }
  fight::GameManager* game = face_->GetGameManager();
  if (steelskin) {
    fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
    if (CombatLogManager* log = screen != nullptr ? screen->m_CombatLogManager.Get() : nullptr) {
      // The entry is added even when no card is shown, with showCard passed along; only the pauses
      // and the played effects below depend on it.
      log->AddCustomLogEntry(CustomLogKind::STEELSKIN, shown, showCard);
    }
    if (showCard) {
      co_await face_->Pause(0.5f);
      co_await face_->PlayCombatSnapshotsWithPauses(0.1f, 1.0f);
      if (fight::RaidUIManager* ui = game != nullptr ? game->m_RaidUIManager.Get() : nullptr)
        ui->CancelPreviousLastCardPlayed();
    }
  }
  // The snapshots take one of two routes: played with pauses under the steelskin card, or applied
  // here at once in every other case.
  if (!(steelskin && showCard)) face_->ApplyRemainingCombatSnapshots();
  for (CharacterHandler* view : face_->HeroViews()) {
    if (const Raid::Character* character = view != nullptr ? view->GetRaidCharacter() : nullptr) {
      // The view keeps its own shield value, which has to follow the character's before the HUD
      // update below.
      view->m_CurrentShield = character->m_CurShield;
    }
  }
  for (CharacterHandler* view : face_->EnemyViews()) {
    if (const Raid::Character* character = view != nullptr ? view->GetRaidCharacter() : nullptr) {
      view->m_CurrentShield = character->m_CurShield;
    }
  }
  // The HUDs show the shields gone: the match may end before the next
  // round's update, and a HUD would go on counting an expired shield.
  face_->UpdateCharactersHUD(false);
  face_->m_VisualizationRunning = false;
}

// Brings the characters out of their combat idle and clears the chosen cards, then plays the
// draws, and ends with the skull summary if the match is still open.
engine::Task PlaybackEndOfRound::EndOfRound() {
  fight::GameManager* game = face_->GetGameManager();
  if (const CharacterManager* characters = game != nullptr ? game->m_CharacterManager.Get() : nullptr) {
    for (const Raid::CharacterPtr& character : face_->Shown().m_StageCharacters) {
      CharacterHandler* view = character != nullptr ? characters->GetCharacterHandlerById(character->m_Id) : nullptr;
      if (AnimationController* controller = view != nullptr ? view->m_AnimationController.Get() : nullptr) {
        controller->SetIdleCombat(false);
      }
    }
  }
  if (fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr)
    screen->ResetCardsChosen();
  co_await PlayCombatSnapshotsUltimatesLast(0.1f);
  if (UltimateVisualizationHandler* ultimate = face_->m_UltimateVisualizationHandler.Get();
      ultimate && ultimate->m_DrawingUlti) {
    // Cleared before the wait, so one ultimate draw causes one wait. A plain Seconds would also
    // run with visuals off, hence the explicit test.
    ultimate->m_DrawingUlti = false;
    if (!face_->m_DebugNoVisuals) co_await engine::Seconds(2.0f);
  }
  face_->UpdateCharactersHUDUltimate();
  co_await face_->Pause(0.5f);
  const Raid::SimulatorStateSnapshot& shown = face_->Shown();
  const int lastPvP =
      game != nullptr && game->m_Simulator != nullptr ? game->m_Simulator->m_SimBoard->m_LastRoundPVP : 0;
  // The summary appears only while neither side has three kills and the round limit has not
  // settled the match. With a last round of 10, kills of 2 to 1 show it in round 9 but not in
  // round 10, while 2 to 2 shows it in both. Without a game the limit is 0, which leaves the tie
  // as the deciding test.
  if (shown.m_KillCountPlayer1 <= 2 && shown.m_KillCountPlayer2 <= 2 &&
      (shown.m_CurrentRound < lastPvP || shown.m_KillCountPlayer1 == shown.m_KillCountPlayer2)) {
    fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
    if (GameplayHUDManager* hud = screen != nullptr ? screen->m_GameplayHUDManager.Get() : nullptr) {
      face_->Journal("skulls", {{"player1", std::to_string(shown.m_KillCountPlayer1)},
                                {"player2", std::to_string(shown.m_KillCountPlayer2)}});
      co_await hud->ShowSkullSummary();
    }
  }
  face_->m_VisualizationRunning = false;
}

// Splits the snapshots into two groups and plays them one after the other, keeping the order
// inside each: a card, an ultimate and another card play as card, card, ultimate.
engine::Task PlaybackEndOfRound::PlayCombatSnapshotsUltimatesLast(float pauseDuration) {
  face_->UpdateCharactersHUD(false);
  const Raid::SimulatorStateSnapshot& shown = face_->Shown();
  if (!shown.m_CombatStateSnapshots) co_return;
  std::vector<Raid::CombatStateSnapshot> ultimates;
  std::vector<Raid::CombatStateSnapshot> others;
  for (const Raid::CombatStateSnapshot& snapshot : *shown.m_CombatStateSnapshots) {
    (IsUltimateDraw(snapshot) ? ultimates : others).push_back(snapshot);
  }
  fight::GameManager* game = face_->GetGameManager();
  if (SkillVisualizerManager* skills = game != nullptr ? game->m_SkillVisualizerManager.Get() : nullptr) {
    // Set even when the list is empty, which replaces whatever list the visualizer held before.
    skills->SetCombatStateSnapshots(others);
    co_await skills->VisualizeCombatStateSnapshotsWithPauses(pauseDuration);
  }
  if (ultimates.empty()) co_return;
  // The pause between the groups only when both have draws.
  if (!others.empty()) co_await face_->Pause(0.5f);
  // Looked up a second time because the first group and the pause were awaited in between.
  if (SkillVisualizerManager* skills = game != nullptr ? game->m_SkillVisualizerManager.Get() : nullptr) {
    skills->SetCombatStateSnapshots(ultimates);
    co_await skills->VisualizeCombatStateSnapshotsWithPauses(pauseDuration);
  }
}

// Nothing is staged here: leftover snapshots are applied in one go, and the HUD and the journal of
// deaths follow from the result.
engine::Task PlaybackEndOfRound::Resting() {
  const Raid::SimulatorStateSnapshot& shown = face_->Shown();
  if (shown.m_CombatStateSnapshots && !shown.m_CombatStateSnapshots->empty()) face_->ApplyRemainingCombatSnapshots();
  face_->UpdateCharactersHUDUltimate();
  face_->JournalDeaths();
  face_->VisualizationCompleteCallback();
  // Nothing is awaited in this body, so this statement is what makes it a coroutine that can
  // return a Task.
  co_return;
}

}  // namespace fight
