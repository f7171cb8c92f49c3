/*
 * Answers queries from the account's members and the loaded content, and moves client-kept state
 * from one account to the next. The queries change nothing and treat missing values as empty or
 * zero. CarryOverFrom runs on the new account once its document's members are filled in, because
 * skills are matched against them and m_NewHeroes is appended. It leaves the previous account
 * unchanged.
 */
#include "model/player/player_data.h"

#include <algorithm>

#include "content/lookup/game_data_lookup.h"
#include "core/utils/player_names.h"

namespace Model {

std::vector<const EmoteDef*> PlayerData::GetSetupEmoteDefs() const {
  std::vector<const EmoteDef*> defs;
  if (!m_Emotes.m_Setup) return defs;
  for (const Raid::AssetId& entry : *m_Emotes.m_Setup) {
    // Skipped entries leave no gap, so positions in the result need not match those in the setup.
    if (!entry.m_DefId) continue;
    // An emote the content does not hold has no assets to load.
    if (const EmoteDef* emote = GameUtils::GameData().FindEmoteById(*entry.m_DefId)) defs.push_back(emote);
  }
  return defs;
}

bool PlayerData::HasPendingMenusTutorial() const {
  return m_ShowMenusChestTutorial || m_ShowMenusDialogueBeforeFrenzy || m_ShowMenusDialogueBeforeBoss ||
         m_ShowMenusArenaTutorial || m_ShowMenusUpgradeTutorial || m_ShowMenusSelectHeroTutorial ||
         m_ShowMenusRememberChestsTutorial;
}

// The longer of the two streaks, not their sum: 4 and 7 give 7.
int32_t PlayerData::GetMaxWinStreak() const { return std::max(m_StatsSeason.m_MaxWinStreak, m_Stats.m_MaxWinStreak); }

std::string PlayerData::GetDisplayName(bool lower) const {
  return GameUtils::GetPlayerDisplayName(m_Id.value_or(""), m_Name.value_or(""), lower);
}

int PlayerData::GetSkillCopies(std::string_view skillId) const {
  const SkillData* skill = m_SkillData.Find(std::string(skillId));
  return skill != nullptr ? skill->m_Copies : 0;
}

void PlayerData::CarryOverFrom(const PlayerData& previous, const std::string& activeBattlePassId) {
  m_NewUnlockedAvatars = previous.m_NewUnlockedAvatars;
  m_UnlockedHeroIds = previous.m_UnlockedHeroIds;
  m_EULAVersion = previous.m_EULAVersion;
  if (previous.m_Emotes.m_Collection) {
    for (const Raid::EmoteInstanceData& emote : *previous.m_Emotes.m_Collection) {
      // Plain emotes are left to the new document.
      if (emote.IsCollectible()) m_Emotes.AddEmote(emote);
    }
  }
  for (const auto& [skillId, held] : previous.m_SkillData) {
    SkillData* mine = m_SkillData.Find(skillId);
    // Find creates no record for a skill the new document lacks. Without collectibles in the
    // previous account, the new document's own stay in place.
    if (mine != nullptr && held.m_Collectibles.Count() > 0) mine->m_Collectibles = held.m_Collectibles;
  }
  std::vector<Raid::SkinInstanceData> heroes = previous.m_Heroes;
  heroes.insert(heroes.end(), m_NewHeroes.begin(), m_NewHeroes.end());
  // Replaces the new document's own m_Heroes: two heroes carried over and one new give three, the
  // new one last.
  m_Heroes = std::move(heroes);
  m_PendingMints = previous.m_PendingMints;
  m_PreviousQuests = previous.m_QuestData.m_Quests;
  m_PreviousWeeklyQuests = previous.m_WeeklyQuestData.m_Quests;
  m_CurrentBattlePassId = activeBattlePassId;
  if (!m_CurrentBattlePassId.empty()) {
    // Asked of the previous account, so the snapshot belongs to the pass current there, even when
    // activeBattlePassId names another.
    if (const QXBattlePassState* state = previous.GetCurrentBattlePassState()) {
      m_PreviousBattlePassQuests = state->m_QuestData.m_Quests;
    }
  }
}

bool PlayerData::IsTutorialCompleted() const {
  return GetAccountFlag(AccountFlag::TUTO_05) || GetAccountFlag(AccountFlag::TUTOS_COMPLETED);
}

}  // namespace Model
