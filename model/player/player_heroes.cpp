// The account's heroes: owned instances, the chosen skin of each hero, the
// skills and perks each carries, the hero team, the pending selection the
// hero screens fill, and the player's side of a match the client runs.
#include <algorithm>
#include <cstddef>

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/power_def.h"
#include "content/defs/skill_def.h"
#include "core/log/game_log.h"
#include "model/player/definition_finders.h"
#include "model/player/player_data.h"

namespace Model {
namespace {

// Every hero fights with this many skill slots.
constexpr std::size_t kHeroSkillSlots = 6;

// Goes from the variant to its parent hero and takes that hero's defaults. When either cannot be
// found the list is empty, so callers must not count on a full set of skills.
std::vector<SkillInstance> DefaultSkillsOfVariant(const std::optional<std::string>& variantId) {
  const HeroVariantDef* variant = FindHeroVariantDef(variantId);
  const HeroDef* hero = variant != nullptr ? variant->m_ParentHero.Get() : nullptr;
  return hero != nullptr ? hero->GetDefaultSkills() : std::vector<SkillInstance>();
}

// The card of a held record; none when its skill is not loaded.
std::optional<SkillInstance> CardOf(const Raid::SkillInstanceData& record, std::optional<std::string> rune) {
  // Turning the failure into an empty result lets one card that cannot be built drop out of a
  // hero's list instead of ending the whole lookup.
  try {
    return SkillInstance(record, std::move(rune));
  } catch (const Raid::KeyNotFoundError&) {
    return std::nullopt;
  }
}

}  // namespace

// The result points into m_Heroes. It must not be kept across AddOrReplaceHeroInstance or
// RemoveHeroInstance, which can move or erase elements. Null means a null id or an instance the
// account does not hold.
const Raid::SkinInstanceData* PlayerData::GetHeroInstance(const std::optional<HeroId>& id) const {
  if (!id) return nullptr;
  const auto found = std::find_if(m_Heroes.begin(), m_Heroes.end(),
                                  [&id](const Raid::SkinInstanceData& hero) { return id->MatchesSkinInstance(hero); });
  return found != m_Heroes.end() ? &*found : nullptr;
}

// Gives -1 for a hero that is not held, so test for it before using the level in arithmetic.
int32_t PlayerData::GetHeroLevel(const std::optional<HeroId>& id) const {
  const Raid::SkinInstanceData* hero = GetHeroInstance(id);
  return hero != nullptr ? hero->m_Level : -1;
}

// Ownership is read from the saved choice: an entry in m_HeroData without a selected skin does not
// count, and m_Heroes is not consulted.
bool PlayerData::HasHero(const std::string& heroDefId) const {
  const HeroData* data = m_HeroData.Find(heroDefId);
  return data != nullptr && data->m_Selected.has_value();
}

// A null id passes, an id without a held instance does not. SetHeroSkills and SetHeroPerks use
// this as their gate with a real id, so for them it comes down to holding the instance.
bool PlayerData::IsSelectableHeroId(const std::optional<HeroId>& id) const {
  return !id || GetHeroInstance(id) != nullptr;
}

std::vector<std::string> PlayerData::GetOwnedHeroDefIds() const {
  std::vector<std::string> ids;
  for (const auto& [heroDefId, data] : m_HeroData) {
    if (data.m_Selected) ids.push_back(heroDefId);
  }
  return ids;
}

// Returns copies, unlike GetHeroInstance, so the result outlives later changes to m_Heroes but
// edits to it do not reach the account.
std::vector<Raid::SkinInstanceData> PlayerData::GetHeroInstancesOfVariant(const std::string& variantId) const {
  std::vector<Raid::SkinInstanceData> heroes;
  for (const Raid::SkinInstanceData& hero : m_Heroes) {
    if (hero.m_DefId == variantId) heroes.push_back(hero);
  }
  return heroes;
}

// An instance whose variant or parent hero cannot be found counts as not being a special skin, so
// the answer depends on the content that is loaded.
bool PlayerData::OwnsNonDefaultSkin() const {
  return std::any_of(m_Heroes.begin(), m_Heroes.end(), [](const Raid::SkinInstanceData& owned) {
    const HeroVariantDef* variant = FindHeroVariantDef(owned.m_DefId);
    const HeroDef* hero = variant != nullptr ? variant->m_ParentHero.Get() : nullptr;
    return hero != nullptr && hero->m_DefaultVariant.m_Id != variant->m_Id;
  });
}

// Whatever Equals takes for the same instance is overwritten in place and keeps its position,
// which matters because the searches here return the first match.
void PlayerData::AddOrReplaceHeroInstance(const Raid::SkinInstanceData& instance) {
  const auto found = std::find_if(m_Heroes.begin(), m_Heroes.end(),
                                  [&instance](const Raid::SkinInstanceData& hero) { return hero.Equals(instance); });
  if (found != m_Heroes.end()) {
    *found = instance;
  } else {
    m_Heroes.push_back(instance);
  }
}

void PlayerData::RemoveHeroInstance(const Raid::AssetId& assetId) {
  const auto found = std::find_if(m_Heroes.begin(), m_Heroes.end(),
                                  [&assetId](const Raid::SkinInstanceData& hero) { return assetId.Matches(hero); });
  if (found != m_Heroes.end()) m_Heroes.erase(found);
}

// A pending choice wins over the saved one. With skin A saved and skin B pending this gives B,
// while GetSelectedHeroInstance, which reads the saved choice alone, still gives A until the
// selection is committed.
std::optional<HeroId> PlayerData::GetSelectedHeroId(const std::string& heroDefId) const {
  if (m_SelectionRequest.m_HeroSelection) {
    if (const HeroId* pending = m_SelectionRequest.m_HeroSelection->Find(heroDefId)) return *pending;
  }
  const HeroData* data = m_HeroData.Find(heroDefId);
  return data != nullptr ? data->m_Selected : std::nullopt;
}

const Raid::SkinInstanceData* PlayerData::GetSelectedHeroInstance(const std::string& heroDefId) const {
  const HeroData* data = m_HeroData.Find(heroDefId);
  return data != nullptr ? GetHeroInstance(data->m_Selected) : nullptr;
}

// Falls back to the hero's default variant both when no skin is chosen and when the chosen one has
// no definition, so null is left for a hero or default variant that cannot be found.
const HeroVariantDef* PlayerData::GetSelectedHeroVariant(const std::string& heroDefId) const {
  const std::optional<HeroId> selected = GetSelectedHeroId(heroDefId);
  if (selected) {
    if (const HeroVariantDef* variant = FindHeroVariantDef(selected->m_DefId)) return variant;
  }
  const HeroDef* hero = FindHeroDef(heroDefId);
  return hero != nullptr ? hero->m_DefaultVariant.Get() : nullptr;
}

// Searches by variant, not by the selected id. If the account holds two instances of that variant,
// the first in m_Heroes is returned, which need not be the selected one.
const Raid::SkinInstanceData* PlayerData::GetSelectedVariantInstance(const std::string& heroDefId) const {
  const HeroVariantDef* variant = GetSelectedHeroVariant(heroDefId);
  if (variant == nullptr) return nullptr;
  const auto found = std::find_if(m_Heroes.begin(), m_Heroes.end(), [variant](const Raid::SkinInstanceData& hero) {
    return hero.m_DefId == variant->m_Id;
  });
  return found != m_Heroes.end() ? &*found : nullptr;
}

// Compares the instance's own m_Id, not its m_DefId, with the default variant's id, so a
// default-skin instance under another id is not found.
std::optional<HeroId> PlayerData::GetDefaultVariantHeroId(const std::string& heroDefId) const {
  const HeroDef* hero = FindHeroDef(heroDefId);
  if (hero == nullptr) return std::nullopt;
  const std::string& baseId = hero->m_DefaultVariant.m_Id;
  const auto found = std::find_if(m_Heroes.begin(), m_Heroes.end(),
                                  [&baseId](const Raid::SkinInstanceData& owned) { return owned.m_Id == baseId; });
  if (found == m_Heroes.end()) return std::nullopt;
  return HeroId::FromSkinInstance(*found);
}

std::optional<std::vector<std::string>> PlayerData::GetHeroTeam() const {
  const std::optional<std::vector<std::string>>& pending = m_SelectionRequest.GetHeroTeam();
  // The test is for presence, not content: a pending team that is an empty list still hides the
  // saved one.
  return pending ? pending : m_HeroTeam;
}

// Cannot be const, because GetChosenSkills may reset the pending request. The id handed on is set
// at that point, so the error branch there is not reached and value_or just unwraps the result.
std::vector<SkillInstance> PlayerData::GetHeroSkills(const HeroDef& hero) {
  const std::optional<HeroId> selected = GetSelectedHeroId(hero.m_Id);
  if (!selected) return hero.GetDefaultSkills();
  return GetChosenSkills(selected).value_or(std::vector<SkillInstance>());
}

// Looks for equipment in the pending request first, then on the held instance, and ends with the
// default skills of the id's variant. Each equipped id is then turned into a card with its rune.
std::optional<std::vector<SkillInstance>> PlayerData::GetChosenSkills(const std::optional<HeroId>& id) {
  if (!id) {
    GameUtils::GameLog::LogError(
        "Trying to get the chosen skills for a null heroId. Use the function with HeroDef as an argument instead",
        true);
    return std::nullopt;
  }
  std::optional<std::vector<Raid::AssetId>> equipment;
  // This call prunes the request and resets it when nothing differs from the saved state, so
  // asking for skills can change m_SelectionRequest.
  if (HasPendingSelectionChanges()) {
    SelectionRequest::HeroSkills pending;
    m_SelectionRequest.CollectHeroSkills(pending);
    if (const auto found = pending.find(*id); found != pending.end()) equipment = found->second;
  }
  if (!equipment) {
    const Raid::SkinInstanceData* hero = GetHeroInstance(id);
    // An instance the account does not hold fights with its hero's defaults.
    if (hero == nullptr || !hero->m_Equipment) return DefaultSkillsOfVariant(id->m_DefId);
    equipment = hero->m_Equipment;
  }
  std::vector<SkillInstance> skills;
  for (const Raid::AssetId& asset : *equipment) {
    if (!asset.m_DefId) continue;
    const SkillData* held = m_SkillData.Find(*asset.m_DefId);
    // One id without skill data discards the cards gathered so far and returns the defaults,
    // whereas skill data without the matching instance merely drops that card. With six equipped
    // skills and a fault in the third, the first case gives the default set and the second gives
    // five cards.
    if (held == nullptr) return DefaultSkillsOfVariant(id->m_DefId);
    if (const SkillData::Instance record = held->GetInstance(asset)) {
      if (std::optional<SkillInstance> card = CardOf(*record, GetSkillRune(id, *asset.m_DefId)))
        skills.push_back(*card);
    }
  }
  return skills;
}

// The const counterpart of GetChosenSkills: it reads the request without pruning it and has no
// fallback to default skills. A hero that is not held, or has no equipment, gives an empty list.
std::vector<SkillInstance> PlayerData::GetEquippedSkillInstances(const std::optional<HeroId>& id) const {
  std::vector<SkillInstance> skills;
  const Raid::SkinInstanceData* hero = GetHeroInstance(id);
  if (hero == nullptr) return skills;
  const std::optional<std::vector<Raid::AssetId>>* equipment = &hero->m_Equipment;
  int32_t index = -1;
  // id can be dereferenced here because GetHeroInstance returns null for a null id and that case
  // has already left. A pending entry with null m_Equipments keeps the saved equipment in use.
  if (m_SelectionRequest.TryGetEquipmentIndex(*id, index) &&
      (*m_SelectionRequest.m_HeroEquipments)[static_cast<std::size_t>(index)].m_Equipments) {
    equipment = &(*m_SelectionRequest.m_HeroEquipments)[static_cast<std::size_t>(index)].m_Equipments;
  }
  if (!*equipment) return skills;
  const std::optional<HeroId> owner = HeroId::FromSkinInstance(*hero);
  for (const Raid::AssetId& asset : **equipment) {
    const SkillData* held = asset.m_DefId ? m_SkillData.Find(*asset.m_DefId) : nullptr;
    const SkillData::Instance record = held != nullptr ? held->GetInstance(asset) : nullptr;
    if (!record) continue;
    if (std::optional<SkillInstance> card = CardOf(*record, GetSkillRune(owner, *asset.m_DefId)))
      skills.push_back(*card);
  }
  return skills;
}

// With no team, or an empty one, nothing is missing and the answer is true. Otherwise each hero
// needs at least six cards, so a card that could not be built, leaving five, makes the setup
// incomplete.
bool PlayerData::IsTeamSkillSetupComplete() {
  const std::optional<std::vector<std::string>> team = GetHeroTeam();
  if (!team) return true;
  for (const std::string& heroDefId : *team) {
    const HeroDef* hero = FindHeroDef(heroDefId);
    // A slot the content cannot fill is an empty one.
    if (hero == nullptr || GetHeroSkills(*hero).size() < kHeroSkillSlots) return false;
  }
  return true;
}

// Looks through the pending equipment of all heroes, not at what is saved on the held instances,
// so a skill equipped before the request was started is not reported.
bool PlayerData::IsSkillEquippedInSelection(const std::string& skillDefId) const {
  if (!m_SelectionRequest.m_HeroEquipments) return false;
  return std::any_of(m_SelectionRequest.m_HeroEquipments->begin(), m_SelectionRequest.m_HeroEquipments->end(),
                     [&skillDefId](const SelectionRequest::EquipmentData& entry) {
                       return entry.m_Equipments && std::any_of(entry.m_Equipments->begin(), entry.m_Equipments->end(),
                                                                [&skillDefId](const Raid::AssetId& asset) {
                                                                  return asset.m_DefId == skillDefId;
                                                                });
                     });
}

std::optional<std::vector<std::string>> PlayerData::GetEquippedPerks(const std::optional<HeroId>& id) const {
  if (!id) return std::nullopt;
  std::optional<std::vector<std::string>> pending = m_SelectionRequest.GetHeroPerks(*id);
  // An empty pending list is treated like no pending list, and the saved perks are returned.
  if (pending && !pending->empty()) return pending;
  const Raid::SkinInstanceData* hero = GetHeroInstance(id);
  if (hero == nullptr || !hero->m_Perks) return std::nullopt;
  return hero->m_Perks->m_Equipment;
}

// Sums the stat changes of the equipped perks, pending ones first as in GetEquippedPerks. Perk ids
// without a definition add nothing.
Raid::CharacterStats PlayerData::GetPerkStats(const std::optional<HeroId>& id) const {
  Raid::CharacterStats stats;
  const std::optional<std::vector<std::string>> perks = GetEquippedPerks(id);
  if (!perks) return stats;
  for (const std::string& perkId : *perks) {
    if (const PerkDef* perk = FindPerkDef(perkId)) AddPerkStats(*perk, stats);
  }
  return stats;
}

void PlayerData::AddPerkStats(const PerkDef& perk, Raid::CharacterStats& stats) const {
  if (perk.m_Type != Raid::PerkType::ITEM || !perk.m_Power) return;
  for (const PowerEffectData& effect : perk.m_Power->m_Effects) {
    if (effect.m_InstantEffect != Raid::InstantEffectType::STAT_CHANGES) continue;
    const std::vector<Raid::CharacterStats>& table = effect.m_StatChangesPerLevel;
    // Must come before the clamp: an empty table would make last -1, and std::clamp is undefined
    // when its upper bound is below its lower one.
    if (table.empty()) continue;
    // Entry 0 belongs to account level 1. With three entries, level 2 takes entry 1, level 5 wants
    // entry 4 and gets entry 2 with a log message, and level 0 wants -1 and gets entry 0. The
    // 64-bit type keeps the subtraction from overflowing at the lowest level value.
    const int64_t wanted = static_cast<int64_t>(m_Level) - 1;
    const int64_t last = static_cast<int64_t>(table.size()) - 1;
    const int64_t entry = std::clamp<int64_t>(wanted, 0, last);
    if (entry != wanted) {
      GameUtils::GameLog::LogError("Perk " + perk.m_Id + " has no stat changes for account level " +
                                       std::to_string(m_Level) + "; the nearest level's are used",
                                   true);
    }
    stats.Add(table[static_cast<std::size_t>(entry)]);
  }
}

std::optional<std::string> PlayerData::GetSkillRune(const std::optional<HeroId>& id, const std::string& skillId) const {
  if (!id || skillId.empty()) return std::nullopt;
  const std::optional<std::vector<std::string>> pending = m_SelectionRequest.GetHeroPerks(*id);
  // A pending perk list that is not empty decides alone: when it yields no rune for the skill, the
  // saved perks are not tried.
  if (pending && !pending->empty()) return RuneOfPerks(*pending, skillId);
  const Raid::SkinInstanceData* hero = GetHeroInstance(id);
  if (hero == nullptr || !hero->m_Perks) return std::nullopt;
  return RuneOfPerks(hero->m_Perks->m_Equipment, skillId);
}

// Finds the hero through the skill's parent and reads the saved skin and its saved perks. Pending
// changes do not show here, unlike in GetSkillRune.
std::optional<std::string> PlayerData::GetSelectedHeroSkillRune(const std::string& skillId) const {
  const SkillDef* skill = FindSkillDef(skillId);
  if (skill == nullptr) return std::nullopt;
  const Raid::SkinInstanceData* hero = GetSelectedHeroInstance(skill->m_ParentHero.m_Id);
  if (hero == nullptr || !hero->m_Perks) return std::nullopt;
  return RuneOfPerks(hero->m_Perks->m_Equipment, skillId);
}

// Works on the saved team and saved skins, not on the pending request. The result follows the
// order of m_HeroData, not that of the team.
std::vector<std::pair<std::string, HeroVariantDef::HeroPerkUnlockInfo>> PlayerData::GetTeamPerkUnlocks() const {
  std::vector<std::pair<std::string, HeroVariantDef::HeroPerkUnlockInfo>> unlocks;
  if (!m_HeroTeam) return unlocks;
  for (const auto& [heroDefId, data] : m_HeroData) {
    if (!data.m_Selected || std::find(m_HeroTeam->begin(), m_HeroTeam->end(), heroDefId) == m_HeroTeam->end()) {
      continue;
    }
    // The selected skin's own variant, whatever the hero's default is.
    const HeroVariantDef* variant = FindHeroVariantDef(data.m_Selected->m_DefId);
    if (variant == nullptr) continue;
    for (const HeroVariantDef::HeroPerkUnlockInfo& info :
         variant->GetPerkUnlockInfos(GetHeroInstance(data.m_Selected))) {
      // Paired with the variant's id, not the hero's, so callers must look the key up among
      // variants.
      unlocks.emplace_back(variant->m_Id, info);
    }
  }
  return unlocks;
}

// Writes to the pending request and leaves the saved choice alone until CommitSelection. For a
// hero that is not owned the call does nothing and reports nothing.
void PlayerData::SetHeroSkin(const std::string& heroDefId, const HeroId& id) {
  if (HasHero(heroDefId)) m_SelectionRequest.SetHeroSelection(heroDefId, id);
}

void PlayerData::SetHeroSkills(const HeroId& id, const std::vector<Raid::AssetId>& skills) {
  if (IsSelectableHeroId(id)) m_SelectionRequest.SetHeroSkills(id, skills);
}

void PlayerData::SetHeroPerks(const HeroId& id, const std::vector<std::string>& perks) {
  if (IsSelectableHeroId(id)) m_SelectionRequest.SetHeroPerks(id, perks);
}

// More than a query: it lets the request drop what matches the saved state and, when no change is
// left, resets the whole request. References into m_SelectionRequest must not be held across it.
bool PlayerData::HasPendingSelectionChanges() {
  const bool changed = m_SelectionRequest.PruneUnchanged(m_HeroTeam, &m_HeroData, &m_Heroes, false);
  if (!changed) ResetSelectionRequest();
  return changed;
}

// The reset has to come last, since the steps before it read the request. A null pending team
// means no change, so the saved team is kept.
void PlayerData::CommitSelection() {
  if (m_SelectionRequest.m_HeroTeam) m_HeroTeam = m_SelectionRequest.m_HeroTeam;
  m_SelectionRequest.ApplyEquipmentsTo(m_Heroes);
  m_SelectionRequest.ApplyHeroSelectionTo(m_HeroData);
  ResetSelectionRequest();
}

void PlayerData::RemoveHeroFromSelection(const HeroId& id) {
  if (std::vector<SelectionRequest::EquipmentData>* entries =
          m_SelectionRequest.m_HeroEquipments ? &*m_SelectionRequest.m_HeroEquipments : nullptr) {
    const auto found = std::find_if(entries->begin(), entries->end(), [&id](const SelectionRequest::EquipmentData& e) {
      // AreEqual takes pointers, so an entry without a hero id is passed as null instead of
      // dereferencing an empty optional.
      return HeroId::AreEqual(e.m_HeroId ? &*e.m_HeroId : nullptr, &id);
    });
    if (found != entries->end()) entries->erase(found);
  }
  if (m_SelectionRequest.m_HeroSelection) {
    for (const auto& [heroDefId, chosen] : *m_SelectionRequest.m_HeroSelection) {
      if (chosen == id) {
        // The key is copied because heroDefId refers into the element that Remove is about to
        // destroy. The loop must then stop, as its iterator may no longer be valid.
        const std::string key = heroDefId;
        m_SelectionRequest.m_HeroSelection->Remove(key);
        break;
      }
    }
  }
}

// Brings the account in line with a rejected selection. The parts are independent and a missing
// one leaves its state as it was; the pending request is not changed here.
void PlayerData::ApplySelectionError(const SelectionErrorResponse& error) {
  if (error.notOwnedCollectibles) {
    if (const std::vector<Raid::AssetId>* skills = error.notOwnedCollectibles->Find(Raid::CollectibleKind::SKILLS)) {
      for (const Raid::AssetId& asset : *skills) {
        SkillData* held = asset.m_DefId ? m_SkillData.Find(*asset.m_DefId) : nullptr;
        // Takes away the one collectible named by the asset, not the skill's whole record. Assets
        // without a collectible id, or for skills with no data, are passed over.
        if (held != nullptr && asset.m_CollectibleId) held->RemoveCollectible(*asset.m_CollectibleId);
      }
    }
    if (const std::vector<Raid::AssetId>* heroes = error.notOwnedCollectibles->Find(Raid::CollectibleKind::HEROES)) {
      for (const Raid::AssetId& asset : *heroes) RemoveHeroInstance(asset);
    }
    if (const std::vector<Raid::AssetId>* emotes = error.notOwnedCollectibles->Find(Raid::CollectibleKind::EMOTES)) {
      for (const Raid::AssetId& asset : *emotes) m_Emotes.RemoveEmote(asset);
    }
  }
  // Replaces the whole map instead of merging, so heroes absent from the response lose their
  // entry.
  if (error.heroData) m_HeroData = *error.heroData;
  if (error.emotesSetup) m_Emotes.m_Setup = error.emotesSetup;
}

// A team passed in wins, even an empty one; otherwise GetHeroTeam supplies it, pending team
// included. Skin and skills come from the saved state, so uncommitted changes to them do not enter
// the match.
std::vector<Raid::HeroLineUp::HeroConfig> PlayerData::BuildHeroConfigs(
    const std::optional<std::vector<std::string>>& team) const {
  const std::optional<std::vector<std::string>> chosen = team ? team : GetHeroTeam();
  std::vector<Raid::HeroLineUp::HeroConfig> configs;
  if (!chosen) return configs;
  for (const std::string& heroDefId : *chosen) {
    Raid::HeroLineUp::HeroConfig config;
    config.m_HeroId = heroDefId;
    std::vector<std::optional<Raid::SkillInstanceData>> skills;
    if (const Raid::SkinInstanceData* skin = GetSelectedHeroInstance(heroDefId)) {
      config.m_Skin = *skin;
      if (skin->m_Equipment) {
        for (const Raid::AssetId& asset : *skin->m_Equipment) {
          const SkillData* held = asset.m_DefId ? m_SkillData.Find(*asset.m_DefId) : nullptr;
          const SkillData::Instance record = held != nullptr ? held->GetInstance(asset) : nullptr;
          // A skill that is not held becomes an empty entry, not a skipped one, so positions still
          // line up with the equipment list.
          skills.push_back(record ? std::optional<Raid::SkillInstanceData>(*record) : std::nullopt);
        }
      }
    }
    // Reached for a hero without a held skin as well: it still gets a config, with its id and an
    // empty skill list, so the result has one entry per team member.
    config.m_Skills = std::move(skills);
    configs.push_back(std::move(config));
  }
  return configs;
}

Raid::PlayerInfo PlayerData::GetPlayerInfo(bool bot, int32_t level, int32_t victoryElo, int32_t defeatElo,
                                           float mmTime) const {
  static constexpr std::string_view kBot = "[BOT]";
  Raid::PlayerInfo info;
  // A bot's id is replaced by the marker, while its name keeps the display name behind it: "Rex"
  // becomes "[BOT]Rex".
  info.m_Id = bot ? std::string(kBot) : m_Id;
  info.m_Username = (bot ? std::string(kBot) : std::string()) + GetDisplayName(false);
  info.m_AvatarId = m_AvatarId;
  // Any level below 1 asks for the account's own: 0 gives m_Level, 7 gives 7.
  info.m_Level = level >= 1 ? level : m_Level;
  info.m_ELO = m_ELO;
  info.m_MaxELO = m_MaxELO;
  info.m_League = m_LeaguePVE;
  info.m_Division = m_DivisionPVE;
  info.m_VictoryELO = victoryElo;
  info.m_DefeatELO = defeatElo;
  info.m_MMTime = mmTime;
  return info;
}

}  // namespace Model
