#include "net/session/backend_manager.h"

#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "net/session/session_managers.h"

namespace net {

void BackendManager::OnCreate() {
  SessionManagersOf(GetEngine()).backend = engine::Ref<BackendManager>(this);
  SlotsOf(GetEngine()).backendTarget.Fill(*this);
}

void BackendManager::OnDestroyed() {
  // The record is not an engine object: its slot is ours to empty.
  ManagerSlots& slots = SlotsOf(GetEngine());
  if (slots.player.Get() == m_Player.get()) slots.player.Clear();
}

engine::Task BackendManager::Setup() {
  SetPlayerData(nullptr, false);
  co_await engine::NextFrame();
}

void BackendManager::CarryOverLocalState(const Model::PlayerData& current, Model::PlayerData& next) {
  next.m_NewUnlockedAvatars = current.m_NewUnlockedAvatars;
  next.m_UnlockedHeroIds = current.m_UnlockedHeroIds;
  next.m_EULAVersion = current.m_EULAVersion;

  if (current.m_Emotes.m_Collection) {
    for (const Raid::EmoteInstanceData& emote : *current.m_Emotes.m_Collection) {
      if (emote.IsCollectible()) next.m_Emotes.AddEmote(emote);
    }
  }

  for (const auto& [skillId, skill] : current.m_SkillData) {
    if (skill.m_Collectibles.Count() == 0) continue;
    if (Model::SkillData* kept = next.m_SkillData.Find(skillId)) kept->m_Collectibles = skill.m_Collectibles;
  }

  std::vector<Raid::SkinInstanceData> heroes = current.m_Heroes;
  heroes.insert(heroes.end(), next.m_NewHeroes.begin(), next.m_NewHeroes.end());
  next.m_Heroes = std::move(heroes);

  next.m_PendingMints = current.m_PendingMints;
  next.m_PreviousQuests = current.m_QuestData.m_Quests;
  next.m_PreviousWeeklyQuests = current.m_WeeklyQuestData.m_Quests;

  const ServerDataView* serverData = FindCurrent(&ManagerSlots::serverData);
  next.m_CurrentBattlePassId = serverData != nullptr ? serverData->GetActiveBattlepass() : std::string();
  if (!next.m_CurrentBattlePassId.empty() && current.m_BattlepassStates) {
    if (const Model::QXBattlePassState* state = current.m_BattlepassStates->Find(next.m_CurrentBattlePassId)) {
      next.m_PreviousBattlePassQuests = state->m_QuestData.m_Quests;
    }
  }
}

std::shared_ptr<Model::PlayerData> BackendManager::SetPlayerData(std::shared_ptr<Model::PlayerData> player,
                                                                 bool keepLocalState) {
  if (keepLocalState && player != nullptr && m_Player != nullptr) CarryOverLocalState(*m_Player, *player);
  m_Player = std::move(player);
  m_PlayerDataLoaded = m_Player != nullptr;
  ManagerSlots& slots = SlotsOf(GetEngine());
  if (m_Player != nullptr) {
    slots.player.Fill(*m_Player);
  } else {
    slots.player.Clear();
  }
  return m_Player;
}

Model::GetUserResponse& BackendManager::InitializePrivateData() {
  if (m_PrivateData == nullptr) m_PrivateData = std::make_shared<Model::GetUserResponse>();
  return *m_PrivateData;
}

void BackendManager::OnPerformLogout() {
  m_TournamentPlayer.reset();
  m_PrivateData.reset();
  SetPlayerData(nullptr, true);
}

}  // namespace net
