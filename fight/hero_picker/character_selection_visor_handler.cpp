/*
 * Fills one hero's panel of the line-up from a skin record and passes its button presses on to the
 * picker. `Setup` resolves the variant, its rarity and its parent hero, writes the labels and
 * skill icons, and leaves the perk slots to `SetupPerkSlots`. The deck loop decides
 * `m_InvalidDeck`, and the warning container is shown from that flag at the end. The button
 * methods look the picker up at the moment of the press and do nothing while none is seated.
 */
#include "fight/hero_picker/character_selection_visor_handler.h"

#include <algorithm>
#include <string>

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_instance.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/level_text.h"
#include "core/text/translation.h"
#include "core/utils/combat_view.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_rect.h"
#include "fight/cards/perk_slot_handler.h"
#include "fight/matchmaking/hero_picker_tutorial.h"
#include "fight/matchmaking/match_launch.h"
#include "model/player/definition_finders.h"
#include "model/player/player_data.h"
#include "model/tournament/tournament_player.h"
#include "net/session/backend_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "sim/records/owned_items.h"
#include "sim/records/shared_constants.h"
#include "ui/kit/controls.h"

namespace fight {

namespace {

// "RRGGBB" of a colour.
std::string SixHexDigits(engine::Color color) { return engine::ColorHex(color).substr(1, 6); }

}  // namespace

CharacterSelectionVisorHandler::CharacterSelectionVisorHandler(const CharacterSelectionVisorServices& services)
    : CharacterSelectionVisorServices(services) {
  // The last two names lead to the private adapters, because a call's number arrives as a float:
  // 2.0 becomes index 2 before the public method of that name runs.
  RegisterCall("OnConfirmButtonClicked", &CharacterSelectionVisorHandler::OnConfirmButtonClicked);
  RegisterCall("ButtonSwapClicked", &CharacterSelectionVisorHandler::SwapPressed);
  RegisterCall("OnButtonCollectionClicked", &CharacterSelectionVisorHandler::CollectionPressed);
}

void CharacterSelectionVisorHandler::Setup(const Raid::SkinInstanceData& skin, bool eventMode) {
  // Without a definition id nothing is touched: the labels, the icons and `m_InvalidDeck` keep
  // what an earlier set-up gave them.
  if (!skin.m_DefId) return;
  const HeroVariantDef& variant = GameUtils::GameData().GetHeroVariantById(*skin.m_DefId);
  const RarityDef* rarity = variant.GetRarityDef();
  // A variant without a rarity is written in white. The markup below adds its own "#", so only the
  // six digits are wanted here.
  const std::string colour =
      SixHexDigits(rarity != nullptr ? rarity->m_UICosmeticsData.m_TextsColor : engine::Color::White());
  const HeroDef* hero = variant.m_ParentHero.Get();
  ui::kit::SetText(m_TextHeroName, hero != nullptr ? GameUtils::GetTranslationOrTerm(hero->m_NameTID) : std::string());
  ui::kit::SetText(m_TextVariantName,
                   "<color=#" + colour + ">" + GameUtils::GetTranslationOrTerm(variant.m_NameTID) + "</color>");
  ui::kit::SetText(m_TextLevel, GameUtils::LevelText(skin.m_Level));
  // The second argument is the rune flag that the deck icons below take from their card; the
  // ultimate passes false.
  if (CharacterSelectionSkillHandler* ultimate = m_Ultimate.Get()) ultimate->Setup(variant.m_Ultimate.Get(), false);

  // Stays empty when the hero, the player or the event's player is missing. Every place then turns
  // blank and the deck counts as invalid.
  std::vector<SkillInstance> deck;
  if (hero != nullptr) {
    if (eventMode) {
      // The event keeps its own decks.
      const net::BackendManager* backend = ui::kit::Seated(m_Backend);
      if (Model::TournamentPlayer* tournament = backend != nullptr ? backend->m_TournamentPlayer.get() : nullptr)
        deck = tournament->GetHeroSkills(hero->m_Id, GameUtils::GetCurrentTournament());
    } else if (Model::PlayerData* player = GameUtils::GetPlayerData()) {
      deck = player->GetHeroSkills(*hero);
    }
  }
  // Reset first, since the loop only ever raises the flag. The loop runs over the places, not the
  // cards: five places and four cards leave the fifth blank and the deck invalid, while cards
  // beyond the last place are ignored. An unbound place still counts.
  m_InvalidDeck = false;
  for (std::size_t i = 0; i < m_Skills.size(); ++i) {
    CharacterSelectionSkillHandler* place = m_Skills[i].Get();
    const SkillInstance* card = i < deck.size() ? &deck[i] : nullptr;
    // A card whose definition is null counts as an empty place, and a rune id that is set but
    // empty counts as no rune.
    if (card != nullptr && card->m_SkillDef != nullptr) {
      if (place != nullptr) place->Setup(card->m_SkillDef, card->m_RuneId.has_value() && !card->m_RuneId->empty());
    } else {
      m_InvalidDeck = true;
      if (place != nullptr) place->SetupBlank();
    }
  }
  SetupPerkSlots(skin, variant);
  ui::kit::SetShown(m_ContainerInvalidDeck, m_InvalidDeck);
}

void CharacterSelectionVisorHandler::SetupPerkSlots(const Raid::SkinInstanceData& skin, const HeroVariantDef& variant) {
  using Constants = Raid::SharedConstants::Game;
  // The table has rows for the hero levels only: a level past them reads
  // the last row.
  const int row = std::clamp(skin.m_Level, 1, Constants::kHeroLevels) - 1;
  // Level 1 reads row 0. The lower bound of the clamp sends level 0 or a negative one there too,
  // so the cast to an unsigned index cannot wrap.
  const auto& rarities = Constants::PerkSlotRaritiesByLevel[static_cast<std::size_t>(row)];
  std::string shown;
  for (std::size_t i = 0; i < m_PerkSlots.size(); ++i) {
    PerkSlotHandler* slot = m_PerkSlots[i].Get();
    // An unbound slot is left out of the journal line as well, so an entry's position there equals
    // the slot's index only while all slots are bound.
    if (slot == nullptr) continue;
    if (!shown.empty()) shown += ",";
    const int unlock = GameUtils::GetPerkSlotUnlockLevel(static_cast<int>(i));
    // A slot that never opens (no unlock level) stays locked.
    if (!skin.m_Perks || unlock < 1 || skin.m_Level < unlock || i >= rarities.size()) {
      // The unlock level is passed whatever the reason for the lock: a level 5 skin without perk
      // data is journalled as "locked:3" for a slot that opens at 3.
      slot->SetupLocked(unlock);
      shown += "locked:" + std::to_string(unlock);
      continue;
    }
    // Indexed by slot. A list that is too short, an empty id and an id without a definition all
    // give an open slot with no perk, journalled as "empty".
    const std::vector<std::string>& equipped = skin.m_Perks->m_Equipment;
    const PerkDef* perk = i < equipped.size() && !equipped[i].empty() ? Model::FindPerkDef(equipped[i]) : nullptr;
    slot->Setup(perk, perk != nullptr ? variant.GetPerkUnlockInfo(perk, &skin) : std::nullopt, rarities[i]);
    shown += perk != nullptr ? perk->m_Id : std::string("empty");
  }
  GetEngine().GetJournal().Info(
      kChannel, "visor",
      {{"skin", skin.m_DefId.value_or(std::string())}, {"level", std::to_string(skin.m_Level)}, {"perks", shown}});
}

void CharacterSelectionVisorHandler::SetActiveVisorButtons(bool show) { ui::kit::SetShown(m_VisorButtons, show); }

void CharacterSelectionVisorHandler::ButtonSwapClicked(int buttonIndex) {
  // A press that arrives while input is held back or the tutorial runs is dropped, not kept for
  // later.
  if (!GameUtils::CanProcessInput()) return;
  const fight::HeroPickerTutorial* tutorial = ui::kit::Seated(m_Tutorial);
  if (tutorial != nullptr && tutorial->TutorialInProgress()) return;
  fight::HeroPicker* picker = ui::kit::Seated(m_Picker);
  if (picker == nullptr) return;
  switch (buttonIndex) {
    case 0:
      picker->SwapHeroTeamPositions(0, 1);
      break;
    case 1:
      picker->SwapHeroTeamPositions(1, 0);
      break;
    case 2:
      picker->SwapHeroTeamPositions(1, 2);
      break;
    default:
      picker->SwapHeroTeamPositions(2, 1);
      break;
  }
}

void CharacterSelectionVisorHandler::OnButtonCollectionClicked(int position) {
  if (fight::HeroPicker* picker = ui::kit::Seated(m_Picker)) picker->ButtonCollectionClicked(position);
}

// Confirming passes nothing about this hero; it only asks the picker to close the selection.
void CharacterSelectionVisorHandler::OnConfirmButtonClicked() {
  if (fight::HeroPicker* picker = ui::kit::Seated(m_Picker)) picker->CloseCharacterSelection();
}

}  // namespace fight
