// The account moving forward: experience and level-ups, ELO changes with
// their prompts and unlocks, the client-side progress of quests and
// achievements, the automatic claim of completed quests, the player's state
// in the current battle pass and the progression road.
#include <algorithm>

#include "content/defs/hero_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "core/text/replace_all.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "model/player/definition_finders.h"
#include "model/player/player_achievements.h"
#include "model/player/player_data.h"
#include "model/rewards/reward_models.h"

namespace Model {
namespace {

// The last level at which the popup stays off. AddExperience turns it on when a gain starts at 4
// or lower and ends at 5 or higher.
constexpr int32_t kTolkPopupAfterLevel = 4;

const QuestData::QuestTarget& QuestTargets() {
  // Built once and returned by reference, but it calls QuestAmount on every use, so amounts are
  // looked up afresh and never stored here.
  static const QuestData::QuestTarget target = [](const std::string& id) { return QuestAmount(id); };
  return target;
}

int PreferenceInt(std::string_view key, int defaultValue) {
  // Without a running engine the caller's default is the answer, and SetPreferenceInt drops its
  // write.
  engine::Engine* current = engine::Engine::Current();
  return current != nullptr ? current->GetPrefs().GetInt(key, defaultValue) : defaultValue;
}

void SetPreferenceInt(std::string_view key, int value) {
  if (engine::Engine* current = engine::Engine::Current()) current->GetPrefs().SetInt(key, value);
}

// The rate-us prompt may be armed: on a phone, once per run, while the
// player has not declined it.
bool RatePromptAllowed(const PlayerData& player) {
  // An unset preference reads as 1, so the prompt is allowed until another value is stored. This
  // check does not mark the prompt as shown; AddExperience and SetELO set the session flag
  // themselves when they arm it.
  return GameUtils::IsMobile() && !player.m_RatePopupShownCurrentSession && PreferenceInt("Show_RateUs_Popup", 1) == 1;
}

// The quest ids whose progress reached their amount, in map order.
void AppendComplete(std::vector<std::string>& ids, const QuestData::Progress& quests) {
  for (const auto& [id, progress] : quests) {
    // A quest without a known amount is skipped, and so is one with negative progress, which the
    // open quest list leaves out too. With an amount of 5, progress 5 or 7 qualifies and 4 does
    // not.
    const std::optional<int32_t> amount = QuestAmount(id);
    if (amount && progress >= 0 && progress >= *amount) ids.push_back(id);
  }
}

// The road as the account walks it: the last arena's rewards are the
// season's.
std::vector<ProgressionRoadArena> RoadArenas() {
  const AccountTables* tables = CurrentAccountTables();
  std::vector<ProgressionRoadArena> arenas =
      tables != nullptr ? tables->GetArenas() : std::vector<ProgressionRoadArena>();
  if (!arenas.empty()) {
    // Changes the local list, not the table. Without season rewards the last arena ends up empty
    // instead of keeping its own rewards.
    arenas.back().m_Rewards =
        CurrentPlayerServices().GetSeasonRoadRewards().value_or(std::vector<ProgressionRoadReward>());
  }
  return arenas;
}

// Calls `visit(reward, reach)` along the road until it returns true.
template <class Visit>
void WalkRoad(const PlayerData& player, Visit&& visit) {
  const std::vector<ProgressionRoadArena> arenas = RoadArenas();
  for (std::size_t i = 0; i < arenas.size(); ++i) {
    // The last arena is measured by the season's best trophies, the earlier ones by the account's
    // best ELO. With three arenas, indexes 0 and 1 use m_MaxELO and index 2 uses m_PVPMaxTrophies.
    // A road with a single arena uses the season value alone.
    const int32_t reach = i + 1 == arenas.size() ? player.m_StatsSeason.m_PVPMaxTrophies : player.m_MaxELO;
    for (const ProgressionRoadReward& reward : arenas[i].m_Rewards) {
      // Leaves both loops, so a visitor that stops in an early arena never sees the later ones.
      if (visit(reward, reach)) return;
    }
  }
}

}  // namespace

void PlayerData::AddExperience(int32_t experience) {
  // Experience is a running total that levels do not consume. It is added before the checks below,
  // so it still grows at the highest level or when no level table is available.
  m_Experience += experience;
  const AccountTables* tables = CurrentAccountTables();
  const std::optional<AccountLevelTable> levels = tables != nullptr ? tables->GetAccountLevels() : std::nullopt;
  if (!levels) return;
  const int32_t maxLevel = levels->GetMaxAccountLevel();
  if (m_Level >= maxLevel) return;

  PlayerServices& services = CurrentPlayerServices();
  const int32_t old = m_Level;
  // Each level's entry is the total needed to leave it, so one gain can pass several levels. If
  // level 1 needs 100 and level 2 needs 250, a total of 260 moves a level 1 player to 3, and every
  // step is reported separately with the level already raised.
  while (m_Experience >= levels->GetAccountLevelExperience(m_Level)) {
    ++m_Level;
    services.SendLevelAchieved(m_Id.value_or(""), m_Level, m_Experience);
    if (PlayerAchievements* achievements = CurrentPlayerAchievements()) {
      achievements->CheckPlayerLevelAchievements(*this);
    }
    services.RefreshMenuButtons();
    NotifyQuestGoal(QuestGoal::LEVEL);
    // Stops before the loop condition asks the table about the highest level.
    if (m_Level >= maxLevel) break;
    services.RefreshToDo(PlayerServices::ToDoSection::QUEST);
  }
  if (old <= kTolkPopupAfterLevel && m_Level > kTolkPopupAfterLevel) SetPreferenceInt("Show_TolkID_Popup", 1);
  // Looks at the level reached at the end, not at those passed on the way: 3 to 5 arms nothing, 5
  // to 7 arms the prompt for 7.
  if (m_Level > old && (m_Level == 4 || m_Level == 6 || m_Level == 7) && RatePromptAllowed(*this)) {
    m_RatePopupShownCurrentSession = true;
    m_RateUsPopupDescription =
        GameUtils::ReplacedAll(GameUtils::GetTranslation("POPUPS/TID_RATE_LEVEL_DESC"), "%", std::to_string(m_Level));
  }
  // Runs after any gain below the highest level, even if no level was reached, so the displayed
  // experience can follow.
  services.RefreshUserdata(false, true, true, true, true);
}

void PlayerData::SetELO(int32_t elo) {
  const int32_t old = m_ELO;
  m_ELO = elo;
  // Compares with m_MaxELO as it was before this change, and this method does not raise it. Going
  // from 880 to 905 with a best of 890 crosses 900 for the first time; with a best of 950 it does
  // not. A caller that raised m_MaxELO first would keep the prompt from ever arming.
  const auto crossesFirstTime = [&](int32_t mark) { return old < mark && m_MaxELO < mark && elo >= mark; };
  if ((crossesFirstTime(900) || crossesFirstTime(1800)) && RatePromptAllowed(*this)) {
    m_RatePopupShownCurrentSession = true;
    m_RateUsPopupDescription = GameUtils::GetTranslation("POPUPS/TID_RATE_US_DESC");
  }
}

void PlayerData::ApplyEloChange(int32_t oldElo, int32_t newElo) {
  // Takes both values as arguments and leaves m_ELO alone. Hero unlocks come first because they do
  // not need the account tables, whose absence ends the method.
  QueueHeroUnlocksByElo(oldElo, newElo);
  const AccountTables* tables = CurrentAccountTables();
  if (tables == nullptr) return;
  const std::vector<ProgressionRoadArena> arenas = tables->GetArenas();
  for (std::size_t i = 0; i < arenas.size(); ++i) {
    // There is no early exit, so the last arena crossed wins. With starts at 0, 300 and 600, a
    // move from 250 to 650 passes two marks and leaves index 2. A loss matches nothing and keeps
    // the earlier index.
    if (oldElo < arenas[i].m_StartingELO && newElo >= arenas[i].m_StartingELO) {
      m_ArenaUnlockedIndex = static_cast<int32_t>(i);
    }
  }
  const int32_t topLeague = tables->GetQuillmarLeagueElo();
  // One past the last arena index stands for the top league, and it overrides an arena set in the
  // loop.
  if (oldElo < topLeague && newElo >= topLeague) m_ArenaUnlockedIndex = static_cast<int32_t>(arenas.size());
}

void PlayerData::QueueHeroUnlocksByElo(int32_t oldElo, int32_t newElo) {
  if (!m_UnlockedHeroIds) m_UnlockedHeroIds.emplace();
  for (const HeroDef* hero : GameUtils::GameData().GetAllHeroes()) {
    // The range excludes the old value and includes the new one, so consecutive changes do not
    // queue a hero twice: for an unlock at 300, 250 to 300 queues it and 300 to 350 does not.
    // Equal or falling values queue nothing. Heroes join in the order of the definitions, not by
    // ELO.
    if (hero != nullptr && hero->m_UnlockELO > oldElo && hero->m_UnlockELO <= newElo) {
      m_UnlockedHeroIds->push_back(hero->m_Id);
    }
  }
}

void PlayerData::EnqueueUnlockedHero(const std::string& heroDefId) {
  // The queue is optional and created on first use. New ids go to the back and are taken from the
  // front, so unlocks are presented in the order they were added.
  if (!m_UnlockedHeroIds) m_UnlockedHeroIds.emplace();
  m_UnlockedHeroIds->push_back(heroDefId);
}

std::optional<std::string> PlayerData::PeekPendingHeroUnlock() const {
  // front() on an empty queue is undefined, so the pending check has to come first here and in
  // DequeuePendingHeroUnlock. Peeking leaves the id in place.
  if (!HasPendingHeroUnlock()) return std::nullopt;
  return m_UnlockedHeroIds->front();
}

std::optional<std::string> PlayerData::DequeuePendingHeroUnlock() {
  if (!HasPendingHeroUnlock()) return std::nullopt;
  // The id is moved out before the pop, because popping destroys the element that front() refers
  // to.
  std::string head = std::move(m_UnlockedHeroIds->front());
  m_UnlockedHeroIds->pop_front();
  return head;
}

void PlayerData::NotifyQuestGoal(QuestGoal goal) {
  PlayerServices& services = CurrentPlayerServices();
  std::vector<std::string> achievements;
  QuestData::GetOpenQuestIds(achievements, m_AchievementsQuestData);
  bool changed = false;
  // Achievements first receive absolute values computed from the account. The increments further
  // down are added on top of stored progress, and their open ids are gathered after this step so
  // they reflect it.
  QuestData::SetProgress(m_AchievementsQuestData, services.AccountQuestProgress(achievements, goal, *this), changed);

  const QuestData::Progress increments = services.GoalQuestIncrements(GetAllOpenQuestIds(), goal);
  if (increments.Count() == 0) return;
  bool matched = false;
  // The same increments are offered to every quest group, and the quest ids decide which entries
  // they belong to. Without a battle pass state that one group is skipped and the rest still
  // advance.
  QuestData::AddProgress(m_QuestData.m_Quests, increments, QuestTargets(), matched);
  QuestData::AddProgress(m_WeeklyQuestData.m_Quests, increments, QuestTargets(), matched);
  if (QXBattlePassState* state = GetCurrentBattlePassState()) {
    QuestData::AddProgress(state->m_QuestData.m_Quests, increments, QuestTargets(), matched);
  }
  QuestData::AddProgress(m_AchievementsQuestData, increments, QuestTargets(), matched);
}

std::vector<std::string> PlayerData::GetAllOpenQuestIds() const {
  std::vector<std::string> ids;
  m_QuestData.GetOpenQuestIds(ids);
  m_WeeklyQuestData.GetOpenQuestIds(ids);
  // The pass quests are included when a state is found, in the same order of groups that
  // NotifyQuestGoal uses for its increments.
  if (const QXBattlePassState* state = GetCurrentBattlePassState()) state->m_QuestData.GetOpenQuestIds(ids);
  QuestData::GetOpenQuestIds(ids, m_AchievementsQuestData);
  return ids;
}

QuestData::Progress PlayerData::GetOpenQuests(bool weekly) const {
  QuestData::Progress open;
  for (const auto& [id, progress] : (weekly ? m_WeeklyQuestData : m_QuestData).m_Quests) {
    // Negative progress marks an entry that is not open. Quests that reached their amount but
    // still have progress of zero or more are kept.
    if (progress >= 0) open[id] = progress;
  }
  return open;
}

int32_t PlayerData::GetCompletedQuestCount() const {
  // Adds the quests, weekly quests and achievements; battle pass quests are not part of this
  // number.
  return QuestData::CountCompleted(m_QuestData.m_Quests, QuestTargets()) +
         QuestData::CountCompleted(m_WeeklyQuestData.m_Quests, QuestTargets()) +
         QuestData::CountCompleted(m_AchievementsQuestData, QuestTargets());
}

engine::Task PlayerData::AutoClaimCompletedQuests() {
  PlayerServices& services = CurrentPlayerServices();
  // An answer that arrives after this account was replaced only reaches
  // the current one.
  const std::weak_ptr<char> alive = lifeToken_.Watch();
  const auto done = [this, alive] {
    // The answer can arrive after this object is gone, so the counter is touched only while the
    // life token still exists.
    if (!alive.expired()) --m_AutoclaimQuestInProgress;
  };
  const auto target = [this, alive]() -> PlayerData* {
    // Prefers the current account, since the one that sent the request may have been replaced
    // meanwhile. This object is the fallback when there is no current one, and null means the
    // answer has nowhere to go.
    if (PlayerData* current = CurrentPlayerServices().GetCurrentPlayer()) return current;
    return alive.expired() ? nullptr : this;
  };

  std::vector<std::string> quests;
  AppendComplete(quests, m_QuestData.m_Quests);
  AppendComplete(quests, m_WeeklyQuestData.m_Quests);
  if (!quests.empty()) {
    // Raised before the request goes out, so an answer delivered during the call itself still
    // finds a matching count. With both requests sent the counter reaches 2, and each success or
    // failure takes one off.
    ++m_AutoclaimQuestInProgress;
    services.ClaimQuests(
        quests,
        [done, target](const TaskQuestsResponse& response) {
          // The response is applied before the count drops, so whoever waits for zero sees the
          // quests and rewards already updated.
          if (PlayerData* player = target()) player->ApplyTaskQuestsResponse(response);
          done();
        },
        [done](BackendResponseCode) { done(); });
  }
  if (const QXBattlePassState* state = GetCurrentBattlePassState()) {
    std::vector<std::string> passQuests;
    AppendComplete(passQuests, state->m_QuestData.m_Quests);
    if (!passQuests.empty()) {
      ++m_AutoclaimQuestInProgress;
      services.ClaimBattlePassQuests(
          passQuests,
          [done, target](const BattlepassUpdateResponse& response) {
            PlayerData* player = target();
            // A missing account or state skips the update but not done(), which must still run or
            // the wait below would not end.
            if (player != nullptr && response.battlepassState) {
              player->SetCurrentBattlePassState(*response.battlepassState);
            }
            done();
          },
          [done](BackendResponseCode) { done(); });
    }
  }
  // The counter belongs to the account, so overlapping calls also wait for each other's requests.
  // With nothing to claim and nothing pending the condition holds at once.
  co_await engine::Until([this] { return m_AutoclaimQuestInProgress <= 0; });
}

void PlayerData::ApplyTaskQuestsResponse(const TaskQuestsResponse& response) {
  // The response replaces the stored quests: a missing group becomes empty rather than keeping its
  // old progress. The battle pass state differs and stays as it is when the response has none.
  m_QuestData = response.questData.value_or(QuestData());
  m_WeeklyQuestData = response.weeklyQuestData.value_or(QuestData());
  if (response.battlepassUpdate && response.battlepassUpdate->battlepassState) {
    SetCurrentBattlePassState(*response.battlepassUpdate->battlepassState);
  }
  if (!response.rewards) return;
  for (const ShopItemInstanceData::ShopItem& reward : *response.rewards) {
    AddItem(reward.m_ItemType, reward.m_ItemAmount, reward.m_ItemId, m_MaxELO);
  }
}

void PlayerData::ApplyAchievementQuestsResponse(const AchievementQuestsResponse& response) {
  // Missing quests clear the achievement progress, and this happens even when no rewards came
  // along.
  m_AchievementsQuestData = response.quests.value_or(QuestData::Progress());
  if (!response.rewards) return;
  for (const ShopItemInstanceData::ShopItem& reward : *response.rewards) {
    AddItem(reward.m_ItemType, reward.m_ItemAmount, reward.m_ItemId, m_MaxELO);
  }
}

QXBattlePassState* PlayerData::GetCurrentBattlePassState() {
  if (m_CurrentBattlePassId.empty() || !m_BattlepassStates) return nullptr;
  // The stored id is tried first, and the server's active pass is used when it has no entry. An
  // empty stored id gives null without asking the server. The result points into
  // m_BattlepassStates, so it should not be kept across a change to that map.
  if (QXBattlePassState* state = m_BattlepassStates->Find(m_CurrentBattlePassId)) return state;
  const ServerDataView* server = FindCurrent(&ManagerSlots::serverData);
  return server != nullptr ? m_BattlepassStates->Find(server->GetActiveBattlepass()) : nullptr;
}

const QXBattlePassState* PlayerData::GetCurrentBattlePassState() const {
  // Casting const away is acceptable because the other overload looks up and modifies nothing.
  return const_cast<PlayerData*>(this)->GetCurrentBattlePassState();
}

void PlayerData::SetCurrentBattlePassState(const QXBattlePassState& state) {
  if (!m_BattlepassStates) m_BattlepassStates.emplace();
  (*m_BattlepassStates)[m_CurrentBattlePassId] = state;
}

bool PlayerData::IsBattlePassPremium() const {
  // Reads just the entry of the stored id, without the fallback to the server's active pass. When
  // there is no entry, this and IsBattlePassFree are both false, so one is not the opposite of the
  // other.
  const QXBattlePassState* state = m_BattlepassStates ? m_BattlepassStates->Find(m_CurrentBattlePassId) : nullptr;
  return state != nullptr && state->m_Tier == static_cast<int32_t>(Raid::BattlePassTier::PREMIUM);
}

bool PlayerData::IsBattlePassFree() const {
  const QXBattlePassState* state = m_BattlepassStates ? m_BattlepassStates->Find(m_CurrentBattlePassId) : nullptr;
  return state != nullptr && state->m_Tier == static_cast<int32_t>(Raid::BattlePassTier::FREE);
}

int32_t PlayerData::GetNextProgressionRewardElo() const {
  int32_t next = -1;
  WalkRoad(*this, [&](const ProgressionRoadReward& reward, int32_t reach) {
    // Relies on rewards in rising ELO order, because the first one out of reach ends the walk.
    // With 200 claimed last, a reach of 500 and rewards at 100, 200, 300 and 600, the result is
    // 300. The result is -1 when nothing is left to claim.
    if (reward.m_ELO > reach) return true;
    if (reward.m_ELO > m_LastProgressionReward) {
      next = reward.m_ELO;
      return true;
    }
    return false;
  });
  return next;
}

int32_t PlayerData::CountClaimableProgressionRewards() const {
  const int32_t next = GetNextProgressionRewardElo();
  // Needed because -1 as a lower bound would count every reward within reach, claimed ones
  // included.
  if (next == -1) return 0;
  int32_t count = 0;
  WalkRoad(*this, [&](const ProgressionRoadReward& reward, int32_t reach) {
    if (reward.m_ELO > reach) return true;
    // Counts from the next claimable reward up to the reach: with next at 300, a reach of 500 and
    // rewards at 300, 400 and 600, the count is 2.
    if (reward.m_ELO >= next) ++count;
    return false;
  });
  return count;
}

void PlayerData::ClaimProgressionReward(const ProgressionRoadReward& reward) {
  // Claims must go upwards. After a claim at 400, one at 300 is refused and logged, with nothing
  // granted. The comparison is with the last claim and not with the player's reach, so the caller
  // has to offer a reward that was reached.
  if (reward.m_ELO <= m_LastProgressionReward) {
    GameUtils::GameLog::LogError("Trying to claim a reward of ELO " + std::to_string(reward.m_ELO) +
                                     " when the last reward claimed by the player was at " +
                                     std::to_string(m_LastProgressionReward),
                                 true);
    return;
  }
  m_LastProgressionReward = reward.m_ELO;
  // Passes the reward's own ELO along with the item, whereas quest rewards pass the account's best
  // ELO.
  AddItem(reward.m_ItemType, reward.m_Amount, reward.m_Id, reward.m_ELO);
}

}  // namespace Model
