/*
 * Works out the team and skills of a tournament entry from layers: the pending selection first,
 * then the saved entry and, for skills, the hero's defaults from the game data. The setters write
 * only to the pending selection, which they create on demand. HasSelectionChanges compares it with
 * the saved entry and drops it when nothing differs, while ApplySelection merges it and then
 * clears it. Reading skills can also write, because GetHeroSkills stores the defaults it falls
 * back on.
 */
#include "model/tournament/tournament_player.h"

#include <cstddef>

#include "content/defs/hero_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "model/player/player_data.h"
#include "model/tournament/tournament.h"
#include "sim/json/json_fields.h"
#include "sim/records/owned_items_json.h"

namespace Model {

// Replaces the hero's whole list; the skills are not merged with an earlier edit.
void TournamentSelection::SetHeroEquipment(const std::string& heroDefId, const std::vector<Raid::AssetId>& skills) {
  if (!m_HeroEquipments) m_HeroEquipments.emplace();
  (*m_HeroEquipments)[heroDefId] = skills;
}

bool TournamentSelection::DiffersFrom(const std::optional<std::vector<std::string>>& team,
                                      const Equipment* equipment) const {
  if (team && m_HeroTeam) {
    // Compared by position, so order counts: {a, b} against a saved {b, a} differs, and so does
    // {a, b} against {a}, where index 1 has no counterpart.
    for (std::size_t i = 0; i < m_HeroTeam->size(); ++i) {
      if (i >= team->size() || (*team)[i] != (*m_HeroTeam)[i]) return true;
    }
  }
  if (equipment == nullptr || !m_HeroEquipments) return false;
  static const std::vector<Raid::AssetId> kNone;
  for (const auto& [hero, skills] : *m_HeroEquipments) {
    const auto* saved = equipment->Find(hero);
    if (saved == nullptr) return true;
    // A missing array and an empty one count as equal, since both read as kNone or its like. A
    // hero with no saved entry at all has already counted as a change above.
    const std::vector<Raid::AssetId>& mine = skills ? *skills : kNone;
    const std::vector<Raid::AssetId>& theirs = *saved ? **saved : kNone;
    if (mine.size() != theirs.size()) return true;
    for (std::size_t i = 0; i < mine.size(); ++i) {
      if (!(mine[i] == theirs[i])) return true;
    }
  }
  return false;
}

// Heroes that the selection doesn't mention keep their entry in the target; those it does mention
// are overwritten whole.
TournamentEquipment& TournamentSelection::CopyEquipmentInto(Equipment& target) const {
  if (!m_HeroEquipments) return target;
  for (const auto& [hero, skills] : *m_HeroEquipments) target[hero] = skills;
  return target;
}

std::optional<std::vector<std::string>> TournamentPlayer::GetHeroTeam() const {
  // An edited team wins even when it is empty, whereas an empty saved team is reported as missing
  // below.
  if (m_SelectionRequest && m_SelectionRequest->m_HeroTeam) return m_SelectionRequest->m_HeroTeam;
  if (m_HeroTeam && !m_HeroTeam->empty()) return m_HeroTeam;
  GameUtils::GameLog::LogError("Player doesn't have any selection of heroes for the tournament", true);
  return m_HeroTeam;
}

void TournamentPlayer::SetHeroTeam(const std::vector<std::string>& team) {
  if (!m_SelectionRequest) m_SelectionRequest.emplace();
  m_SelectionRequest->SetHeroTeam(team);
}

void TournamentPlayer::SetHeroEquipment(const HeroId& hero, const std::vector<Raid::AssetId>& skills) {
  if (!m_SelectionRequest) m_SelectionRequest.emplace();
  m_SelectionRequest->SetHeroEquipment(hero.m_DefId.value_or(""), skills);
}

namespace {

// The array held for the hero when it is present and not empty.
const std::vector<Raid::AssetId>* UsableEntry(const std::optional<TournamentEquipment>& equipment,
                                              const std::string& heroDefId) {
  if (!equipment) return nullptr;
  const auto* entry = equipment->Find(heroDefId);
  // No entry, an entry without an array and an empty array all give null, so the caller falls
  // through to its next source. The pointer returned otherwise refers into the dictionary and must
  // not be kept across a change to it.
  if (entry == nullptr || !*entry || (*entry)->empty()) return nullptr;
  return &**entry;
}

// Gives six ids in slot order, duplicates included. An unknown hero ends in a KeyNotFoundError,
// which GetHeroSkills catches.
std::vector<Raid::AssetId> DefaultSkillIds(const std::string& heroDefId) {
  const HeroDef& hero = GameUtils::GameData().GetHeroById(heroDefId);
  std::vector<Raid::AssetId> ids;
  for (const DefLink<SkillDef>* slot : {&hero.m_DefaultSkill1, &hero.m_DefaultSkill2, &hero.m_DefaultSkill3,
                                        &hero.m_DefaultSkill4, &hero.m_DefaultSkill5, &hero.m_DefaultSkill6}) {
    ids.emplace_back(slot->m_Id, std::nullopt);
  }
  return ids;
}

}  // namespace

std::vector<SkillInstance> TournamentPlayer::GetHeroSkills(const std::string& heroDefId, const Tournament* current) {
  if (current == nullptr) return {};
  std::vector<Raid::AssetId> used;
  const std::vector<Raid::AssetId>* pending =
      m_SelectionRequest ? UsableEntry(m_SelectionRequest->m_HeroEquipments, heroDefId) : nullptr;
  const std::vector<Raid::AssetId>* saved = UsableEntry(m_HeroEquipments, heroDefId);
  if (pending != nullptr) {
    // Copied, because the source belongs to the entry and can change after this call.
    used = *pending;
  } else if (saved != nullptr) {
    used = *saved;
  } else {
    try {
      used = DefaultSkillIds(heroDefId);
    } catch (const Raid::KeyNotFoundError&) {
      // Returns before anything is stored, so an unknown hero leaves no entry behind.
      return {};
    }
    // With a selection open the defaults go there and the saved entry stays untouched. If the
    // saved dictionary lacks this hero, HasSelectionChanges then reports a change, although no one
    // called SetHeroEquipment.
    if (m_SelectionRequest) {
      m_SelectionRequest->SetHeroEquipment(heroDefId, used);
    } else {
      if (!m_HeroEquipments) m_HeroEquipments.emplace();
      auto* entry = m_HeroEquipments->Find(heroDefId);
      if (entry == nullptr || !*entry) {
        (*m_HeroEquipments)[heroDefId] = used;
      } else {
        used.clear();  // a saved entry that is present but empty stays
      }
    }
  }
  std::vector<SkillInstance> skills;
  skills.reserve(used.size());
  for (const Raid::AssetId& id : used) {
    // The try block surrounds a single id, so one unknown skill doesn't cost the others. Six ids
    // with one unknown give five cards, so an index in the result need not be the slot number.
    try {
      skills.emplace_back(Raid::SkillInstanceData(current->m_Level, 0, id.m_DefId), std::nullopt);
    } catch (const Raid::KeyNotFoundError&) {
      // An id naming no loaded skill gives no card.
    }
  }
  return skills;
}

// Goes through GetHeroSkills and so stores missing defaults in the same way.
std::vector<SkillInstance> TournamentPlayer::CopyHeroSkills(const std::string& heroDefId, const Tournament* current) {
  const std::vector<SkillInstance> skills = GetHeroSkills(heroDefId, current);
  return std::vector<SkillInstance>(skills.begin(), skills.end());
}

std::vector<SkillInstance> TournamentPlayer::GetAvailableSkills(const std::string& heroDefId, const Tournament* current,
                                                                const PlayerData* player) const {
  std::vector<SkillInstance> skills;
  if (current == nullptr) return skills;
  for (const SkillDef* def : GameUtils::GameData().GetAllSkills()) {
    if (def == nullptr || !def->m_OwnedByHero || !def->m_IsCollectable) continue;
    if (def->m_ParentHero.m_Id != heroDefId) continue;
    // With the ownership check on, a null player owns nothing and the result is empty; with it
    // off, the player is never looked at.
    if (current->m_ValidateOwnership && (player == nullptr || !player->HasSkill(def->m_Id))) {
      continue;
    }
    SkillInstance skill(*def);
    skill.m_Level = current->m_Level;
    skills.push_back(skill);
  }
  return skills;
}

// Not const, because an unchanged selection is discarded here. After a false result ApplySelection
// has nothing to do.
bool TournamentPlayer::HasSelectionChanges() {
  if (!m_SelectionRequest) return false;
  if (m_SelectionRequest->DiffersFrom(m_HeroTeam, m_HeroEquipments ? &*m_HeroEquipments : nullptr)) return true;
  m_SelectionRequest.reset();
  return false;
}

void TournamentPlayer::ApplySelection() {
  if (!m_SelectionRequest) return;
  if (m_SelectionRequest->m_HeroTeam) m_HeroTeam = m_SelectionRequest->m_HeroTeam;
  // The merge needs a dictionary to write into, and the saved one may be absent. The selection is
  // reset last because both copies read from it.
  if (!m_HeroEquipments) m_HeroEquipments.emplace();
  m_SelectionRequest->CopyEquipmentInto(*m_HeroEquipments);
  m_SelectionRequest.reset();
}

namespace {

template <class V, class R>
void SelectionFields(V& visit, R& r) {
  visit("m_HeroTeam", r.m_HeroTeam);
  visit("m_HeroEquipments", r.m_HeroEquipments);
}

// The pending selection is not listed, so edits that haven't been applied are not part of the
// entry's JSON.
template <class V, class R>
void PlayerFields(V& visit, R& r) {
  InstanceDataFields(visit, r);
  visit("m_ELO", r.m_ELO);
  visit("m_MatchesPlayed", r.m_MatchesPlayed);
  visit("m_HeroTeam", r.m_HeroTeam);
  visit("m_HeroEquipments", r.m_HeroEquipments);
}

}  // namespace

RAID_JSON_RECORD(TournamentSelection, SelectionFields)
RAID_JSON_RECORD(TournamentPlayer, PlayerFields)

}  // namespace Model
