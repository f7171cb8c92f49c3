/*
 * Joins the fight controller to its parts and to the rest of the game. Creation fills the
 * services, binds the parts to them and then fills the slots; the start hands over to the set-up
 * task of `run_`. The remaining methods are mostly narrow views of the simulator, the scene's
 * managers and the seated services, which answer null, false or 0 when what they read is absent.
 */
#include "fight/controller/game_manager.h"

#include <initializer_list>
#include <string>

#include "content/defs/raid_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/paths/tracking_events.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/prefs.h"
#include "fight/controller/skills_manager.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/fight_tutorial_links.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/map_setup_handler.h"
#include "fight/widgets/gameplay_emotes_manager.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/cloud/database_manager.h"
#include "net/endpoints/matches_api.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "shell/root/persistent_managers.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/sim_config.h"
#include "ui/popups/persistent_ui_manager.h"

namespace fight {

void GameManager::OnCreate() {
  Singleton<GameManager>::OnCreate();
  services_ = ControllerServicesOf(GetEngine());
  BindParts();
  // Comes last so that whoever reaches the controller through a slot finds its services filled and
  // its parts bound.
  FillSlots();
}

void GameManager::OnDestroyed() { ClearSlots(); }

// Parts hold plain pointers, which a copy of the controller would carry over from its source. A
// new part has to be added to this list, or in a copy it would go on working for the source
// controller.
void GameManager::BindParts() {
  for (ControllerPart* part :
       std::initializer_list<ControllerPart*>{&run_, &stages_, &timeline_, &hands_, &targets_, &round_, &timer_,
                                              &choices_, &end_, &tutorial_, &presentation_}) {
    part->BindTo(*this, services_);
  }
}

Raid::Simulator* GameManager::MatchSimulator() const { return m_Simulator.get(); }

fight::CharacterViewsLinks* GameManager::FightCharacters() const { return m_CharacterManager.Get(); }

fight::FightPlaybackLinks* GameManager::FightPlayback() const { return ui::kit::Seated(services_.m_Playback); }

// Reads only the match set on this controller; `Match` also falls back to the persistent root's.
fight::MatchSideLinks* GameManager::FightMatchManager() const { return m_MatchManager.Get(); }

fight::StageSpawnLinks* GameManager::FightMap() const { return m_MapSetupHandler.Get(); }

fight::HudScreenLinks* GameManager::FightScreen() const { return m_RaidUIManager.Get(); }

void GameManager::EndMatchSpawn(Raid::MatchResult outcome) {
  if (CharacterManager* characters = m_CharacterManager.Get()) characters->EndMatchSpawn(outcome);
}

fight::FightTutorialLinks* GameManager::FightTutorial() const { return ui::kit::Seated(services_.m_Tutorial); }

void GameManager::SetWaitingForAnyPress(bool waiting) { m_WaitingForAnyPress = waiting; }

bool GameManager::IsSummaryTabShown() const {
  const RaidUIManager* screen = m_RaidUIManager.Get();
  const fight::TabSummaryHandler* tab = screen != nullptr ? screen->m_TabSummaryHandler.Get() : nullptr;
  return tab != nullptr && tab->GetObject().ActiveSelf();
}

void GameManager::HideSummaryTab() {
  RaidUIManager* screen = m_RaidUIManager.Get();
  if (fight::TabSummaryHandler* tab = screen != nullptr ? screen->m_TabSummaryHandler.Get() : nullptr) {
    tab->GetObject().SetActive(false);
  }
}

// The board is checked as well as the simulator before the level is asked; 0 means there is no
// match to read.
int GameManager::GetMatchLevel() const {
  return m_Simulator != nullptr && m_Simulator->m_SimBoard != nullptr ? m_Simulator->GetMatchLevel() : 0;
}

void GameManager::OnStart() { engine::StartTask(*this, run_.StartUp()); }

fight::MatchManager* GameManager::Match() const {
  fight::MatchManager* set = m_MatchManager.Get();
  return set != nullptr ? set : ui::kit::Seated(services_.m_RootMatch);
}

void GameManager::OnEnemyEmoteReceived(const Raid::AssetId& emote) {
  // Journaled before the screen is looked up, so an emote is on record even when nothing can show
  // it.
  GetEngine().GetJournal().Info("fight.emotes", "enemy emote", {{"id", emote.m_DefId.value_or(std::string())}});
  RaidUIManager* screen = m_RaidUIManager.Get();
  if (fight::GameplayEmotesManager* emotes = screen != nullptr ? screen->m_EmotesManager.Get() : nullptr) {
    emotes->OnEnemyEmoteReceived(emote);
  }
}

// 0 stands for no seated database.
std::int64_t GameManager::RoundDeadlineMs() const {
  const net::DatabaseManager* database = ui::kit::Seated(services_.m_Database);
  return database != nullptr ? database->m_DisconnectionTime() : 0;
}

// The playback's snapshot wins over the board: with the board at round 5 and the snapshot at round
// 4, this gives 4. Without a snapshot both give the board's round.
int GameManager::ShownRound() const {
  const fight::FightPlaybackLinks* playback = FightPlayback();
  if (playback != nullptr && playback->CurrentSnapshot() != nullptr) return playback->CurrentSnapshot()->m_CurrentRound;
  return BoardRound();
}

int GameManager::BoardRound() const {
  return m_Simulator != nullptr && m_Simulator->m_SimBoard != nullptr ? m_Simulator->m_SimBoard->m_CurrentRound : 0;
}

// False also when there is no board, so it does not by itself prove that the client is player 2.
bool GameManager::LocalIsPlayer1() const {
  return m_Simulator != nullptr && m_Simulator->m_SimBoard != nullptr && m_Simulator->m_SimBoard->m_Player1;
}

// Controlling player 2 flips the side: a character with `m_IsPlayer` true is local while the flag
// is false, and one with it false is local while the flag is true.
bool GameManager::IsLocalSide(const Raid::Character& character) const {
  return character.m_IsPlayer != m_ControllingPlayer2;
}

void GameManager::ShowRefusal(std::string_view textId) {
  ui::PersistentUIManager* persistent = ui::kit::Seated(services_.m_PersistentUi);
  if (ui::InvalidActionBannerSlot* banner =
          persistent != nullptr ? persistent->m_InvalidActionMessage.Get() : nullptr) {
    banner->ShowMessage(GameUtils::GetTranslationOrTerm(textId), 2.5f);
  }
  // The journal gets the untranslated id, and gets it even when no banner could be shown.
  GetEngine().GetJournal().Info("fight.screen", "refused", {{"text", std::string(textId)}});
}

}  // namespace fight
