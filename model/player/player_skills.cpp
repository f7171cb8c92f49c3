// The account's skills: which cards the player holds and in how many
// copies, the cards with the rune each carries, the counts achievements and
// badges ask, skills and copies granted by rewards, and skill upgrades the
// backend confirmed.
#include <algorithm>
#include <set>

#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "core/log/game_log.h"
#include "model/player/definition_finders.h"
#include "model/player/player_achievements.h"
#include "model/player/player_data.h"

namespace Model {
namespace {

// The base (when held), then each collectible in the order they came.
template <class Rune>
void AppendCards(std::vector<SkillInstance>& cards, const std::string& skillId, const SkillData& held, Rune&& rune) {
  // The catch sits around a single card, so an unknown skill loses its own cards and the caller's
  // loop over the account goes on.
  const auto append = [&](const Raid::SkillInstanceData& record) {
    try {
      cards.emplace_back(record, rune(skillId));
    } catch (const Raid::KeyNotFoundError&) {
      // A skill the content lacks gives no card.
    }
  };
  if (held.m_Base) append(*held.m_Base);
  for (const auto& [collectibleId, record] : held.m_Collectibles) {
    // A collectible entry may hold a null record, which gives no card.
    if (record) append(*record);
  }
}

// Compares definitions by address, so a base and two collectibles of one skill count as one.
int32_t DistinctSkills(const std::vector<SkillInstance>& cards) {
  std::set<const SkillDef*> skills;
  for (const SkillInstance& card : cards) skills.insert(card.m_SkillDef);
  return static_cast<int32_t>(skills.size());
}

}  // namespace

// True for an entry that has copies or collectibles but no base card; a skill with no entry gives
// false.
bool PlayerData::HasSkillWithoutBase(const std::string& skillId) const {
  const SkillData* held = m_SkillData.Find(skillId);
  return held != nullptr && held->m_Copies >= 0 && !held->m_Base;
}

// Narrows the check above to entries without any card. An entry with one collectible and no base
// passes HasSkillWithoutBase but fails here.
bool PlayerData::HasSkillCopiesOnly(const std::string& skillId) const {
  const SkillData* held = m_SkillData.Find(skillId);
  return HasSkillWithoutBase(skillId) && held != nullptr && held->m_Collectibles.Count() == 0;
}

bool PlayerData::IsSkillNew(const std::string& instanceId) {
  // Asking creates the list when it is missing, even for an empty id, which is why this method is
  // not const.
  if (!m_NewSkillInstances) m_NewSkillInstances.emplace();
  if (instanceId.empty()) return false;
  return std::find(m_NewSkillInstances->begin(), m_NewSkillInstances->end(), instanceId) != m_NewSkillInstances->end();
}

void PlayerData::UnflagNewSkill(const std::string& instanceId) {
  if (!m_NewSkillInstances) return;
  const auto end = std::remove(m_NewSkillInstances->begin(), m_NewSkillInstances->end(), instanceId);
  // Nothing was flagged, so the backend is not told. The call below goes out only when a flag was
  // really removed, and once even if the id was listed twice.
  if (end == m_NewSkillInstances->end()) return;
  m_NewSkillInstances->erase(end, m_NewSkillInstances->end());
  CurrentPlayerServices().MarkSkillSeen(instanceId);
}

// Gives one card for the skill, with the rune it carries on the selected instance of its parent
// hero. Without a definition, an entry, the hero or a selected instance there is no result. The
// base card is preferred, and the first collectible stands in when there is none.
std::optional<SkillInstance> PlayerData::GetSkillInstance(const std::string& skillId) {
  const SkillDef* skill = FindSkillDef(skillId);
  const SkillData* held = m_SkillData.Find(skillId);
  const HeroData* hero = skill != nullptr ? m_HeroData.Find(skill->m_ParentHero.m_Id) : nullptr;
  if (held == nullptr || hero == nullptr || !hero->m_Selected) return std::nullopt;
  SkillData::Instance record = held->m_Base;
  if (!record && held->m_Collectibles.Count() > 0) record = held->m_Collectibles.begin()->second;
  if (!record) return std::nullopt;
  return SkillInstance(*record, GetSkillRune(hero->m_Selected, skillId));
}

// The base card goes by the skill's own id, a collectible by its instance id. The result shares
// the stored record instead of copying it, so UpgradeSkill can raise the account's level through
// it.
SkillData::Instance PlayerData::GetSkillInstanceData(const std::string& instanceId, const SkillInstance& card) const {
  if (card.m_SkillDef == nullptr) return nullptr;
  const SkillData* held = m_SkillData.Find(card.m_SkillDef->m_Id);
  if (held == nullptr) return nullptr;
  return instanceId == card.m_SkillDef->m_Id ? held->m_Base : held->GetCollectible(instanceId);
}

// With an id the runes are those of that hero instance, without one those of the selected hero.
// Skills not owned by a hero are left out even when their parent hero matches.
std::vector<SkillInstance> PlayerData::GetHeroSkillInstances(const std::string& heroDefId,
                                                             const std::optional<HeroId>& id) const {
  std::vector<SkillInstance> cards;
  for (const auto& [skillId, held] : m_SkillData) {
    const SkillDef* skill = FindSkillDef(skillId);
    if (skill == nullptr || !skill->m_OwnedByHero || skill->m_ParentHero.m_Id != heroDefId) continue;
    AppendCards(cards, skillId, held, [&](const std::string& owned) {
      return id ? GetSkillRune(id, owned) : GetSelectedHeroSkillRune(owned);
    });
  }
  return cards;
}

std::vector<SkillInstance> PlayerData::GetAllSkillInstances() const {
  std::vector<SkillInstance> cards;
  for (const auto& [skillId, held] : m_SkillData) {
    AppendCards(cards, skillId, held, [&](const std::string& skill) { return GetSelectedHeroSkillRune(skill); });
  }
  return cards;
}

std::vector<SkillInstance> PlayerData::GetSkillInstancesOf(const std::string& skillId) const {
  std::vector<SkillInstance> cards;
  if (const SkillData* held = m_SkillData.Find(skillId)) {
    AppendCards(cards, skillId, *held, [&](const std::string& skill) { return GetSelectedHeroSkillRune(skill); });
  }
  return cards;
}

std::vector<SkillInstance> PlayerData::GetSkillsOfRarity(Raid::RarityType rarity) const {
  std::vector<SkillInstance> cards;
  for (const auto& [skillId, held] : m_SkillData) {
    const SkillDef* skill = FindSkillDef(skillId);
    if (skill == nullptr || skill->m_Rarity != rarity) continue;
    AppendCards(cards, skillId, held, [&](const std::string& id) { return GetSelectedHeroSkillRune(id); });
  }
  return cards;
}

int32_t PlayerData::CountHeroSkills(const std::string& heroDefId) const {
  // The runes do not affect the count, so no hero instance is named.
  return DistinctSkills(GetHeroSkillInstances(heroDefId, std::nullopt));
}

int32_t PlayerData::CountSkillsOfRarity(Raid::RarityType rarity) const {
  return DistinctSkills(GetSkillsOfRarity(rarity));
}

int32_t PlayerData::GetMaxSkillLevelOfRarity(Raid::RarityType rarity) const {
  // Stays 0 when no card of the rarity is held.
  int32_t highest = 0;
  for (const SkillInstance& card : GetSkillsOfRarity(rarity)) highest = std::max(highest, card.m_Level);
  return highest;
}

// Stores a copy of the record as the skill's base card and returns its instance id, or an empty
// string when it has none. For a skill already held only the base is replaced; its copies and
// collectibles stay.
std::string PlayerData::AddSkillInstance(const Raid::SkillInstanceData& record, bool markNew) {
  if (!m_NewSkillInstances) m_NewSkillInstances.emplace();
  const std::string skillId = record.m_DefId.value_or("");
  auto instance = std::make_shared<Raid::SkillInstanceData>(record);
  if (SkillData* held = m_SkillData.Find(skillId)) {
    held->m_Base = std::move(instance);
  } else {
    m_SkillData[skillId] = SkillData(std::move(instance));
  }
  const std::string instanceId = record.GetId().value_or("");
  // Keeps an id from being listed as new twice when the same card is granted again.
  if (markNew &&
      std::find(m_NewSkillInstances->begin(), m_NewSkillInstances->end(), instanceId) == m_NewSkillInstances->end()) {
    m_NewSkillInstances->push_back(instanceId);
  }
  // The achievements and the quest goal come after the card is stored, because they read the
  // player's state and have to find the new card there.
  if (PlayerAchievements* achievements = CurrentPlayerAchievements()) {
    achievements->CheckSkillCollectionAchievements(*this);
  }
  NotifyQuestGoal(QuestGoal::SPELLS);
  return instanceId;
}

// Adds copies to a held skill, or turns the first copy of a new skill into its card. Five copies
// of a skill not held give a base card and 4 copies. A negative count takes copies away, which is
// how UpgradeSkill pays.
void PlayerData::AddSkillCopies(const std::optional<std::string>& skillId, int32_t count) {
  if (!skillId || skillId->empty()) {
    GameUtils::GameLog::LogError("Trying to add skill copies of a null skill id.", true);
    return;
  }
  if (SkillData* held = m_SkillData.Find(*skillId)) {
    held->m_Copies += count;
    return;
  }
  // Nothing to take away from a skill not held, and no card from no copy.
  if (count < 1) return;
  const SkillDef* skill = FindSkillDef(skillId);
  const RarityDef* rarity = skill != nullptr ? skill->GetRarityDef() : nullptr;
  // The new card starts at the first level of its rarity, or at 0 when the definition or rarity is
  // unknown, and is flagged as new.
  AddSkillInstance(Raid::SkillInstanceData(rarity != nullptr ? rarity->m_InitialLevel : 0, 0, skillId), true);
  // Looked up again because the entry did not exist before AddSkillInstance made it.
  SkillData* added = m_SkillData.Find(*skillId);
  if (added != nullptr && count >= 2) added->m_Copies = count - 1;
}

// A level of -1 means the card's own level. Where no cost can be found the result is 0, with an
// error logged except for a missing card or definition.
int32_t PlayerData::GetSkillUpgradeSoftCost(const SkillInstance* card, int32_t level) const {
  if (card == nullptr || card->m_SkillDef == nullptr) return 0;
  const int32_t from = level == -1 ? card->m_Level : level;
  const RarityDef* rarity = card->m_SkillDef->GetRarityDef();
  if (rarity == nullptr || from >= rarity->m_MaxLevel) {
    GameUtils::GameLog::LogError(
        "Trying to get the required soft currency to upgrade when there's no skill instance, or it's at max level " +
            card->m_SkillDef->Name,
        true);
    return 0;
  }
  if (rarity->m_LevelProgression.empty()) {
    GameUtils::GameLog::LogError("Trying to access the level progression of a skill, but it doesn't have one", true);
    return 0;
  }
  // The progression starts at the rarity's initial level, not at level 0: with an initial level of
  // 3, level 5 reads entry 2. The wider type keeps the subtraction from overflowing.
  const int64_t index = static_cast<int64_t>(from) - rarity->m_InitialLevel;
  if (index < 0 || index >= static_cast<int64_t>(rarity->m_LevelProgression.size())) {
    GameUtils::GameLog::LogError("Trying to access the level progression of a skill, but the level is out of bounds",
                                 true);
    return 0;
  }
  return rarity->m_LevelProgression[static_cast<std::size_t>(index)].m_SoftCost;
}

bool PlayerData::CanUpgradeSkill(const SkillInstance* card, int32_t level) const {
  if (card == nullptr || card->m_SkillDef == nullptr) return false;
  const RarityDef* rarity = card->m_SkillDef->GetRarityDef();
  if (rarity == nullptr || level >= rarity->m_MaxLevel) return false;
  // -1 copies means no upgrade is defined from that level.
  const int32_t copies = card->m_SkillDef->GetCopiesForLevel(level);
  // Holding exactly the required number of copies is enough.
  if (copies < 0 || copies > GetSkillCopies(card->m_SkillDef->m_Id)) return false;
  return m_SoftCurrency >= GetSkillUpgradeSoftCost(card);
}

// Applies an upgrade to the account: pays copies and soft currency, raises the level and grants
// the experience, which is also returned.
int32_t PlayerData::UpgradeSkill(const std::string& instanceId, SkillInstance& card) {
  if (card.m_SkillDef == nullptr) return 0;
  const SkillDef& skill = *card.m_SkillDef;
  const RarityDef* rarity = skill.GetRarityDef();
  if (rarity != nullptr && card.m_Level < rarity->m_MaxLevel) {
    const int32_t copies = skill.GetCopiesForLevel(card.m_Level);
    // The -1 that marks an undefined upgrade must not get here, since negating it would add a
    // copy.
    if (copies > 0) AddSkillCopies(skill.m_Id, -copies);
    m_SoftCurrency -= skill.GetSoftCostForLevel(card.m_Level);
  }
  // Read before the level rises, because the experience belongs to the level being left, as do the
  // costs above.
  const int32_t experience = skill.GetExperienceForLevel(card.m_Level);
  const SkillData::Instance record = GetSkillInstanceData(instanceId, card);
  ++card.m_Level;
  // The caller's card has a level of its own, so the stored record is raised separately. Without
  // this step the account would keep the old level.
  if (record) ++record->m_Level;
  // Comes last because it can raise the account level and call the services, which then find the
  // payment and the new skill level in place.
  AddExperience(experience);
  return experience;
}

}  // namespace Model
