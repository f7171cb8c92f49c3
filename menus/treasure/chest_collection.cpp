/*
 * Sorts a player's chests into kinds by chest id and, within a kind, into categories by league and
 * division, then hands them out one at a time. Build makes the grouping from the player's list;
 * Peek and Dequeue reach a category by its two positions in it. Build starts a kind or category
 * only with a chest to put in it and Dequeue removes what it empties, so neither leaves an empty
 * group behind. Positions may therefore shift after a Dequeue.
 */
#include "menus/treasure/chest_collection.h"

#include <exception>
#include <numeric>

#include "content/defs/chest_def.h"
#include "content/game_utils/league_utils.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"

namespace menus {

namespace {

// A failed lookup is logged and becomes null, so one unknown id costs its own chest and not the
// whole build.
const ChestDef* FindChestDef(const std::string& chestId) {
  try {
    return &GameUtils::GameData().GetChestById(chestId);
  } catch (const std::exception& error) {
    GameUtils::GameLog::LogError("The treasure room leaves out the chest " + chestId + ": " + error.what());
    return nullptr;
  }
}

bool InRange(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

// The category at (`kind`, `category`) of `kinds`, const or not; null
// outside.
template <class Kinds>
auto CategoryIn(Kinds& kinds, int kind, int category) -> decltype(&kinds.front().m_EloCategories.front()) {
  if (!InRange(kind, kinds.size())) return nullptr;
  // The reference keeps the constness of `kinds`: Peek gets a read-only category, Dequeue one it
  // can erase from.
  auto& categories = kinds[static_cast<std::size_t>(kind)].m_EloCategories;
  if (!InRange(category, categories.size())) return nullptr;
  return &categories[static_cast<std::size_t>(category)];
}

}  // namespace

int ChestInfo::GetChestCount() const {
  return std::accumulate(m_EloCategories.begin(), m_EloCategories.end(), 0, [](int sum, const EloCategory& category) {
    return sum + static_cast<int>(category.m_Chests.size());
  });
}

// With m_UseELO set the rating decides and the chest's stored league and division are ignored.
void GetChestLeagueAndDivision(const Model::PlayerChest& chest, Raid::League& league, Raid::Division& division) {
  if (chest.m_UseELO) {
    GameUtils::GetLeagueAndDivision(chest.m_ELO, league, division);
    return;
  }
  league = chest.m_League;
  division = chest.m_Division;
}

EloCategory MakeEloCategory(const Model::PlayerChest& chest) {
  EloCategory category;
  GetChestLeagueAndDivision(chest, category.m_League, category.m_Division);
  category.m_Chests.push_back(chest);
  return category;
}

void ChestCollection::Build(const Model::PlayerData& player) {
  m_ChestInfos.clear();
  const bool tutorialDone = player.GetCurrentTutorialStep() == Model::TutorialStep::COMPLETED;
  // Walked from last to first, so the front of each category is its latest chest in the player's
  // list. With the tutorial done, ordinary chests A1, B1, A2 of one league and division give kind
  // A holding A2, A1, then kind B holding B1.
  for (auto chest = player.m_Chests.rbegin(); chest != player.m_Chests.rend(); ++chest) {
    const std::string id = chest->m_ChestId.value_or(std::string());
    if (ChestInfo* kind = FindChestInfo(id)) {
      Raid::League league = Raid::League::BRONZE;
      Raid::Division division = Raid::Division::NONE;
      GetChestLeagueAndDivision(*chest, league, division);
      bool placed = false;
      for (EloCategory& category : kind->m_EloCategories) {
        if (category.m_League == league && category.m_Division == division) {
          category.m_Chests.push_back(*chest);
          placed = true;
          break;
        }
      }
      if (!placed) kind->m_EloCategories.push_back(MakeEloCategory(*chest));
      continue;
    }
    const ChestDef* definition = FindChestDef(id);
    if (definition == nullptr) continue;
    ChestInfo kind(*definition);
    kind.m_EloCategories.push_back(MakeEloCategory(*chest));
    // A tutorial kind goes to the front whatever the tutorial step.
    if (definition->m_IsTutorialChest) {
      m_ChestInfos.insert(m_ChestInfos.begin(), std::move(kind));
    } else if (tutorialDone) {
      m_ChestInfos.push_back(std::move(kind));
    }
    // Before the tutorial is done other kinds are not shown; later chests of
    // the kind find no entry and are left out the same way.
  }
}

// The pointer leads into m_ChestInfos, so adding or removing a kind can invalidate it.
ChestInfo* ChestCollection::FindChestInfo(const std::string& chestId) {
  for (ChestInfo& kind : m_ChestInfos) {
    if (kind.m_ChestDef != nullptr && kind.m_ChestDef->m_Id == chestId) return &kind;
  }
  return nullptr;
}

// Counts only grouped chests; those Build left out are missing from the sum.
int ChestCollection::GetAmountOfChests() const {
  return std::accumulate(m_ChestInfos.begin(), m_ChestInfos.end(), 0,
                         [](int sum, const ChestInfo& kind) { return sum + kind.GetChestCount(); });
}

const Model::PlayerChest* ChestCollection::Peek(int kind, int category) const {
  const EloCategory* found = CategoryIn(m_ChestInfos, kind, category);
  return found != nullptr && !found->m_Chests.empty() ? &found->m_Chests.front() : nullptr;
}

std::optional<Model::PlayerChest> ChestCollection::Dequeue(int kind, int category) {
  EloCategory* found = CategoryIn(m_ChestInfos, kind, category);
  if (found == nullptr || found->m_Chests.empty()) return std::nullopt;
  // Copied first, since the erasures below destroy the stored chest and possibly its category and
  // kind.
  Model::PlayerChest chest = found->m_Chests.front();
  found->m_Chests.erase(found->m_Chests.begin());
  if (found->m_Chests.empty()) {
    std::vector<EloCategory>& categories = m_ChestInfos[static_cast<std::size_t>(kind)].m_EloCategories;
    categories.erase(categories.begin() + category);
    // With one chest in kind 0, Dequeue(0, 0) removes the kind, and the former kind 1 answers to
    // position 0.
    if (categories.empty()) m_ChestInfos.erase(m_ChestInfos.begin() + kind);
  }
  return chest;
}

}  // namespace menus
