/*
 * Shows the player's heroes as portraits and gives the chosen power to the one clicked. Setup
 * walks the stage's characters and tints each portrait by whether its hero can take another item;
 * OnSlotClicked walks the same list again to turn a slot number back into a character. Both walks
 * must skip the same characters, or a click would reach another hero than the one its portrait
 * shows.
 */
#include "fight/cards/power_target_selector.h"

#include <string>

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text_ids/text_ids.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "fight/cards/card_sprites.h"
#include "fight/cards/power_journal.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/phase_choice_links.h"
#include "shell/root/ui_notifications.h"
#include "sim/combat/character.h"
#include "sim/match/simulator.h"
#include "sim/values/ordered_dictionary.h"

namespace fight {

namespace {

void Notify(shell::UiNotifications* notifications, const std::string& text) {
  if (notifications != nullptr) notifications->ShowNotification(text);
}

}  // namespace

PowerTargetSelector::PowerTargetSelector(const PowerTargetSelectorServices& services)
    : PowerTargetSelectorServices(services) {
  RegisterCall("Setup", &PowerTargetSelector::Setup);
  // A control's call carries a float, so the name is bound to the wrapper that converts it rather
  // than to OnSlotClicked itself.
  RegisterCall("OnSlotClicked", &PowerTargetSelector::OnSlotControl);
}

void PowerTargetSelector::Setup() {
  m_HeroDefs.clear();
  const fight::FightControllerLinks* game = ui::kit::Seated(m_Controller);
  const Raid::Simulator* simulator = game != nullptr ? game->MatchSimulator() : nullptr;
  if (simulator == nullptr) return;
  std::size_t slot = 0;
  std::string shown;
  for (const Raid::CharacterPtr& character : simulator->m_StageCharacters) {
    // A skipped character does not advance the slot: with enemy, hero A, enemy, hero B on the
    // stage, A gets slot 0 and B slot 1.
    if (character == nullptr || !character->m_IsPlayer) continue;
    const HeroDef* hero = GameUtils::GameData().FindHeroById(character->m_DefId.value_or(std::string()));
    if (hero == nullptr) {
      GetEngine().GetJournal().Warning(fight::kPowersChannel,
                                       "no hero definition for " + character->m_Id + "'s portrait");
    }
    // Pushed even when null, so that an index into m_HeroDefs stays equal to the hero's slot.
    m_HeroDefs.push_back(hero);
    // There may be fewer portraits than heroes; the heroes beyond the last portrait are counted
    // but not drawn or journalled.
    engine::Image* image = slot < m_HeroImages.size() ? m_HeroImages[slot].Get() : nullptr;
    if (image != nullptr) {
      const HeroVariantDef* variant = hero != nullptr ? hero->m_DefaultVariant.Get() : nullptr;
      fight::SetCardSprite(*image, variant != nullptr ? variant->m_Cosmetics.m_ImageRound : std::string());
      image->SetColor(character->CanEquipItem(*simulator) ? kCanTake : kCannotTake);
      shown += (shown.empty() ? "" : ",") + character->m_Id + (character->CanEquipItem(*simulator) ? ":open" : ":full");
    }
    ++slot;
  }
  fight::JournalPowers(GetEngine(), "target portraits heroes=" + (shown.empty() ? std::string("none") : shown));
}

void PowerTargetSelector::OnSlotClicked(int slot) {
  fight::PhaseChoiceLinks* choice = ui::kit::Seated(m_PhaseChoice);
  if (choice == nullptr) return;
  if (!choice->ChosenPower()) {
    Notify(ui::kit::Seated(m_Notifications), TextIds::Gameplay::TidChoosePowerFirst());
    fight::JournalPowers(GetEngine(), "target portrait slot=" + std::to_string(slot) + " before a power");
    return;
  }
  const fight::FightControllerLinks* game = ui::kit::Seated(m_Controller);
  const Raid::Simulator* simulator = game != nullptr ? game->MatchSimulator() : nullptr;
  if (simulator == nullptr || slot < 0) return;
  int seen = 0;
  for (const Raid::CharacterPtr& character : simulator->m_StageCharacters) {
    if (character == nullptr || !character->m_IsPlayer) continue;
    // The count moves on after the comparison: for slot 1 the first hero compares 0 and is passed
    // over, the second compares 1 and is taken. A slot past the last hero ends the loop without
    // effect.
    if (seen++ != slot) continue;
    // Read afresh: a hero may have filled up since the portraits were set.
    const bool takes = character->CanEquipItem(*simulator);
    if (takes) {
      choice->ChoosePowerTarget(character);
    } else {
      Notify(ui::kit::Seated(m_Notifications), TextIds::Gameplay::TidCantAddPower());
    }
    // The power is read again after ChoosePowerTarget, so that call has to leave the chosen power
    // in place.
    fight::JournalPowers(GetEngine(), "target portrait slot=" + std::to_string(slot) + " hero=" + character->m_Id +
                                          (takes ? " takes power=" + choice->ChosenPower()->m_PowerDefId.value_or("")
                                                 : std::string(" refused")));
    return;
  }
}

}  // namespace fight
