/*
 * Ties hero portraits to the card that offers a power and carries pointer events back to that
 * card. BindStageHeroes chooses the heroes and leaves each binding to the caller's function; Setup
 * records the card, and Bind then fills in the hero, picture and tint. The pointer handlers rely
 * on that state: m_AlreadyPicked decides whether a click is passed on, and the 3D card is tried
 * before the item card.
 */
#include "fight/cards/char_power_selector.h"

#include <string>

#include "content/defs/hero_variant_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/audio/sound_id.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "fight/cards/card_sprites.h"
#include "fight/cards/item_card_handler.h"
#include "fight/cards/power_card_3d_handler.h"
#include "fight/cards/power_journal.h"
#include "fight/links/fight_controller_links.h"
#include "sim/combat/character.h"
#include "sim/match/simulator.h"
#include "sim/values/ordered_dictionary.h"
#include "ui/kit/controls.h"

namespace fight {

void CharPowerSelector::Setup(PowerCard3DHandler& card, Raid::CharacterPtr character, bool alreadyPicked) {
  m_PowerCard3D = &card;
  Bind(std::move(character), alreadyPicked);
}

void CharPowerSelector::Setup(ItemCardHandler& card, Raid::CharacterPtr character, bool alreadyPicked) {
  m_ItemCard = &card;
  Bind(std::move(character), alreadyPicked);
}

// A null hero leaves the picture as it was, while a hero whose variant is not found gets a warning
// in the journal and an empty picture. The tint is applied in every case.
void CharPowerSelector::Bind(Raid::CharacterPtr character, bool alreadyPicked) {
  m_Character = std::move(character);
  if (engine::Image* sprite = m_Sprite.Get(); sprite != nullptr && m_Character != nullptr) {
    const std::string variant = m_Character->m_VariantDefId.value_or(std::string());
    if (const HeroVariantDef* def = GameUtils::GameData().FindHeroVariantById(variant)) {
      fight::SetCardSprite(*sprite, def->m_Cosmetics.m_ImageRound);
    } else {
      GetEngine().GetJournal().Warning(fight::kPowersChannel, "no hero variant '" + variant + "' for a portrait");
      sprite->SetSprite(nullptr);
    }
  }
  m_AlreadyPicked = alreadyPicked;
  const engine::Color tint = alreadyPicked ? kAlreadyPicked : kPickable;
  if (engine::Image* sprite = m_Sprite.Get()) sprite->SetColor(tint);
  if (engine::Image* border = m_Border.Get()) border->SetColor(tint);
}

void CharPowerSelector::SetCardPointerOver(bool over) {
  if (PowerCard3DHandler* card = m_PowerCard3D.Get()) {
    card->m_CharPowerSelected = over;
  } else if (ItemCardHandler* item = m_ItemCard.Get()) {
    item->m_CharPowerSelected = over;
  }
}

void CharPowerSelector::OnPointerEnter(engine::PointerEvent& /*event*/) {
  if (!m_AlreadyPicked) {
    ui::kit::SetShown(m_Highlight, true);
    GameUtils::PlaySound(SoundId::ITEMS_TARGET_HERO);
  }
  // This runs for a greyed portrait too, because the flag tells the card where the pointer is and
  // not whether the hero can be picked.
  SetCardPointerOver(true);
}

void CharPowerSelector::OnPointerExit(engine::PointerEvent& /*event*/) {
  ui::kit::SetShown(m_Highlight, false);
  SetCardPointerOver(false);
}

void CharPowerSelector::OnPointerClick(engine::PointerEvent& /*event*/) {
  if (m_AlreadyPicked) {
    // Only a refusal on an item card is journaled; with a 3D card the click ends without an entry.
    if (ItemCardHandler* item = m_ItemCard.Get(); item != nullptr && m_PowerCard3D.Get() == nullptr) {
      fight::JournalPowers(GetEngine(), "hero pick card=" + std::to_string(item->m_PowerSlotId) + " hero=" +
                                            (m_Character != nullptr ? m_Character->m_Id : "") + " refused reason=full");
    }
    return;
  }
  GameUtils::PlaySound(SoundId::ITEM_SELECT_HERO);
  ui::kit::SetShown(m_Highlight, false);
  if (PowerCard3DHandler* card = m_PowerCard3D.Get()) {
    card->SendChoice(m_Character);
  } else if (ItemCardHandler* item = m_ItemCard.Get()) {
    fight::JournalPowers(GetEngine(), "hero pick card=" + std::to_string(item->m_PowerSlotId) +
                                          " hero=" + (m_Character != nullptr ? m_Character->m_Id : "") + " accepted");
    item->MakeChoice(m_Character);
  }
}

// With two portraits and a stage of an enemy, hero A, a null entry, hero B and hero C, A and B are
// bound in that order, C is left out and the result is 2. Portraits past the returned count are
// not touched, so the caller has to deal with them.
std::size_t BindStageHeroes(const FightControllerLinks* game,
                            const std::vector<engine::Ref<CharPowerSelector>>& portraits,
                            const std::function<void(CharPowerSelector&, Raid::CharacterPtr, bool greyed)>& bind) {
  const Raid::Simulator* simulator = game != nullptr ? game->MatchSimulator() : nullptr;
  std::size_t bound = 0;
  if (simulator == nullptr) return bound;
  for (const Raid::CharacterPtr& character : simulator->m_StageCharacters) {
    if (bound >= portraits.size()) break;
    if (character == nullptr || !character->m_IsPlayer) continue;
    if (CharPowerSelector* portrait = portraits[bound].Get()) {
      // Whether the hero can take an item is asked once, at binding; a later change shows only
      // after binding again.
      bind(*portrait, character, !character->CanEquipItem(*simulator));
    }
    // A portrait whose handle is empty still uses up its hero and is counted, so the heroes after
    // it keep their places.
    ++bound;
  }
  return bound;
}

}  // namespace fight
