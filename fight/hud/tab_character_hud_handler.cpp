/*
 * Fills one character's block in the fight HUD from two sources: set-up reads the simulation's
 * character, while later updates read the numbers held by the character's view. SetupVariant and
 * SetupEnemy both end in SetupCharacter, which keeps the character in m_Character for GetDefId to
 * answer from. ShowHUD and UpdateHUD then refresh health and shield alone; status icons and items
 * come in through UpdateStatus and AddItem. Each bound handle is tested before use, so a part that
 * is not there is skipped.
 */
#include "fight/hud/tab_character_hud_handler.h"

#include <algorithm>

#include "content/defs/element_def.h"
#include "content/defs/enemy_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/lookup/game_data_lookup.h"
#include "fight/cards/card_sprites.h"
#include "fight/hud/status_effect_handler.h"
#include "fight/hud/tab_item_handler.h"
#include "fight/links/fight_controller_links.h"
#include "fight/scene/character_handler.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"

namespace fight {

namespace {

// NONE stands for any gap on the way to the board (no fight, no simulator, no board);
// TabItemHandler::SetFrame answers it with the base frame.
Raid::ModificationType BoardModification() {
  const fight::FightControllerLinks* game = fight::CurrentFightController();
  const Raid::Simulator* simulator = game != nullptr ? game->MatchSimulator() : nullptr;
  return simulator != nullptr && simulator->m_SimBoard != nullptr ? simulator->m_SimBoard->m_PowerModificationType
                                                                  : Raid::ModificationType::NONE;
}

// The maximum follows through a rich text size tag, so 350 and 1200 read as 350/1200 with the
// second part at 70% size.
std::string HealthText(int current, int maximum) {
  return std::to_string(current) + "<size=70%>/" + std::to_string(maximum) + "</size>";
}

}  // namespace

void TabCharacterHUDHandler::SetupPortrait(const std::string& address) {
  if (engine::Image* portrait = m_HeroImage.Get()) fight::SetCardSprite(*portrait, address);
}

void TabCharacterHUDHandler::SetupVariant(const HeroVariantDef& variant, const CharacterHandler& view, bool /*pve*/,
                                          bool withItems) {
  SetupPortrait(variant.m_Cosmetics.m_ImageRound);
  const Raid::Character* character = view.GetRaidCharacter();
  // A character below 0 hit points reads 0, and a view without a character gives 0 health and 0
  // shield.
  const int health = character != nullptr ? std::max(0, character->m_CurHP) : 0;
  SetupCharacter(variant.m_Element, std::to_string(health), character != nullptr ? character->m_CurShield : 0,
                 character, withItems);
}

void TabCharacterHUDHandler::SetupEnemy(const EnemyDef& enemy, const CharacterHandler& view) {
  SetupPortrait(enemy.m_Stats_Sprite);
  if (engine::Object* pvp = m_ContainerItemPVP.Get()) pvp->SetActive(false);
  if (engine::Object* pve = m_ContainerItemsPVE.Get()) pve->SetActive(false);
  const Raid::Character* character = view.GetRaidCharacter();
  const int health = character != nullptr ? std::max(0, character->m_CurHP) : 0;
  SetupCharacter(enemy.m_Element, std::to_string(health), character != nullptr ? character->m_CurShield : 0, character,
                 false);
}

void TabCharacterHUDHandler::SetupCharacter(Raid::Element element, const std::string& healthText, int shield,
                                            const Raid::Character* character, bool withItems) {
  // Shared ownership is taken from a raw pointer, so the character must already be owned by a
  // shared_ptr. Without a character the old one is let go, and GetDefId no longer reports it.
  m_Character = character != nullptr ? character->shared_from_this() : nullptr;
  if (engine::Image* icon = m_ElementIcon.Get()) {
    const ElementDef* definition = GameUtils::GameData().GetElementDef(element);
    fight::SetCardSprite(*icon, definition != nullptr ? definition->m_ImageRef : std::string());
  }
  const int maximum = character != nullptr ? character->m_Health : 0;
  if (engine::Label* health = m_HealthValue.Get())
    health->SetText(healthText + "<size=70%>/" + std::to_string(maximum) + "</size>");
  SetupHealthBar(static_cast<float>(character != nullptr ? character->m_CurHP : 0), static_cast<float>(maximum));
  if (engine::Label* value = m_ShieldValue.Get()) value->SetText(std::to_string(shield));
  // The bar measures the shield against a fixed 100, not against maximum health: a shield of 45
  // sets 0.45.
  if (engine::Slider* bar = m_ShieldBar.Get()) bar->SetValueWithoutNotify(static_cast<float>(shield) / 100.0f);
  if (!withItems) return;
  // Blanking has to come before the items: AddItem looks for the first empty PvE slot, so one
  // still filled from an earlier character would be passed over.
  const Raid::ModificationType board = BoardModification();
  if (TabItemHandler* pvp = m_ItemPVP.Get()) pvp->SetBlank(board);
  for (const engine::Ref<TabItemHandler>& slot : m_ItemsPVE) {
    if (TabItemHandler* item = slot.Get()) item->SetBlank(board);
  }
  for (const engine::Ref<StatusEffectHandler>& icon : m_StatusEffects) {
    if (StatusEffectHandler* status = icon.Get()) status->SetBlank();
  }
}

void TabCharacterHUDHandler::UpdateHUD(const CharacterHandler& view) {
  UpdateHealth(view);
  UpdateShield(view);
}

void TabCharacterHUDHandler::ShowHUD(const CharacterHandler* view, bool show) {
  GetObject().SetActive(show);
  // Hiding leaves the last numbers in place; showing again refreshes them when a view is given.
  if (show && view != nullptr) UpdateHUD(*view);
}

void TabCharacterHUDHandler::UpdateHealth(const CharacterHandler& view) {
  // The view's number is held between 0 and its maximum: with a maximum of 900, -12 reads 0 and
  // 950 reads 900.
  const int current = std::min(std::max(0, view.m_CurrentHp), view.m_MaxHealth);
  if (engine::Label* health = m_HealthValue.Get()) health->SetText(HealthText(current, view.m_MaxHealth));
  SetupHealthBar(static_cast<float>(current), static_cast<float>(view.m_MaxHealth));
}

void TabCharacterHUDHandler::UpdateShield(const CharacterHandler& view) {
  if (engine::Object* block = m_ContainerShield.Get()) block->SetActive(view.m_CurrentShield > 0);
  if (engine::Label* value = m_ShieldValue.Get()) value->SetText(std::to_string(view.m_CurrentShield));
  if (engine::Slider* bar = m_ShieldBar.Get())
    bar->SetValueWithoutNotify(static_cast<float>(view.m_CurrentShield) / 100.0f);
}

void TabCharacterHUDHandler::SetupHealthBar(float current, float maximum) {
  engine::Slider* bar = m_HealthBar.Get();
  if (bar == nullptr) return;
  // No maximum health shows an empty red bar rather than a division by 0.
  const float ratio = maximum > 0.0f ? current / maximum : 0.0f;
  bar->SetValueWithoutNotify(ratio);
  if (engine::Image* fill = m_HealthBarImage.Get()) {
    // Both limits belong to the lower colour, and red must be tested first because a ratio under
    // 0.1 also passes the 0.5 test: 50 of 500 is red, 250 of 500 yellow, 251 green.
    fill->SetSprite(ratio <= 0.1f   ? m_HealthBarRedSprite
                    : ratio <= 0.5f ? m_HealthBarYellowSprite
                                    : m_HealthBarGreenSprite);
  }
}

void TabCharacterHUDHandler::UpdateStatus(const std::vector<StatusEffectHandler*>& icons) {
  for (std::size_t i = 0; i < m_StatusEffects.size() && i < kStatusIcons; ++i) {
    StatusEffectHandler* own = m_StatusEffects[i].Get();
    if (own == nullptr) continue;
    // With two icons given, places 0 and 1 copy them and the others go blank; a null entry blanks
    // its own place.
    if (i < icons.size() && icons[i] != nullptr) {
      own->CopyStatusEffect(*icons[i]);
    } else {
      own->SetBlank();
    }
  }
}

std::string TabCharacterHUDHandler::GetDefId() const {
  return m_Character != nullptr ? m_Character->m_DefId.value_or("") : std::string();
}

void TabCharacterHUDHandler::AddItem(const std::string& itemId, bool pvp) {
  if (pvp) {
    // There is one PvP slot, so a later item replaces the one it holds.
    if (TabItemHandler* slot = m_ItemPVP.Get()) slot->SetItem(itemId);
    return;
  }
  for (const engine::Ref<TabItemHandler>& ref : m_ItemsPVE) {
    TabItemHandler* slot = ref.Get();
    // A slot counts as taken once SetItem succeeds, so items fill the row in order of arrival; an
    // id that SetItem cannot resolve leaves its slot free for the next one.
    if (slot != nullptr && slot->IsEmpty()) {
      slot->SetItem(itemId);
      return;
    }
  }
}

}  // namespace fight
