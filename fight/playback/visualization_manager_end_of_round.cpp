// The end of a round: its passives, expiring status effects (bombs and
// steelskin with their entries) and shields, the round's draws with the
// ultimate draws last, the skull summary and the rest.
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

// Any failure to resolve the source effect gives UNDEFINED: no id, an empty id, or a lookup that
// throws. Callers compare the result with BOMB or STEELSKIN, so an unresolved snapshot just does
// not match and the playback carries on.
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
  // This id is matched as a literal before any lookup, and only for a DRAW. Every other card is
  // judged below by its skill record alone, whatever the effect type.
  if (snapshot.m_EffectType == CombatEffectType::DRAW && *snapshot.m_CardId == "ultimate") return true;
  // Ruled out before the lookup, so this id counts as an ordinary draw without depending on the
  // skill data.
  if (*snapshot.m_CardId == "hand_is_full") return false;
  try {
    return GameUtils::GameData().GetSkillById(*snapshot.m_CardId).m_IsUltimate;
  } catch (const std::exception&) {
    // An id the skill data cannot resolve goes with the ordinary draws instead of stopping the
    // round's end.
    return false;
  }
}

}  // namespace

// The callback frees the queue only after the logged effects have finished, so the next request
// cannot overlap them.
engine::Task VisualizationManager::TriggerEndOfRoundPassives() {
  co_await PlayLoggedEffects(CustomLogKind::END_OF_ROUND);
  VisualizationCompleteCallback();
}

// The scan only decides which log entries and pauses are used. The snapshots themselves are played
// exactly once on each path: plainly, with the bomb, or with steelskin when there is no bomb.
engine::Task VisualizationManager::ExpireEndOfRoundStatusEffects() {
  bool bomb = false;
  bool steelskin = false;
  const bool showCard = ShowCard();
  // The reference is held across the waits below, which relies on the shown snapshot staying the
  // same until this routine frees the queue.
  const Raid::SimulatorStateSnapshot& shown = Shown();
  if (shown.m_CombatStateSnapshots) {
    for (const Raid::CombatStateSnapshot& snapshot : *shown.m_CombatStateSnapshots) {
      if (snapshot.m_StatusEffectContext != Raid::StatusEffectContext::TRIGGERED) continue;
      // One match of each kind is enough, because a kind gets a single entry however many
      // characters it hit. Three bomb hits and one steelskin heal give two entries.
      if (!bomb && snapshot.m_EffectType == CombatEffectType::DAMAGE) {
        bomb = StatusKindOf(snapshot) == Raid::StatusEffectType::BOMB;
      } else if (!steelskin && snapshot.m_EffectType == CombatEffectType::HEAL) {
        steelskin = StatusKindOf(snapshot) == Raid::StatusEffectType::STEELSKIN;
      }
    }
  }
  GameManager* game = GetGameManager();
  if (!showCard || (!bomb && !steelskin)) {
    co_await PlayCombatSnapshotsWithPauses(0.1f, 0.0f);
  } else {
    co_await Pause(0.5f);
    RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
    CombatLogManager* log = screen != nullptr ? screen->m_CombatLogManager.Get() : nullptr;
    if (bomb) {
      if (log != nullptr) log->AddCustomLogEntry(CustomLogKind::BOMB, shown, showCard);
      co_await PlayCombatSnapshotsWithPauses(0.1f, 1.0f);
      // The screen is fetched again after the wait instead of reusing the earlier pointer, since
      // it may have gone in the meantime.
      if (RaidUIManager* ui = game != nullptr ? game->m_RaidUIManager.Get() : nullptr)
        ui->CancelPreviousLastCardPlayed();
    }
    if (steelskin) {
      screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
      log = screen != nullptr ? screen->m_CombatLogManager.Get() : nullptr;
      if (log != nullptr) log->AddCustomLogEntry(CustomLogKind::STEELSKIN, shown, showCard);
      // With a bomb, the playback above has already gone through this state's snapshots, so
      // steelskin only needs a short pause for its entry. Playing again here would run them a
      // second time.
      if (bomb) {
        co_await Pause(0.25f);
      } else {
        co_await PlayCombatSnapshotsWithPauses(0.1f, 1.0f);
      }
      if (RaidUIManager* ui = game != nullptr ? game->m_RaidUIManager.Get() : nullptr)
        ui->CancelPreviousLastCardPlayed();
    }
  }
  UpdateCharactersHUDUltimate();
  UpdateLivesCounters();
  SyncStatusIcons();
  JournalDeaths();
  // Cleared last: the queue may start its next request once this is false, so the HUD, lives,
  // icons and journal must be up to date by then.
  m_VisualizationRunning = false;
}

void VisualizationManager::SyncStatusIcons() {
  GameManager* game = GetGameManager();
  const CharacterManager* characters = game != nullptr ? game->m_CharacterManager.Get() : nullptr;
  if (characters == nullptr) return;
  for (const Raid::CharacterPtr& character : Shown().m_StageCharacters) {
    CharacterHandler* view = character != nullptr ? characters->GetCharacterHandlerById(character->m_Id) : nullptr;
    CharacterHUDHandler* hud = view != nullptr ? view->m_HUD.Get() : nullptr;
    // Characters that are not alive are skipped, so their icons stay as they were. A character
    // without a view or HUD is passed over as well.
    if (hud != nullptr && character->m_IsAlive) hud->RefreshStatusEffectVisuals(*character);
  }
}

void VisualizationManager::UpdateLivesCounters() {
  GameManager* game = GetGameManager();
  RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
  // A screen that is not null implies a game that is not null, so the simulator can be read here
  // without another check.
  if (screen == nullptr || game->m_Simulator == nullptr) return;
  if (game->m_Simulator->Config().IsPvP()) {
    if (TabSummaryHandler* tab = screen->m_TabSummaryHandler.Get()) tab->UpdatePlayerLivesAndKillCounters(Shown());
  } else {
    screen->UpdatePlayerLivesCounters(Shown());
  }
}

// Steelskin's heal gets its entry and, with a card shown, a paused playback; otherwise the
// snapshots are applied at once. Unlike the status effect step, the scan does not look at the
// snapshot's context.
engine::Task VisualizationManager::ExpireShields() {
  co_await engine::NextFrame();
  const bool showCard = ShowCard();
  const Raid::SimulatorStateSnapshot& shown = Shown();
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
  GameManager* game = GetGameManager();
  if (steelskin) {
    RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
    if (CombatLogManager* log = screen != nullptr ? screen->m_CombatLogManager.Get() : nullptr) {
      // Logged whether or not a card is shown; showCard is passed along, and only the pauses
      // depend on it.
      log->AddCustomLogEntry(CustomLogKind::STEELSKIN, shown, showCard);
    }
    if (showCard) {
      co_await Pause(0.5f);
      co_await PlayCombatSnapshotsWithPauses(0.1f, 1.0f);
      if (RaidUIManager* ui = game != nullptr ? game->m_RaidUIManager.Get() : nullptr)
        ui->CancelPreviousLastCardPlayed();
    }
  }
  // The complement of the paused branch, so the snapshots are handled once. Steelskin with a card
  // has played them already; steelskin without a card, or no steelskin, applies them here.
  if (!(steelskin && showCard)) ApplyRemainingCombatSnapshots();
  for (CharacterHandler* view : HeroViews()) {
    if (const Raid::Character* character = view != nullptr ? view->GetRaidCharacter() : nullptr) {
      // The view keeps its own shield number, so it is overwritten with the character's value
      // before the HUD update below.
      view->m_CurrentShield = character->m_CurShield;
    }
  }
  for (CharacterHandler* view : EnemyViews()) {
    if (const Raid::Character* character = view != nullptr ? view->GetRaidCharacter() : nullptr) {
      view->m_CurrentShield = character->m_CurShield;
    }
  }
  // The HUDs show the shields gone: the match may end before the next
  // round's update, and a HUD would go on counting an expired shield.
  UpdateCharactersHUD(false);
  m_VisualizationRunning = false;
}

engine::Task VisualizationManager::EndOfRound() {
  GameManager* game = GetGameManager();
  if (const CharacterManager* characters = game != nullptr ? game->m_CharacterManager.Get() : nullptr) {
    for (const Raid::CharacterPtr& character : Shown().m_StageCharacters) {
      CharacterHandler* view = character != nullptr ? characters->GetCharacterHandlerById(character->m_Id) : nullptr;
      if (AnimationController* controller = view != nullptr ? view->m_AnimationController.Get() : nullptr) {
        controller->SetIdleCombat(false);
      }
    }
  }
  if (RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr) screen->ResetCardsChosen();
  co_await PlayCombatSnapshotsUltimatesLast(0.1f);
  if (UltimateVisualizationHandler* ultimate = m_UltimateVisualizationHandler.Get();
      ultimate && ultimate->m_DrawingUlti) {
    // Reset as it is consumed, so a later round without an ultimate draw does not wait again.
    ultimate->m_DrawingUlti = false;
    if (!m_DebugNoVisuals) co_await engine::Seconds(2.0f);
  }
  UpdateCharactersHUDUltimate();
  co_await Pause(0.5f);
  const Raid::SimulatorStateSnapshot& shown = Shown();
  // Without a simulator this is 0, so a round number of 0 or more never counts as before the last
  // one and only a tie shows the summary.
  const int lastPvP =
      game != nullptr && game->m_Simulator != nullptr ? game->m_Simulator->m_SimBoard->m_LastRoundPVP : 0;
  // Shown while neither side has three kills and either rounds remain or the score is level. With
  // 5 as the last round, 2 to 1 shows it in round 4 but not in round 5, 2 to 2 shows it in both,
  // and 3 to 1 in neither.
  if (shown.m_KillCountPlayer1 <= 2 && shown.m_KillCountPlayer2 <= 2 &&
      (shown.m_CurrentRound < lastPvP || shown.m_KillCountPlayer1 == shown.m_KillCountPlayer2)) {
    RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
    if (GameplayHUDManager* hud = screen != nullptr ? screen->m_GameplayHUDManager.Get() : nullptr) {
      Journal("skulls", {{"player1", std::to_string(shown.m_KillCountPlayer1)},
                         {"player2", std::to_string(shown.m_KillCountPlayer2)}});
      co_await hud->ShowSkullSummary();
    }
  }
  m_VisualizationRunning = false;
}

// Splits the draws into two groups that keep their order: card A, ultimate, card B plays as A, B,
// ultimate. The HUD is updated first, even when there is nothing to play.
engine::Task VisualizationManager::PlayCombatSnapshotsUltimatesLast(float pauseDuration) {
  UpdateCharactersHUD(false);
  const Raid::SimulatorStateSnapshot& shown = Shown();
  if (!shown.m_CombatStateSnapshots) co_return;
  // The groups hold copies, so the shown snapshot keeps its own list and order.
  std::vector<Raid::CombatStateSnapshot> ultimates;
  std::vector<Raid::CombatStateSnapshot> others;
  for (const Raid::CombatStateSnapshot& snapshot : *shown.m_CombatStateSnapshots) {
    (IsUltimateDraw(snapshot) ? ultimates : others).push_back(snapshot);
  }
  GameManager* game = GetGameManager();
  if (SkillVisualizerManager* skills = game != nullptr ? game->m_SkillVisualizerManager.Get() : nullptr) {
    skills->SetCombatStateSnapshots(others);
    co_await skills->VisualizeCombatStateSnapshotsWithPauses(pauseDuration);
  }
  if (ultimates.empty()) co_return;
  // The pause between the groups only when both have draws.
  if (!others.empty()) co_await Pause(0.5f);
  if (SkillVisualizerManager* skills = game != nullptr ? game->m_SkillVisualizerManager.Get() : nullptr) {
    skills->SetCombatStateSnapshots(ultimates);
    co_await skills->VisualizeCombatStateSnapshotsWithPauses(pauseDuration);
  }
}

// Nothing here waits, so the routine frees the queue in its first step. The closing co_return is
// what makes the function a coroutine, as it has no co_await.
engine::Task VisualizationManager::Resting() {
  const Raid::SimulatorStateSnapshot& shown = Shown();
  if (shown.m_CombatStateSnapshots && !shown.m_CombatStateSnapshots->empty()) ApplyRemainingCombatSnapshots();
  UpdateCharactersHUDUltimate();
  JournalDeaths();
  VisualizationCompleteCallback();
  co_return;
}

}  // namespace fight
