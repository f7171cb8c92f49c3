/*
 * Turns a click on a filter button into one FilterByRarity call on the perks panel. The panel is
 * looked up anew at each click, through the shell and its hero details, so no pointer to it is
 * kept.
 */
#include "menus/perks/perk_filter_handler.h"

#include "menus/links/hero_details_links.h"
#include "menus/links/hero_shell_links.h"
#include "menus/perks/panel_perks_handler.h"

namespace menus {

namespace {

struct FilterArguments {
  Raid::RarityType rarity;
  bool unlockable;
  bool all;
};

// Only one criterion is set at a time: RARE gives {RARE, false, false}, while UNLOCKABLE and ALL
// pass COUNT as no rarity.
FilterArguments ArgumentsOf(PerkFilterHandler::PerkFilter filter) {
  using F = PerkFilterHandler::PerkFilter;
  switch (filter) {
    case F::UNCOMMON:
      return {Raid::RarityType::UNCOMMON, false, false};
    case F::RARE:
      return {Raid::RarityType::RARE, false, false};
    case F::EPIC:
      return {Raid::RarityType::EPIC, false, false};
    case F::LEGENDARY:
      return {Raid::RarityType::LEGENDARY, false, false};
    case F::UNLOCKABLE:
      return {Raid::RarityType::COUNT, true, false};
    case F::ALL:
      // Leaves the switch for the last return, which also covers a value outside the enum.
      break;
  }
  return {Raid::RarityType::COUNT, false, true};
}

}  // namespace

void PerkFilterHandler::OnPointerClick(engine::PointerEvent& /*event*/) {
  const HeroShellLinks* shell = ui::kit::Seated(m_Heroes);
  const HeroDetailsLinks* details = shell != nullptr ? shell->HeroDetails() : nullptr;
  PanelPerksHandler* panel = details != nullptr ? details->PanelPerks() : nullptr;
  // If any link of the chain is absent, the click does nothing.
  if (panel == nullptr) return;
  const FilterArguments arguments = ArgumentsOf(m_Filter);
  panel->FilterByRarity(arguments.rarity, arguments.unlockable, arguments.all);
}

}  // namespace menus
