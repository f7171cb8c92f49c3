#include "model/tournament/tournament_player.h"

#include <cstddef>

#include "core/log/game_log.h"
#include "sim/json/json_fields.h"
#include "sim/records/owned_items_json.h"

namespace Model {

void TournamentSelection::SetHeroEquipment(const std::string& heroDefId, const std::vector<Raid::AssetId>& skills) {
  if (!m_HeroEquipments) m_HeroEquipments.emplace();
  (*m_HeroEquipments)[heroDefId] = skills;
}

bool TournamentSelection::DiffersFrom(const std::optional<std::vector<std::string>>& team,
                                      const Equipment* equipment) const {
  if (team && m_HeroTeam) {
    for (std::size_t i = 0; i < m_HeroTeam->size(); ++i) {
      if (i >= team->size() || (*team)[i] != (*m_HeroTeam)[i]) return true;
    }
  }
  if (equipment == nullptr || !m_HeroEquipments) return false;
  static const std::vector<Raid::AssetId> kNone;
  for (const auto& [hero, skills] : *m_HeroEquipments) {
    const auto* saved = equipment->Find(hero);
    if (saved == nullptr) return true;
    const std::vector<Raid::AssetId>& mine = skills ? *skills : kNone;
    const std::vector<Raid::AssetId>& theirs = *saved ? **saved : kNone;
    if (mine.size() != theirs.size()) return true;
    for (std::size_t i = 0; i < mine.size(); ++i) {
      if (!(mine[i] == theirs[i])) return true;
    }
  }
  return false;
}

TournamentEquipment& TournamentSelection::CopyEquipmentInto(Equipment& target) const {
  if (!m_HeroEquipments) return target;
  for (const auto& [hero, skills] : *m_HeroEquipments) target[hero] = skills;
  return target;
}

std::optional<std::vector<std::string>> TournamentPlayer::GetHeroTeam() const {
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

bool TournamentPlayer::HasSelectionChanges() {
  if (!m_SelectionRequest) return false;
  if (m_SelectionRequest->DiffersFrom(m_HeroTeam, m_HeroEquipments ? &*m_HeroEquipments : nullptr)) return true;
  m_SelectionRequest.reset();
  return false;
}

void TournamentPlayer::ApplySelection() {
  if (!m_SelectionRequest) return;
  if (m_SelectionRequest->m_HeroTeam) m_HeroTeam = m_SelectionRequest->m_HeroTeam;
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
