/*
 * Collects pending choices, drops those the account already has and writes the rest into the
 * records the caller passes. The setters create a list when it is null and reuse a hero's first
 * equipment entry, found through FindEntry. PruneUnchanged runs one prune for each kind of choice,
 * and a prune whose account input is null returns false and leaves its part as it is. The two
 * apply methods read the request without clearing it.
 */
#include "model/player/selection_request.h"

#include <cstddef>

namespace Model {

// The pointer goes into the vector, so it is valid only until the next push_back or erase.
SelectionRequest::EquipmentData* SelectionRequest::FindEntry(const HeroId& id) {
  int32_t index = -1;
  if (!TryGetEquipmentIndex(id, index)) return nullptr;
  return &(*m_HeroEquipments)[static_cast<std::size_t>(index)];
}

void SelectionRequest::SetHeroTeam(const std::vector<std::string>& team) { m_HeroTeam = team; }

void SelectionRequest::SetHeroSelection(const std::string& heroDefId, const HeroId& id) {
  if (!m_HeroSelection) m_HeroSelection.emplace();
  (*m_HeroSelection)[heroDefId] = id;
}

void SelectionRequest::SetHeroSkills(const HeroId& id, const std::vector<Raid::AssetId>& skills) {
  // An existing entry keeps its pending perks; a new one leaves them null, which reads as
  // unchanged.
  if (EquipmentData* entry = FindEntry(id)) {
    entry->m_Equipments = skills;
    return;
  }
  if (!m_HeroEquipments) m_HeroEquipments.emplace();
  m_HeroEquipments->push_back({id, std::nullopt, skills});
}

void SelectionRequest::SetHeroPerks(const HeroId& id, const std::vector<std::string>& perks) {
  if (EquipmentData* entry = FindEntry(id)) {
    entry->m_Perks = perks;
    return;
  }
  if (!m_HeroEquipments) m_HeroEquipments.emplace();
  m_HeroEquipments->push_back({id, perks, std::nullopt});
}

bool SelectionRequest::TryGetEquipmentIndex(const HeroId& id, int32_t& index) const {
  index = -1;
  if (!m_HeroEquipments) return false;
  for (std::size_t i = 0; i < m_HeroEquipments->size(); ++i) {
    const EquipmentData& entry = (*m_HeroEquipments)[i];
    if (entry.m_HeroId && *entry.m_HeroId == id) {
      index = static_cast<int32_t>(i);
      return true;
    }
  }
  return false;
}

// Null both when the hero has no entry and when its entry changes only skills.
std::optional<std::vector<std::string>> SelectionRequest::GetHeroPerks(const HeroId& id) const {
  int32_t index = -1;
  if (!TryGetEquipmentIndex(id, index)) return std::nullopt;
  return (*m_HeroEquipments)[static_cast<std::size_t>(index)].m_Perks;
}

// Adds to the map without clearing it; for a repeated hero id the later entry wins, while
// FindEntry takes the first.
SelectionRequest::HeroSkills& SelectionRequest::CollectHeroSkills(HeroSkills& out) const {
  if (!m_HeroEquipments) return out;
  for (const EquipmentData& entry : *m_HeroEquipments) {
    if (entry.m_HeroId && entry.m_Equipments) out[*entry.m_HeroId] = *entry.m_Equipments;
  }
  return out;
}

bool SelectionRequest::PruneUnchanged(const std::optional<std::vector<std::string>>& currentTeam,
                                      const HeroDataMap* heroData, const std::vector<Raid::SkinInstanceData>* heroes,
                                      bool force) {
  // Each result is stored first, because a chain of || on the calls would stop at the first true
  // and leave the other parts unpruned.
  const bool team = PruneHeroTeam(currentTeam);
  const bool selection = PruneHeroSelection(heroData, force);
  const bool equipments = PruneHeroEquipments(heroes);
  return team || selection || equipments;
}

bool SelectionRequest::PruneHeroTeam(const std::optional<std::vector<std::string>>& currentTeam) {
  if (!m_HeroTeam || !currentTeam) return false;
  for (std::size_t i = 0; i < m_HeroTeam->size(); ++i) {
    if (i >= currentTeam->size() || (*m_HeroTeam)[i] != (*currentTeam)[i]) return true;
  }
  m_HeroTeam.reset();
  return false;
}

bool SelectionRequest::PruneHeroSelection(const HeroDataMap* heroData, bool force) {
  if (heroData == nullptr || !m_HeroSelection) return false;
  // Keys are copied first, since removing entries while walking the map would disturb the loop.
  std::vector<std::string> keys;
  for (const auto& [key, id] : *m_HeroSelection) keys.push_back(key);
  for (const std::string& key : keys) {
    const HeroData* current = heroData->Find(key);
    // A hero the account has no record of keeps its choice, even under force.
    if (current == nullptr) continue;
    const HeroId& pending = m_HeroSelection->At(key);
    if (force || HeroId::AreEqual(&pending, current->m_Selected ? &*current->m_Selected : nullptr)) {
      m_HeroSelection->Remove(key);
    }
  }
  return m_HeroSelection->Count() > 0;
}

namespace {

template <class T>
bool SameList(const std::optional<std::vector<T>>& pending, const std::vector<T>& current) {
  if (!pending) return true;
  // Lengths are compared first, so that s1 alone against s1 and s2 is a change and the loop stays
  // inside both lists.
  if (pending->size() != current.size()) return false;
  for (std::size_t i = 0; i < current.size(); ++i) {
    if (!((*pending)[i] == current[i])) return false;
  }
  return true;
}

const Raid::SkinInstanceData* FindInstance(const std::vector<Raid::SkinInstanceData>& heroes, const HeroId& id) {
  for (const Raid::SkinInstanceData& hero : heroes) {
    if (id.MatchesSkinInstance(hero)) return &hero;
  }
  return nullptr;
}

}  // namespace

bool SelectionRequest::PruneHeroEquipments(const std::vector<Raid::SkinInstanceData>* heroes) {
  if (heroes == nullptr || !m_HeroEquipments) return false;
  // A list missing on the account is compared as empty, so a pending empty list counts as
  // unchanged there.
  static const std::vector<Raid::AssetId> kNoSkills;
  static const std::vector<std::string> kNoPerks;
  std::size_t i = 0;
  while (i < m_HeroEquipments->size()) {
    const EquipmentData& entry = (*m_HeroEquipments)[i];
    const Raid::SkinInstanceData* hero = entry.m_HeroId ? FindInstance(*heroes, *entry.m_HeroId) : nullptr;
    const bool unchanged = hero != nullptr &&
                           SameList(entry.m_Equipments, hero->m_Equipment ? *hero->m_Equipment : kNoSkills) &&
                           SameList(entry.m_Perks, hero->m_Perks ? hero->m_Perks->m_Equipment : kNoPerks);
    if (unchanged) {
      // The erase moves the next entry into slot i, so i advances only when an entry is kept; two
      // unchanged entries are both removed at i = 0.
      m_HeroEquipments->erase(m_HeroEquipments->begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  return !m_HeroEquipments->empty();
}

void SelectionRequest::ApplyEquipmentsTo(std::vector<Raid::SkinInstanceData>& heroes) const {
  if (!m_HeroEquipments) return;
  for (const EquipmentData& entry : *m_HeroEquipments) {
    if (!entry.m_HeroId) continue;
    for (Raid::SkinInstanceData& hero : heroes) {
      if (!entry.m_HeroId->MatchesSkinInstance(hero)) continue;
      if (entry.m_Equipments) hero.m_Equipment = *entry.m_Equipments;
      if (entry.m_Perks) {
        if (!hero.m_Perks) hero.m_Perks.emplace();
        hero.m_Perks->m_Equipment = *entry.m_Perks;
      }
      break;
    }
  }
}

void SelectionRequest::ApplyHeroSelectionTo(HeroDataMap& heroData) const {
  if (!m_HeroSelection) return;
  // The index operator adds a record for a hero the account lacks, where Find during pruning does
  // not.
  for (const auto& [heroDefId, id] : *m_HeroSelection) heroData[heroDefId].m_Selected = id;
}

}  // namespace Model
