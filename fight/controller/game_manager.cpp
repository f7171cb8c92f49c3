#include "fight/controller/game_manager.h"

#include <string>

#include "content/defs/raid_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/paths/tracking_events.h"
#include "core/slots/engine_slot.h"
#include "core/slots/manager_slots.h"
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
#include "fight/widgets/persistent_ui_access.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/cloud/database_manager.h"
#include "net/endpoints/matches_api.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "net/slots/net_slots.h"
#include "shell/root/persistent_managers.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/sim_config.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

template <class I>
void ClearIfOurs(Slot<I>& slot, const I* self) {
  if (slot.Get() == self) slot.Clear();
}

}  // namespace

void GameManager::OnCreate() {
  Singleton<GameManager>::OnCreate();
  BindParts();
  FillSlots();
}

void GameManager::OnDestroyed() { ClearSlots(); }

void GameManager::BindParts() {
  for (ControllerPart* part :
       std::initializer_list<ControllerPart*>{&run_, &stages_, &timeline_, &hands_, &targets_, &round_, &timer_,
                                              &choices_, &end_, &tutorial_, &presentation_}) {
    part->BindTo(*this);
  }
}

void GameManager::FillSlots() {
  engine::Engine& engine = GetEngine();
  net::SessionSlotsOf(engine).fight.Fill(*this);
  engine.Facility<net::NetSlots>().fightClient.Fill(*this);
  ui::GameManagerSlot(engine).Fill(*this);
  // A second controller destroys itself on creation; the cards keep the first.
  if (Instance() == this) {
    fight::FightControllerSlot(engine).Fill(*this);
    fight::HandPlaySlot(engine).Fill(hands_);
    EngineSlot<fight::ChosenCardsLinks>(engine).Fill(timeline_);
    EngineSlot<fight::TargetPreviewLinks>(engine).Fill(targets_);
    EngineSlot<fight::InputPhaseLinks>(engine).Fill(round_);
    EngineSlot<fight::TutorialRulesLinks>(engine).Fill(tutorial_);
    fight::PhaseChoiceSlot(engine).Fill(choices_);
    fight::ScreenControllerSlot(engine).Fill(*this);
  }
  SlotsOf(engine).heroVoiceLines.Fill(*this);
  shell::GameplayLogicSlot(engine).Fill(*this);
  if (ui::PopupsManager* popups = engine.FindFirst<ui::PopupsManager>()) popups->m_Fight.Fill(*this);
  if (ui::PersistentUIManager* persistent = fight::FindPersistentUi(engine)) persistent->m_Fight.Fill(*this);
}

void GameManager::ClearSlots() {
  engine::Engine& engine = GetEngine();
  ClearIfOurs<net::FightLink>(net::SessionSlotsOf(engine).fight, this);
  ClearIfOurs<FightClientState>(engine.Facility<net::NetSlots>().fightClient, this);
  ClearIfOurs<ui::GameManagerView>(ui::GameManagerSlot(engine), this);
  ClearIfOurs<fight::FightControllerLinks>(fight::FightControllerSlot(engine), this);
  ClearIfOurs<fight::HandPlayLinks>(fight::HandPlaySlot(engine), &hands_);
  ClearIfOurs<fight::ChosenCardsLinks>(EngineSlot<fight::ChosenCardsLinks>(engine), &timeline_);
  ClearIfOurs<fight::TargetPreviewLinks>(EngineSlot<fight::TargetPreviewLinks>(engine), &targets_);
  ClearIfOurs<fight::InputPhaseLinks>(EngineSlot<fight::InputPhaseLinks>(engine), &round_);
  ClearIfOurs<fight::TutorialRulesLinks>(EngineSlot<fight::TutorialRulesLinks>(engine), &tutorial_);
  ClearIfOurs<fight::PhaseChoiceLinks>(fight::PhaseChoiceSlot(engine), &choices_);
  ClearIfOurs<fight::ScreenControllerLinks>(fight::ScreenControllerSlot(engine), this);
  ClearIfOurs<ActiveHeroVoiceLines>(SlotsOf(engine).heroVoiceLines, this);
  ClearIfOurs<shell::GameplayLogic>(shell::GameplayLogicSlot(engine), this);
  if (ui::PopupsManager* popups = engine.FindFirst<ui::PopupsManager>())
    ClearIfOurs<ui::FightUiSlot>(popups->m_Fight, this);
  if (ui::PersistentUIManager* persistent = fight::FindPersistentUi(engine))
    ClearIfOurs<ui::FightUiSlot>(persistent->m_Fight, this);
}

Raid::Simulator* GameManager::MatchSimulator() const { return m_Simulator.get(); }

fight::CharacterViewsLinks* GameManager::FightCharacters() const { return m_CharacterManager.Get(); }

fight::FightPlaybackLinks* GameManager::FightPlayback() const { return fight::FightPlaybackSlot(GetEngine()).Get(); }

fight::MatchSideLinks* GameManager::FightMatchManager() const { return m_MatchManager.Get(); }

fight::StageSpawnLinks* GameManager::FightMap() const { return m_MapSetupHandler.Get(); }

fight::FightTutorialLinks* GameManager::FightTutorial() const { return fight::FightTutorialSlot(GetEngine()).Get(); }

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

int GameManager::GetMatchLevel() const {
  return m_Simulator != nullptr && m_Simulator->m_SimBoard != nullptr ? m_Simulator->GetMatchLevel() : 0;
}

void GameManager::OnStart() { engine::StartTask(*this, run_.StartUp()); }

fight::MatchManager* GameManager::Match() const {
  fight::MatchManager* set = m_MatchManager.Get();
  return set != nullptr ? set : fight::CurrentMatchManager();
}

void GameManager::OnEnemyEmoteReceived(const Raid::AssetId& emote) {
  GetEngine().GetJournal().Info("fight.emotes", "enemy emote", {{"id", emote.m_DefId.value_or(std::string())}});
  RaidUIManager* screen = m_RaidUIManager.Get();
  if (fight::GameplayEmotesManager* emotes = screen != nullptr ? screen->m_EmotesManager.Get() : nullptr) {
    emotes->OnEnemyEmoteReceived(emote);
  }
}

std::int64_t GameManager::RoundDeadlineMs() const {
  const net::DatabaseManager* database = net::CurrentDatabaseManager();
  return database != nullptr ? database->m_DisconnectionTime() : 0;
}

int GameManager::ShownRound() const {
  const fight::FightPlaybackLinks* playback = FightPlayback();
  if (playback != nullptr && playback->CurrentSnapshot() != nullptr) return playback->CurrentSnapshot()->m_CurrentRound;
  return BoardRound();
}

int GameManager::BoardRound() const {
  return m_Simulator != nullptr && m_Simulator->m_SimBoard != nullptr ? m_Simulator->m_SimBoard->m_CurrentRound : 0;
}

bool GameManager::LocalIsPlayer1() const {
  return m_Simulator != nullptr && m_Simulator->m_SimBoard != nullptr && m_Simulator->m_SimBoard->m_Player1;
}

bool GameManager::IsLocalSide(const Raid::Character& character) const {
  return character.m_IsPlayer != m_ControllingPlayer2;
}

void GameManager::ShowRefusal(std::string_view textId) {
  ui::PersistentUIManager* persistent = fight::FindPersistentUi(GetEngine());
  if (ui::InvalidActionBannerSlot* banner =
          persistent != nullptr ? persistent->m_InvalidActionMessage.Get() : nullptr) {
    banner->ShowMessage(GameUtils::GetTranslationOrTerm(textId), 2.5f);
  }
  GetEngine().GetJournal().Info("fight.screen", "refused", {{"text", std::string(textId)}});
}

}  // namespace fight
