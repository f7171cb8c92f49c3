/*
 * Fills a hero's perk list by collecting pointers to the equipped and bought perks, then giving
 * each holder the perk at its index or hiding it. Holders are only added, so a later hero reuses
 * them. A perk without a definition leaves its holder hidden while the others still show.
 */
#include "fight/hud/hero_overview_all_perks_panel.h"

#include <string>

#include "content/defs/perk_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/engine.h"
#include "fight/cards/perk_views.h"
#include "fight/hud/definition_lookup.h"
#include "sim/combat/character.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

const PerkDef* PerkOf(const std::optional<Raid::Perk>& perk) {
  const std::string id = perk && perk->m_Id ? *perk->m_Id : std::string();
  // The lambda must name its reference return type: FindDefinition takes the result's address, and
  // a plain lambda would return a copy.
  return fight::FindDefinition("Perk " + id, [&]() -> const PerkDef& { return GameUtils::GameData().GetPerkById(id); });
}

}  // namespace

int HeroOverviewAllPerksPanel::CountEquippedPerks(const Raid::Character& character) {
  int count = 0;
  for (const std::optional<Raid::Perk>& perk : character.m_Perks) count += perk.has_value() ? 1 : 0;
  return count;
}

void HeroOverviewAllPerksPanel::Setup(const Raid::Character& character) {
  const std::size_t equipped = static_cast<std::size_t>(CountEquippedPerks(character));
  static const std::vector<std::optional<Raid::Perk>> kNone;
  const std::vector<std::optional<Raid::Perk>>& bought = character.m_RaidShopPerks ? *character.m_RaidShopPerks : kNone;
  engine::Object* container = m_ContainerPerkEntrySlots.Get();
  // Three equipped and two bought perks need five holders; with eight already there nothing is
  // added, and without a container the list shows only what the existing holders have room for.
  while (container != nullptr && m_PerkEntrySlots.size() < equipped + bought.size()) {
    const std::string name = "Entry" + std::to_string(m_PerkEntrySlots.size());
    m_PerkEntrySlots.emplace_back(&ui::kit::Panel(*container, name, {0.0f, 0.0f}, {420.0f, 90.0f}));
  }
  // Equipped perks first, in slot order, then those bought in the shop.
  std::vector<const std::optional<Raid::Perk>*> shown;
  for (const std::optional<Raid::Perk>& perk : character.m_Perks) {
    // The pointers lead into the character's own vectors, so they must not be kept beyond this
    // call.
    if (perk.has_value()) shown.push_back(&perk);
  }
  for (const std::optional<Raid::Perk>& perk : bought) shown.push_back(&perk);
  for (std::size_t k = 0; k < m_PerkEntrySlots.size(); ++k) {
    engine::Object* holder = m_PerkEntrySlots[k].Get();
    if (holder == nullptr) continue;
    const PerkDef* perk = k < shown.size() ? PerkOf(*shown[k]) : nullptr;
    fight::PerkEntryView* entry =
        perk != nullptr ? fight::PerkWidgetIn<fight::PerkEntryView>(*holder, fight::PerkTemplates::kPerkEntry)
                        : nullptr;
    if (entry != nullptr) entry->SetupRaidShop(*perk);
    holder->SetActive(entry != nullptr);
  }
  GetObject().SetActive(true);
}

}  // namespace fight
