// The signed-in player's tournament entry: tournament ELO, matches played,
// the saved team and skills per hero, and the pending edits of both, which
// are sent to the backend and merged into the entry once accepted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/defs/skill_instance.h"
#include "model/documents/instance_data.h"
#include "model/player/hero_id.h"
#include "sim/json/json_declare.h"
#include "sim/records/asset_id.h"
#include "sim/values/ordered_dictionary.h"

namespace Model {

class PlayerData;
class Tournament;

using TournamentEquipment = Raid::OrderedDictionary<std::string, std::optional<std::vector<Raid::AssetId>>>;

// The pending edits of a tournament entry: the team and the skills per hero
// definition id.
class TournamentSelection {
 public:
  using Equipment = TournamentEquipment;

  void SetHeroTeam(const std::vector<std::string>& team) { m_HeroTeam = team; }
  void SetHeroEquipment(const std::string& heroDefId, const std::vector<Raid::AssetId>& skills);
  // Whether the edits change the saved team or skills; heroes only saved,
  // and a saved team longer than the edited one, are no change.
  bool DiffersFrom(const std::optional<std::vector<std::string>>& team, const Equipment* equipment) const;
  Equipment& CopyEquipmentInto(Equipment& target) const;

  std::optional<std::vector<std::string>> m_HeroTeam;
  std::optional<Equipment> m_HeroEquipments = Equipment();
};

class TournamentPlayer : public InstanceData {
 public:
  using Equipment = TournamentEquipment;
  using TournamentSelection = Model::TournamentSelection;

  // The edited team, else the saved one; without either an error line and
  // the saved (absent or empty) team.
  std::optional<std::vector<std::string>> GetHeroTeam() const;
  // The edited skills of the hero, else the saved ones, else its
  // definition's six default skills (which then become the hero's edited,
  // or else saved, entry), each at the tournament's level. Empty without a
  // current tournament; entries naming no known skill are left out.
  std::vector<SkillInstance> GetHeroSkills(const std::string& heroDefId, const Tournament* current);
  std::vector<SkillInstance> CopyHeroSkills(const std::string& heroDefId, const Tournament* current);
  // Every collectable skill of the hero at the tournament's level, in the
  // game data's order; when the tournament checks ownership only those
  // `player` holds (none without a player). Empty without a tournament.
  std::vector<SkillInstance> GetAvailableSkills(const std::string& heroDefId, const Tournament* current,
                                                const PlayerData* player) const;
  void SetHeroTeam(const std::vector<std::string>& team);
  void SetHeroEquipment(const HeroId& hero, const std::vector<Raid::AssetId>& skills);
  // Drops a selection that changes nothing.
  bool HasSelectionChanges();
  void ApplySelection();
  void ClearSelection() { m_SelectionRequest.reset(); }

  int32_t m_ELO = 0;
  int32_t m_MatchesPlayed = 0;
  std::optional<std::vector<std::string>> m_HeroTeam;
  std::optional<Equipment> m_HeroEquipments = Equipment();
  // Not a document member.
  std::optional<TournamentSelection> m_SelectionRequest;
};

RAID_JSON_DECLARE(TournamentSelection)
RAID_JSON_DECLARE(TournamentPlayer)

}  // namespace Model
