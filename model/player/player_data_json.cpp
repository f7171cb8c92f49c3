/*
 * Names the PlayerData members that its JSON document carries, pairing each key string with the
 * member it stands for. The template is written once for any visitor and record type, and the
 * macro at the end ties it to PlayerData. A member without a visit call in this list, such as
 * m_SelectionRequest or m_ArenaUnlockedIndex, gets no key from it, so a new member that must
 * persist needs a line here too.
 */
#include "model/player/player_data.h"
#include "sim/json/json_fields.h"
#include "sim/records/match_data_json.h"

namespace Model {
namespace {

// The account document's members in declaration order; the client-side
// state is not part of it.
template <class V, class R>
void PlayerDataFields(V& visit, R& r) {
  // Runs the instance field list with the same visitor and record, so those members are visited
  // first and as part of the same object, not as a nested one.
  InstanceDataFields(visit, r);
  // Key and member are written separately and nothing ties them together. Renaming a member must
  // leave its string alone, or documents stored under the old key stop matching.
  visit("m_TutorialVersion", r.m_TutorialVersion);
  visit("m_TolkId", r.m_TolkId);
  visit("m_EULAVersion", r.m_EULAVersion);
  visit("m_Name", r.m_Name);
  visit("m_NameLower", r.m_NameLower);
  visit("m_SoftCurrency", r.m_SoftCurrency);
  visit("m_HardCurrency", r.m_HardCurrency);
  visit("m_HeroFragments", r.m_HeroFragments);
  visit("m_MaxELO", r.m_MaxELO);
  visit("m_ELO", r.m_ELO);
  visit("m_LeaguePVE", r.m_LeaguePVE);
  visit("m_DivisionPVE", r.m_DivisionPVE);
  visit("m_GuildId", r.m_GuildId);
  visit("m_GuildJoinTime", r.m_GuildJoinTime);
  visit("m_BatchId", r.m_BatchId);
  visit("m_Level", r.m_Level);
  visit("m_Experience", r.m_Experience);
  visit("m_AvatarId", r.m_AvatarId);
  visit("m_UnlockedAvatars", r.m_UnlockedAvatars);
  visit("m_NewUnlockedAvatars", r.m_NewUnlockedAvatars);
  visit("m_TournamentRewards", r.m_TournamentRewards);
  visit("m_HeroTeam", r.m_HeroTeam);
  visit("m_HeroData", r.m_HeroData);
  visit("m_Heroes", r.m_Heroes);
  visit("m_PendingMints", r.m_PendingMints);
  visit("m_Emotes", r.m_Emotes);
  visit("m_SkillData", r.m_SkillData);
  visit("m_NewSkillInstances", r.m_NewSkillInstances);
  visit("m_LastSeason", r.m_LastSeason);
  visit("m_RaidTickets", r.m_RaidTickets);
  visit("m_StatsSeason", r.m_StatsSeason);
  visit("m_Stats", r.m_Stats);
  visit("m_RewardFlags", r.m_RewardFlags);
  visit("m_AccountFlags", r.m_AccountFlags);
  visit("m_LastDailyOfferBought", r.m_LastDailyOfferBought);
  visit("m_LastDay", r.m_LastDay);
  visit("m_LastPVEBatchDate", r.m_LastPVEBatchDate);
  visit("m_LastNotificationSeen", r.m_LastNotificationSeen);
  visit("m_LastTolkShopUpdateSeen", r.m_LastTolkShopUpdateSeen);
  visit("m_SlotsBought", r.m_SlotsBought);
  visit("m_LastNewsSeenId", r.m_LastNewsSeenId);
  visit("m_Chests", r.m_Chests);
  visit("m_SkullData", r.m_SkullData);
  visit("m_DailyBotMatches", r.m_DailyBotMatches);
  visit("m_RaidProgress", r.m_RaidProgress);
  visit("m_EndlessStageProgress", r.m_EndlessStageProgress);
  visit("m_LastProgressionReward", r.m_LastProgressionReward);
  visit("m_Attempts", r.m_Attempts);
  visit("m_PurchaseMade", r.m_PurchaseMade);
  visit("m_DailyRewardCounter", r.m_DailyRewardCounter);
  visit("m_DailyRewardTime", r.m_DailyRewardTime);
  visit("m_BattlepassStates", r.m_BattlepassStates);
  visit("m_QuestData", r.m_QuestData);
  visit("m_WeeklyQuestData", r.m_WeeklyQuestData);
  visit("m_AchievementsQuestData", r.m_AchievementsQuestData);
  visit("m_NewHeroes", r.m_NewHeroes);
}

}  // namespace

// Stands outside the unnamed namespace, so what it defines for PlayerData is not confined to this
// file.
RAID_JSON_RECORD(PlayerData, PlayerDataFields)

}  // namespace Model
