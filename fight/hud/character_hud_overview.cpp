// The character HUD's click: it opens the hero overview of its character.
#include "content/lookup/game_data_lookup.h"
#include "core/slots/engine_slot.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/hud/hero_overview_handler.h"
#include "fight/hud/hero_overview_panels.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/hud_screen_links.h"
#include "fight/links/prediction_links.h"
#include "fight/links/tutorial_rules_links.h"
#include "sim/combat/character.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data.h"

namespace fight {

namespace {

// Looked up anew on each call; the result can be null, which the caller checks.
fight::TutorialRulesLinks* TutorialRules() { return CurrentOf<fight::TutorialRulesLinks>(); }

}  // namespace

void CharacterHUDHandler::OnPointerClick(engine::PointerEvent& /*event*/) { OpenStatusPanel(); }

// The bound character serves here as a key: its id picks the character to show out of the
// playback's current snapshot. Without a fight, tutorial rules or a bound character, or while
// clicks are disabled or the tutorial forces an action, the click does nothing.
void CharacterHUDHandler::OpenStatusPanel() {
  const fight::FightControllerLinks* game = fight::CurrentFightController();
  const fight::TutorialRulesLinks* rules = TutorialRules();
  if (m_ClickDisabled || game == nullptr || rules == nullptr || rules->CheckTutorialForcedAction() ||
      m_Character == nullptr) {
    return;
  }
  const fight::FightPlaybackLinks* playback = fight::CurrentFightPlayback();
  const Raid::SimulatorStateSnapshot* snapshot = playback != nullptr ? playback->CurrentSnapshot() : nullptr;
  if (snapshot == nullptr) return;
  std::shared_ptr<const Raid::Character> character;
  // There is no break, so of several entries with the same id the last one would be shown. Null
  // entries are skipped.
  for (const Raid::CharacterPtr& candidate : snapshot->m_StageCharacters) {
    if (candidate != nullptr && candidate->m_Id == m_Character->m_Id) character = candidate;
  }
  if (character == nullptr) return;
  fight::HudScreenLinks* screen = CurrentOf<fight::HudScreenLinks>();
  const fight::PredictionLinks* prediction = CurrentOf<fight::PredictionLinks>();
  // Stays null without a prediction and goes to Setup as it is.
  const Raid::CharacterPtr predicted =
      prediction != nullptr ? prediction->GetRaidCharacterFromPredictionBoard(character->m_Id) : nullptr;
  const HeroOverviewPanels* huds = screen != nullptr ? screen->CharacterHuds() : nullptr;
  const Raid::Simulator* simulator = game->MatchSimulator();
  const Raid::MatchData* match = simulator != nullptr ? simulator->m_MatchData.get() : nullptr;
  // A missing link in this chain makes the fight count as no raid instead of stopping the click.
  const bool raid = match != nullptr && match->m_SimConfig && match->m_SimConfig->IsRaidPvE();
  HeroOverviewHandler* panel = m_HeroOverview.Get();
  // The screen's answer replaces the HUD's own panel even when it is null, in which case the click
  // ends below.
  if (huds != nullptr) {
    panel = huds->OverviewPanel(raid, character->m_IsHero);
  }
  if (panel == nullptr) return;
  panel->ShowOverview(true, true);
  // Without a spawn point the panel is anchored to the HUD's own object.
  const engine::Object* anchor = m_HeroOverviewSpawnPoint.Get();
  panel->Setup(character, predicted.get(), anchor != nullptr ? anchor : &GetObject(), !character->m_IsPlayer);
  // The icons come from the records this HUD keeps, not from the snapshot's character.
  panel->UpdateStatusEffects(m_StatusRecords, m_Character->m_Id);
}

}  // namespace fight
