// `PlayerData`: the signed-in player's account in memory: the account
// document's members (currencies, ELO and leagues, level, avatars, heroes,
// skills, emotes, chests, quests, battle pass states, counters and flags)
// and beside them the client-side state that is never part of the document:
// the pending selection, snapshots for the results screens, tutorial
// switches, the rate-us state and the queue of heroes unlocked by ELO. Only
// the document's members are read and written as JSON.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/defs/hero_variant_def.h"
#include "core/slots/player_view.h"
#include "model/battle_pass/qx_battle_pass.h"
#include "model/documents/instance_data.h"
#include "model/json/date_time_offset.h"
#include "model/player/account_flags.h"
#include "model/player/hero_data.h"
#include "model/player/pending_mints.h"
#include "model/player/player_emotes.h"
#include "model/player/player_records.h"
#include "model/player/quest_data.h"
#include "model/player/raid_progress.h"
#include "model/player/skill_data.h"
#include "model/requests/selection_request.h"
#include "sim/json/json_declare.h"
#include "sim/records/enums.h"
#include "sim/records/owned_items.h"
#include "sim/values/ordered_dictionary.h"

class EmoteDef;

namespace Model {

class PlayerData : public InstanceData, public PlayerView {
 public:
  // Bits of m_RewardFlags.
  static constexpr int32_t kElixirHeroBit = 1;
  static constexpr int32_t kGalaxyHeroBit = 2;

  // ---- account flags and tutorial -------------------------------------

  bool GetAccountFlag(AccountFlag flag) const { return HasFlag(m_AccountFlags, flag); }
  void SetAccountFlag(AccountFlag flag, bool set) { m_AccountFlags = WithFlag(m_AccountFlags, flag, set); }
  bool IsElixirHero() const { return (m_RewardFlags & kElixirHeroBit) != 0; }
  void SetElixirHero(bool set) {
    m_RewardFlags = set ? (m_RewardFlags | kElixirHeroBit) : (m_RewardFlags & ~kElixirHeroBit);
  }
  bool IsGalaxyHero() const { return (m_RewardFlags & kGalaxyHeroBit) != 0; }
  void SetGalaxyHero(bool set) {
    m_RewardFlags = set ? (m_RewardFlags | kGalaxyHeroBit) : (m_RewardFlags & ~kGalaxyHeroBit);
  }
  TutorialStep GetCurrentTutorialStep() const { return CurrentTutorialStep(m_AccountFlags); }
  bool HasPendingMenusTutorial() const;
  // The definitions of the emotes set up for fights, in setup order; an
  // entry whose definition is not loaded is left out.
  std::vector<const EmoteDef*> GetSetupEmoteDefs() const;

  // ---- derived values --------------------------------------------------

  bool IsTolk() const { return m_TolkId && !m_TolkId->empty(); }
  int32_t GetPVPMatches() const { return m_StatsSeason.m_PVPMatches + m_Stats.m_PVPMatches; }
  int32_t GetPVPMatchesWon() const { return m_StatsSeason.m_PVPMatchesWon + m_Stats.m_PVPMatchesWon; }
  int32_t GetWinStreak() const { return m_StatsSeason.m_WinStreak + m_Stats.m_WinStreak; }
  int32_t GetMaxWinStreak() const;
  std::string GetDisplayName(bool lower) const;

  // ---- what core and content read --------------------------------------

  std::string GetPlayerId() const override { return m_Id.value_or(""); }
  int GetAccountLevel() const override { return m_Level; }
  int GetBestElo() const override { return m_MaxELO; }
  int GetSkillCopies(std::string_view skillId) const override;
  bool IsTutorialCompleted() const override;
  std::string GetEulaVersion() const override { return m_EULAVersion.value_or(""); }
  std::string GetDisplayName() const override { return GetDisplayName(false); }
  bool HasTolkAccount() const override { return IsTolk(); }

  // ---- the account document --------------------------------------------

  std::optional<std::string> m_TutorialVersion;
  std::optional<std::string> m_TolkId;
  std::optional<std::string> m_EULAVersion;
  std::optional<std::string> m_Name;
  std::optional<std::string> m_NameLower;
  int32_t m_SoftCurrency = 0;
  int32_t m_HardCurrency = 0;
  int32_t m_HeroFragments = 0;
  int32_t m_MaxELO = 0;
  int32_t m_ELO = 0;
  Raid::League m_LeaguePVE = Raid::League::BRONZE;
  Raid::Division m_DivisionPVE = Raid::Division::NONE;
  std::optional<std::string> m_GuildId;
  int64_t m_GuildJoinTime = 0;
  std::optional<std::string> m_BatchId;
  int32_t m_Level = 0;
  int32_t m_Experience = 0;
  std::optional<std::string> m_AvatarId;
  std::optional<std::vector<std::string>> m_UnlockedAvatars;
  std::vector<std::string> m_NewUnlockedAvatars;
  std::optional<std::string> m_TournamentRewards;
  std::optional<std::vector<std::string>> m_HeroTeam;
  // Map order is document order.
  Raid::OrderedDictionary<std::string, HeroData> m_HeroData;
  std::vector<Raid::SkinInstanceData> m_Heroes;
  PendingMints m_PendingMints;
  Emotes m_Emotes;
  Raid::OrderedDictionary<std::string, SkillData> m_SkillData;
  std::optional<std::vector<std::string>> m_NewSkillInstances;
  int32_t m_LastSeason = 0;
  int32_t m_RaidTickets = 0;
  PlayerStats m_StatsSeason;
  PlayerStats m_Stats;
  int32_t m_RewardFlags = 0;
  int32_t m_AccountFlags = 0;
  int64_t m_LastDailyOfferBought = 0;
  int64_t m_LastDay = 0;
  int64_t m_LastPVEBatchDate = 0;
  int64_t m_LastNotificationSeen = 0;
  DateTimeOffset m_LastTolkShopUpdateSeen = DateTimeOffset::MinValue();
  int32_t m_SlotsBought = 0;
  std::optional<std::string> m_LastNewsSeenId;
  std::vector<PlayerChest> m_Chests;
  SkullData m_SkullData;
  int32_t m_DailyBotMatches = 0;
  RaidProgress m_RaidProgress;
  int32_t m_EndlessStageProgress = 0;
  int32_t m_LastProgressionReward = 0;
  int32_t m_Attempts = 0;
  bool m_PurchaseMade = false;
  int32_t m_DailyRewardCounter = 0;
  int64_t m_DailyRewardTime = 0;
  std::optional<Raid::OrderedDictionary<std::string, QXBattlePassState>> m_BattlepassStates;
  QuestData m_QuestData;
  QuestData m_WeeklyQuestData;
  Raid::OrderedDictionary<std::string, int32_t> m_AchievementsQuestData;
  std::vector<Raid::SkinInstanceData> m_NewHeroes;

  // ---- client-side state -------------------------------------------------

  // Null until the first unlock is queued.
  std::optional<std::deque<std::string>> m_UnlockedHeroIds;
  std::string m_CurrentBattlePassId;
  int32_t m_AutoclaimQuestInProgress = 0;
  std::optional<Raid::OrderedDictionary<std::string, int32_t>> m_PreviousQuests;
  // Perk unlock states of the hero team before the last fight, by hero
  // variant id, for the results screen.
  std::vector<std::pair<std::string, HeroVariantDef::HeroPerkUnlockInfo>> m_PreviousPerks;
  std::optional<Raid::OrderedDictionary<std::string, int32_t>> m_PreviousWeeklyQuests;
  std::optional<Raid::OrderedDictionary<std::string, int32_t>> m_PreviousBattlePassQuests;
  SelectionRequest m_SelectionRequest;
  bool m_ShowMenusChestTutorial = false;
  bool m_ShowTreasureRoomChestTutorial = false;
  bool m_ShowMenusUpgradeTutorial = false;
  bool m_ShowMenusDialogueBeforeFrenzy = false;
  bool m_ShowMenusDialogueBeforeBoss = false;
  bool m_ShowMenusArenaTutorial = false;
  bool m_ShowMenusSelectHeroTutorial = false;
  bool m_ShowMenusRememberChestsTutorial = false;
  bool m_RatePopupShownCurrentSession = false;
  std::optional<std::string> m_RateUsPopupDescription;
  int32_t m_ArenaUnlockedIndex = -1;
};

RAID_JSON_DECLARE(PlayerData)

}  // namespace Model
