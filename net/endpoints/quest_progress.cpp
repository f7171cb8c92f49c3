// The client's quest progress between backend answers: which open quests a
// local event advances, and the account values achievements track.
#include <string>
#include <vector>

#include "content/convert/client_game_database.h"
#include "model/player/player_data.h"
#include "net/endpoints/quests_api.h"

namespace net {

namespace {

// The quests of the list the game database knows that have no game mode
// and are of `type`, tracking account progression or not, in list order.
template <class Take>
void EachLocalQuest(const std::vector<std::string>& questIds, Raid::QuestType type, bool accountProgression,
                    Take&& take) {
  const Raid::DatabaseTable<Raid::Quest>& quests = CurrentGameDatabase().Quests();
  for (const std::string& id : questIds) {
    const Raid::Quest* quest = quests.Find(id);
    // The null test has to come first, since the rest of the filter reads the quest's fields.
    if (quest == nullptr || quest->m_Gamemode != Raid::PowerModeFlag::NONE) continue;
    if (quest->m_AccountProgression != accountProgression || quest->m_QuestType != type) continue;
    take(id, *quest);
  }
}

// Counts by the keys of the player's skill data. Without a filter each held skill counts, even one
// the database does not know; with a filter an unknown skill has no hero to match and is left out.
// Holding skills of hero_a, hero_b and one unknown gives 3 unfiltered and 1 for hero_a.
int32_t OwnedSkills(const Model::PlayerData& player, const std::optional<std::string>& heroFilter) {
  // An empty text counts as no filter, the same as an absent one.
  const bool filtered = heroFilter.has_value() && !heroFilter->empty();
  const Raid::DatabaseTable<Raid::SkillCreationData>& skills = CurrentGameDatabase().Skills();
  int32_t count = 0;
  for (const auto& [skillId, held] : player.m_SkillData) {
    static_cast<void>(held);
    if (!filtered) {
      ++count;
      continue;
    }
    const Raid::SkillCreationData* skill = skills.Find(skillId);
    // The filter surely holds a value here, because the unfiltered case has already moved on to
    // the next skill.
    if (skill != nullptr && skill->m_HeroDefId == heroFilter) ++count;
  }
  return count;
}

}  // namespace

Model::QuestData::Progress QuestsApi::GetTaskQuestIncrements(const std::vector<std::string>& questIds,
                                                             Raid::QuestType type) {
  Model::QuestData::Progress increments;
  // Assigned, not added, so an id listed twice still gets 1.
  EachLocalQuest(questIds, type, false, [&](const std::string& id, const Raid::Quest&) { increments[id] = 1; });
  return increments;
}

Model::QuestData::Progress QuestsApi::GetAchievementProgress(const std::vector<std::string>& questIds,
                                                             Raid::QuestType type, const Model::PlayerData& player) {
  Model::QuestData::Progress values;
  EachLocalQuest(questIds, type, true, [&](const std::string& id, const Raid::Quest& quest) {
    const int32_t value = GetAchievementValue(quest, player);
    // Drops the -1 of types without an account value but keeps 0, so a player with no avatars yet
    // is still listed with 0.
    if (value >= 0) values[id] = value;
  });
  return values;
}

// Looks only at the quest's type and hero filter. Game mode and account progression are checked by
// EachLocalQuest, so a direct caller gets a value for a quest that GetAchievementProgress would
// leave out.
int32_t QuestsApi::GetAchievementValue(const Raid::Quest& quest, const Model::PlayerData& player) {
  switch (quest.m_QuestType) {
    case Raid::QuestType::LEVEL:
      return player.m_Level;
    case Raid::QuestType::MAX_ELO:
      return player.m_MaxELO;
    case Raid::QuestType::SPELLS:
      return OwnedSkills(player, quest.m_HeroFilter);
    case Raid::QuestType::AVATARS:
      // The avatar list may be absent, which counts as none unlocked.
      return player.m_UnlockedAvatars ? static_cast<int32_t>(player.m_UnlockedAvatars->size()) : 0;
    default:
      return -1;
  }
}

}  // namespace net
