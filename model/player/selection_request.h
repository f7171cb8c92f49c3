// `SelectionRequest`: the player's unsaved team, variant, skill and perk
// choices, which are pruned against the account before a save and applied
// to it once the backend accepts them; and the details the backend answers a
// refused selection or queue with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/json/enum_keyed_map.h"
#include "model/player/hero_data.h"
#include "model/player/hero_id.h"
#include "sim/json/json_declare.h"
#include "sim/records/asset_id.h"
#include "sim/records/enums.h"
#include "sim/records/owned_items.h"
#include "sim/values/ordered_dictionary.h"
#include "sim/values/ordered_dictionary_equality.h"

namespace Model {

class SelectionRequest {
 public:
  // One hero's changed skills and perks; null means unchanged.
  struct EquipmentData {
    std::optional<HeroId> m_HeroId;
    std::optional<std::vector<std::string>> m_Perks;
    std::optional<std::vector<Raid::AssetId>> m_Equipments;
  };

  using HeroSelection = Raid::OrderedDictionary<std::string, HeroId>;
  using HeroDataMap = Raid::OrderedDictionary<std::string, HeroData>;

  // An empty map and list and no team change.
  SelectionRequest() : m_HeroSelection(HeroSelection()), m_HeroEquipments(std::vector<EquipmentData>()) {}
  SelectionRequest(std::optional<std::vector<std::string>> heroTeam, std::optional<HeroSelection> selection,
                   std::optional<std::vector<EquipmentData>> equipments)
      : m_HeroTeam(std::move(heroTeam)),
        m_HeroSelection(std::move(selection)),
        m_HeroEquipments(std::move(equipments)) {}

  void SetHeroTeam(const std::vector<std::string>& team);
  void SetHeroSelection(const std::string& heroDefId, const HeroId& id);
  void SetHeroSkills(const HeroId& id, const std::vector<Raid::AssetId>& skills);
  void SetHeroPerks(const HeroId& id, const std::vector<std::string>& perks);
  // The first entry of that hero id, or -1.
  bool TryGetEquipmentIndex(const HeroId& id, int32_t& index) const;

  const std::optional<std::vector<std::string>>& GetHeroTeam() const { return m_HeroTeam; }
  std::optional<std::vector<std::string>> GetHeroPerks(const HeroId& id) const;
  // Every entry's pending skills by hero id (entries without skills skipped).
  using HeroSkills = std::unordered_map<HeroId, std::vector<Raid::AssetId>>;
  HeroSkills& CollectHeroSkills(HeroSkills& out) const;

  // Each drops what equals the account; true while something remains.
  bool PruneUnchanged(const std::optional<std::vector<std::string>>& currentTeam, const HeroDataMap* heroData,
                      const std::vector<Raid::SkinInstanceData>* heroes, bool force);
  // A current team shorter than the pending one counts its missing
  // positions as changed.
  bool PruneHeroTeam(const std::optional<std::vector<std::string>>& currentTeam);
  bool PruneHeroSelection(const HeroDataMap* heroData, bool force);
  bool PruneHeroEquipments(const std::vector<Raid::SkinInstanceData>* heroes);

  void ApplyEquipmentsTo(std::vector<Raid::SkinInstanceData>& heroes) const;
  void ApplyHeroSelectionTo(HeroDataMap& heroData) const;

  std::optional<std::vector<std::string>> m_HeroTeam;
  std::optional<HeroSelection> m_HeroSelection;
  std::optional<std::vector<EquipmentData>> m_HeroEquipments;

 private:
  EquipmentData* FindEntry(const HeroId& id);
};

// Collectibles a refused request used that the account no longer owns, and
// the account's valid emotes and hero records.
class SelectionErrorResponse {
 public:
  friend bool operator==(const SelectionErrorResponse&, const SelectionErrorResponse&) = default;

  std::optional<EnumKeyedMap<Raid::CollectibleKind, std::vector<Raid::AssetId>>> notOwnedCollectibles;
  std::optional<std::vector<Raid::AssetId>> emotesSetup;
  std::optional<Raid::OrderedDictionary<std::string, HeroData>> heroData;
};

class QueueErrorResponse : public SelectionErrorResponse {
 public:
  // End of the matchmaking penalty, Unix milliseconds.
  int64_t penaltyTime = 0;
};

RAID_JSON_DECLARE(SelectionRequest::EquipmentData)
RAID_JSON_DECLARE(SelectionRequest)
RAID_JSON_DECLARE(SelectionErrorResponse)
RAID_JSON_DECLARE(QueueErrorResponse)

}  // namespace Model
