// `PlayerData`: the signed-in player's account in memory: the account
// document's members (currencies, ELO and leagues, level, avatars, heroes,
// skills, emotes, chests, quests, battle pass states, counters and flags)
// and beside them the client-side state that is never part of the document:
// the pending selection, snapshots for the results screens, tutorial
// switches, the rate-us state and the queue of heroes unlocked by ELO. Only
// the document's members are read and written as JSON. Its operations apply
// what the backend confirmed in place, so that screens need not fetch the
// account again; what they tell the screens and the backend goes through
// the player's slots (player_services.h).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_instance.h"
#include "core/slots/player_view.h"
#include "engine/core/task.h"
#include "model/battle_pass/qx_battle_pass.h"
#include "model/documents/instance_data.h"
#include "model/json/date_time_offset.h"
#include "model/player/account_flags.h"
#include "model/player/hero_data.h"
#include "model/player/pending_mints.h"
#include "model/player/player_emotes.h"
#include "model/player/player_records.h"
#include "model/player/player_services.h"
#include "model/player/raid_progress.h"
#include "model/player/selection_request.h"
#include "model/player/skill_data.h"
#include "model/quests/quest_data.h"
#include "sim/json/json_declare.h"
#include "sim/records/character_stats.h"
#include "sim/records/enums.h"
#include "sim/records/match_data.h"
#include "sim/records/owned_items.h"
#include "sim/records/player_info.h"
#include "sim/values/ordered_dictionary.h"

class EmoteDef;
class HeroDef;
class PerkDef;

namespace Model {

class AchievementQuestsResponse;
class ClaimPlayerChestRequest;
class TaskQuestsResponse;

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

  // ---- currencies, items and chests ------------------------------------
  // Only SOFT, HARD and HERO_FRAGMENT are balances. Adding floors the
  // amount; the spend test compares the amount as given.
  void AddCurrency(float amount, Raid::CurrencyType currency);
  bool HasEnoughCurrency(float amount, Raid::CurrencyType currency) const;
  bool TrySpendCurrency(float amount, Raid::CurrencyType currency);
  // A reward of any kind; a chest takes the given ELO (the short form the
  // best ELO).
  void AddItem(Raid::ItemType type, int32_t amount, const std::optional<std::string>& itemId, int32_t elo);
  void AddItem(Raid::ItemType type, int32_t amount, const std::optional<std::string>& itemId);
  // `count` chests, each its own record; 0 with put-first, else the index of
  // the last entry (-1 when there is none).
  int32_t AddChest(const std::string& chestId, int32_t elo, Raid::League league, Raid::Division division, bool useElo,
                   int32_t count, bool putFirst);
  int32_t AddChest(const PlayerChest& chest, bool putFirst);
  void RemoveChest(const ClaimPlayerChestRequest& request);
  int32_t GetChestCount() const { return static_cast<int32_t>(m_Chests.size()); }
  int32_t CountTutorialChests() const;
  void UnlockAvatar(const std::optional<std::string>& avatarId);
  bool OwnsHeroVariant(const std::string& variantId) const;
  // Fetches the hero list unless the variant is owned; true when it did.
  bool UnlockAspect(const std::string& variantId);
  // PREMIUM with the flag, else VIP; nothing without a current state.
  void SetBattlePassTier(bool premium);
  bool CanBuyDailyOfferSlot(int64_t day, int32_t slot) const;
  void MarkDailyOfferSlotBought(int64_t day, int32_t slot);
  bool CanClaimDailyReward() const;
  void SetSkulls(int32_t skulls) { m_SkullData.m_Skulls = skulls; }

  // ---- experience, quests and progression --------------------------------
  void AddExperience(int32_t experience);
  void SetELO(int32_t elo);
  void ApplyEloChange(int32_t oldElo, int32_t newElo);
  void NotifyQuestGoal(QuestGoal goal);
  std::vector<std::string> GetAllOpenQuestIds() const;
  QuestData::Progress GetOpenQuests(bool weekly) const;
  int32_t GetCompletedQuestCount() const;
  engine::Task AutoClaimCompletedQuests();
  void ApplyTaskQuestsResponse(const TaskQuestsResponse& response);
  void ApplyAchievementQuestsResponse(const AchievementQuestsResponse& response);
  QXBattlePassState* GetCurrentBattlePassState();
  const QXBattlePassState* GetCurrentBattlePassState() const;
  void SetCurrentBattlePassState(const QXBattlePassState& state);
  bool IsBattlePassPremium() const;
  bool IsBattlePassFree() const;
  // -1 when no road reward is claimable.
  int32_t GetNextProgressionRewardElo() const;
  int32_t CountClaimableProgressionRewards() const;
  void ClaimProgressionReward(const ProgressionRoadReward& reward);
  void QueueHeroUnlocksByElo(int32_t oldElo, int32_t newElo);
  void EnqueueUnlockedHero(const std::string& heroDefId);
  bool HasPendingHeroUnlock() const { return m_UnlockedHeroIds && !m_UnlockedHeroIds->empty(); }
  std::optional<std::string> PeekPendingHeroUnlock() const;
  std::optional<std::string> DequeuePendingHeroUnlock();

  // ---- heroes, skins and the pending selection ----------------------------
  // Every answer about a hero looks at the pending selection first, then
  // the confirmed account data, then the definition's defaults. A null
  // HeroId stands for no instance.
  const Raid::SkinInstanceData* GetHeroInstance(const std::optional<HeroId>& id) const;
  int32_t GetHeroLevel(const std::optional<HeroId>& id) const;
  bool HasHero(const std::string& heroDefId) const;
  bool IsSelectableHeroId(const std::optional<HeroId>& id) const;
  std::vector<std::string> GetOwnedHeroDefIds() const;
  std::vector<Raid::SkinInstanceData> GetHeroInstancesOfVariant(const std::string& variantId) const;
  bool OwnsNonDefaultSkin() const;
  void AddOrReplaceHeroInstance(const Raid::SkinInstanceData& instance);
  void RemoveHeroInstance(const Raid::AssetId& assetId);
  std::optional<HeroId> GetSelectedHeroId(const std::string& heroDefId) const;
  // The confirmed skin's instance; the pending skin is not looked at.
  const Raid::SkinInstanceData* GetSelectedHeroInstance(const std::string& heroDefId) const;
  const HeroVariantDef* GetSelectedHeroVariant(const std::string& heroDefId) const;
  const Raid::SkinInstanceData* GetSelectedVariantInstance(const std::string& heroDefId) const;
  std::optional<HeroId> GetDefaultVariantHeroId(const std::string& heroDefId) const;
  std::optional<std::vector<std::string>> GetHeroTeam() const;
  std::vector<SkillInstance> GetHeroSkills(const HeroDef& hero);
  // Null, with an error line, for a null id.
  std::optional<std::vector<SkillInstance>> GetChosenSkills(const std::optional<HeroId>& id);
  std::vector<SkillInstance> GetEquippedSkillInstances(const std::optional<HeroId>& id) const;
  bool IsTeamSkillSetupComplete();
  bool IsSkillEquippedInSelection(const std::string& skillDefId) const;
  std::optional<std::vector<std::string>> GetEquippedPerks(const std::optional<HeroId>& id) const;
  Raid::CharacterStats GetPerkStats(const std::optional<HeroId>& id) const;
  // Adds an item perk's stat changes at the account level (clamped to its
  // table, with an error line) to `stats`; other perks add nothing.
  void AddPerkStats(const PerkDef& perk, Raid::CharacterStats& stats) const;
  std::optional<std::string> GetSkillRune(const std::optional<HeroId>& id, const std::string& skillId) const;
  std::optional<std::string> GetSelectedHeroSkillRune(const std::string& skillId) const;
  // Per team hero of the confirmed team: its selected variant's id and each
  // perk unlock state of the owned instance.
  std::vector<std::pair<std::string, HeroVariantDef::HeroPerkUnlockInfo>> GetTeamPerkUnlocks() const;
  // A new account document taking over from the account it replaces what
  // the client keeps itself: new avatars, heroes unlocked by ELO, the
  // accepted licence, collectible emotes and skill instances, the hero list
  // (with this document's new heroes appended), pending mints and the quest
  // progress before the change; the current battle pass becomes the active
  // one.
  void CarryOverFrom(const PlayerData& previous, const std::string& activeBattlePassId);
  // The step of a fight's end: the new account keeps the perk unlock states
  // of the account it replaces, for the results screen.
  void KeepTeamPerkUnlocksOf(const PlayerData& previous) { m_PreviousPerks = previous.GetTeamPerkUnlocks(); }
  void SetHeroTeam(const std::vector<std::string>& team) { m_SelectionRequest.SetHeroTeam(team); }
  void SetHeroSkin(const std::string& heroDefId, const HeroId& id);
  void SetHeroSkills(const HeroId& id, const std::vector<Raid::AssetId>& skills);
  void SetHeroPerks(const HeroId& id, const std::vector<std::string>& perks);
  // Drops what equals the confirmed state; without a change left, the
  // pending selection starts over.
  bool HasPendingSelectionChanges();
  void ResetSelectionRequest() { m_SelectionRequest = SelectionRequest(); }
  void CommitSelection();
  void RemoveHeroFromSelection(const HeroId& id);
  void ApplySelectionError(const SelectionErrorResponse& error);
  // The team given, else the pending one, else the confirmed one.
  std::vector<Raid::HeroLineUp::HeroConfig> BuildHeroConfigs(const std::optional<std::vector<std::string>>& team) const;
  Raid::PlayerInfo GetPlayerInfo(bool bot, int32_t level, int32_t victoryElo, int32_t defeatElo, float mmTime) const;

  // ---- skills, runes and skill upgrades -----------------------------------
  bool HasSkill(const std::string& skillId) const { return m_SkillData.Find(skillId) != nullptr; }
  // Held with copies not negative and without a plain instance.
  bool HasSkillWithoutBase(const std::string& skillId) const;
  // As above and without collectible instances either.
  bool HasSkillCopiesOnly(const std::string& skillId) const;
  bool IsSkillNew(const std::string& instanceId);
  // Tells the backend the instance was seen when it was flagged.
  void UnflagNewSkill(const std::string& instanceId);
  // The card of a skill of an owned hero; none when not held.
  std::optional<SkillInstance> GetSkillInstance(const std::string& skillId);
  SkillData::Instance GetSkillInstanceData(const std::string& instanceId, const SkillInstance& card) const;
  SkillData::Instance GetSkillInstanceDataOf(const SkillInstance& card) const {
    return GetSkillInstanceData(card.GetId(), card);
  }
  std::vector<SkillInstance> GetHeroSkillInstances(const std::string& heroDefId, const std::optional<HeroId>& id) const;
  std::vector<SkillInstance> GetAllSkillInstances() const;
  std::vector<SkillInstance> GetSkillInstancesOf(const std::string& skillId) const;
  std::vector<SkillInstance> GetSkillsOfRarity(Raid::RarityType rarity) const;
  int32_t CountHeroSkills(const std::string& heroDefId) const;
  int32_t CountSkillsOfRarity(Raid::RarityType rarity) const;
  int32_t GetMaxSkillLevelOfRarity(Raid::RarityType rarity) const;
  // Returns the instance id.
  std::string AddSkillInstance(const Raid::SkillInstanceData& record, bool markNew);
  void AddSkillCopies(const std::optional<std::string>& skillId, int32_t count);
  // From `level`, or the card's own level when it is -1.
  int32_t GetSkillUpgradeSoftCost(const SkillInstance* card, int32_t level = -1) const;
  bool CanUpgradeSkill(const SkillInstance* card, int32_t level) const;
  // Applies an upgrade the backend confirmed; returns the experience given.
  int32_t UpgradeSkill(const std::string& instanceId, SkillInstance& card);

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

 private:
  // Tells answers that arrive later whether this account still exists; a
  // copy is another account with a token of its own.
  class LifeToken {
   public:
    LifeToken() : alive_(std::make_shared<char>()) {}
    LifeToken(const LifeToken&) : LifeToken() {}
    LifeToken& operator=(const LifeToken&) { return *this; }
    std::weak_ptr<char> Watch() const { return alive_; }

   private:
    std::shared_ptr<char> alive_;
  };

  LifeToken lifeToken_;
};

RAID_JSON_DECLARE(PlayerData)

}  // namespace Model
