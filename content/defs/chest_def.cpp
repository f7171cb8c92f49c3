#include "content/defs/chest_def.h"

#include <array>
#include <cstddef>
#include <utility>

#include "core/log/game_log.h"
#include "sim/json/json.h"
#include "sim/records/loot_json.h"

namespace {

constexpr int32_t kRarities = Raid::ToNumber(Raid::RarityType::COUNT);
static_assert(kRarities == 9, "one tally cell per rarity from STARTER to ULTIMATE");

using Tally = std::array<int32_t, static_cast<std::size_t>(kRarities)>;

// The bracket an Elo falls in: the one before the first bracket, from the
// second on, whose minimum is above the Elo, or the last one. The first
// bracket therefore also takes every Elo below its own minimum.
const Raid::Chest::LootSlots& ChooseBracket(const std::vector<Raid::Chest::LootSlots>& brackets, int32_t elo) {
  std::size_t next = 1;
  while (next < brackets.size() && brackets[next].m_MinELO <= elo) ++next;
  return brackets[next - 1];
}

// The tally cell of a rarity, or null (with an error line) for a number
// that is no rarity.
int32_t* CellOf(Tally& tally, Raid::RarityType rarity, const std::string& chestId, const char* slotKind) {
  const int32_t number = Raid::ToNumber(rarity);
  if (number < 0 || number >= kRarities) {
    GameUtils::GameLog::LogError("Chest " + chestId + " has a " + slotKind + " of rarity " + std::to_string(number) +
                                 ", outside 0 to 8; it is skipped in the loot summary");
    return nullptr;
  }
  return &tally[static_cast<std::size_t>(number)];
}

void AppendTally(std::vector<Raid::Loot::LootGroup>& groups, Raid::ItemType type, const Tally& tally) {
  for (int32_t rarity = 0; rarity < kRarities; ++rarity) {
    const int32_t amount = tally[static_cast<std::size_t>(rarity)];
    if (amount >= 1) groups.emplace_back(type, static_cast<Raid::RarityType>(rarity), amount);
  }
}

template <class V, class R>
void FilterFields(V& visit, R& r) {
  visit("m_Season", r.m_Season);
  visit("m_Editions", r.m_Editions);
}

template <class V, class R>
void RaidChestFields(V& visit, R& r) {
  visit("m_Level", r.m_Level);
  visit("m_MinDamage", r.m_MinDamage);
  visit("m_MaxDamage", r.m_MaxDamage);
  visit("m_ChestDef", r.m_ChestDef);
}

}  // namespace

CONTENT_JSON_RECORD(ChestDef::LootCriteriaFilter, FilterFields)
CONTENT_JSON_RECORD(RaidChestsDef, RaidChestFields)

Raid::LootCriteriaFilter ChestDef::LootCriteriaFilter::ToSimFilter() const {
  Raid::LootCriteriaFilter filter;
  filter.m_Editions = m_Editions;
  return filter;
}

std::optional<std::vector<Raid::Loot::LootGroup>> ChestDef::GetLootGroups(int32_t elo) const {
  if (m_Type == Raid::ChestType::CUSTOM) {
    if (!m_CustomLoot) return std::nullopt;
    return m_CustomLoot->GetLootGroups();
  }
  if (!m_LootSlots || m_LootSlots->empty()) return std::nullopt;
  const Raid::Chest::LootSlots& bracket = ChooseBracket(*m_LootSlots, elo);

  Tally skillCopies{};
  Tally aspects{};
  // A later skill slot of a rarity replaces an earlier one; its number of
  // slots plays no part.
  for (const Raid::Chest::SkillSlot& slot : bracket.m_SkillSlots) {
    if (int32_t* cell = CellOf(skillCopies, slot.m_Rarity, m_Id, "skill slot")) *cell = slot.m_Amount;
  }
  // Each aspect slot counts one, whatever its own amount.
  for (const Raid::Chest::Slot& slot : bracket.m_Slots) {
    if (slot.m_Type != Raid::ItemType::ASPECT) continue;
    if (int32_t* cell = CellOf(aspects, slot.m_Rarity, m_Id, "slot")) ++*cell;
  }

  std::vector<Raid::Loot::LootGroup> groups;
  if (bracket.m_SoftCurrencyDrop >= 1) {
    groups.emplace_back(Raid::ItemType::SOFT_CURRENCY, Raid::RarityType::STARTER, bracket.m_SoftCurrencyDrop);
  }
  AppendTally(groups, Raid::ItemType::SKILL_COPY, skillCopies);
  AppendTally(groups, Raid::ItemType::ASPECT, aspects);

  if (m_Type == Raid::ChestType::MIXED_STANDARD_CUSTOM) {
    if (!m_CustomLoot) return std::nullopt;
    for (const Raid::Loot::LootGroup& group : m_CustomLoot->GetLootGroups()) groups.push_back(group);
  }
  return groups;
}

void ChestDef::LoadAssets(std::function<void()> callback) const {
  if (!m_SmallImage) {
    m_SmallImage.Load(m_SmallImageRef, "Error loading addressable small image of " + m_Id, std::move(callback));
  }
  Def::LoadAssets();
}

void ChestDef::UnloadAssets() const {
  m_SmallImage.Release();
  Def::UnloadAssets();
}

void ReadFields(Raid::Json::FieldReader& read, ChestDef& def) {
  read("m_LootCriteriaFilter", def.m_LootCriteriaFilter);
  read("m_Type", def.m_Type);
  read("m_CustomLoot", def.m_CustomLoot);
  read("m_LootSlots", def.m_LootSlots);
  read("m_IsTutorialChest", def.m_IsTutorialChest);
  read("m_CostExtraChest", def.m_CostExtraChest);
  read("m_SmallImageRef", def.m_SmallImageRef);
}
