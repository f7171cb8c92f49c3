/*
 * Fills and shows the panel with the details of one character in a fight. `Setup` keeps the
 * character, places the panel at the anchor and runs the hero or enemy part before items, perks
 * and stats; it does not open the panel, which `ShowOverview` does. Status icons arrive separately
 * through `UpdateStatusEffects`, which uses the kept character to drop records meant for another
 * one. The same widgets serve one character after another and keep what they last showed until it
 * is set again.
 */
#include "fight/hud/hero_overview_handler.h"

#include <algorithm>

#include "content/defs/element_def.h"
#include "content/defs/enemy_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/audio/sound_id.h"
#include "core/slots/engine_slot.h"
#include "core/text/translation.h"
#include "core/utils/combat_view.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/render/camera.h"
#include "fight/cards/card_sprites.h"
#include "fight/cards/perk_views.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/hud/definition_lookup.h"
#include "fight/hud/stats_labels.h"
#include "fight/hud/tab_item_handler.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/hud_screen_links.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "sim/records/shared_constants.h"
#include "ui/kit/controls.h"

namespace fight {

namespace {

using ui::kit::SetShown;

constexpr engine::Color kEnemySide{0.81f, 0.2f, 0.34f, 1.0f};
constexpr engine::Color kPlayerSide{0.33f, 0.44f, 0.84f, 1.0f};
// The part of the screen's width the panel stays within.
constexpr float kScreenMargin = 0.02f;

const Raid::Simulator* FightSimulator() {
  const fight::FightControllerLinks* game = fight::CurrentFightController();
  return game != nullptr ? game->MatchSimulator() : nullptr;
}

const Raid::MatchData* FightMatch() {
  const Raid::Simulator* simulator = FightSimulator();
  return simulator != nullptr ? simulator->m_MatchData.get() : nullptr;
}

// An element's look-up reports a miss with null, where the hero and perk look-ups throw, so it
// needs no FindDefinition.
void SetElement(engine::Image* image, Raid::Element element) {
  if (image == nullptr) return;
  const ElementDef* definition = GameUtils::GameData().GetElementDef(element);
  fight::SetCardSprite(*image, definition != nullptr ? definition->m_ImageRef : std::string());
}

}  // namespace

HeroOverviewHandler::HeroOverviewHandler() {
  RegisterCall("Close", &HeroOverviewHandler::Close);
  RegisterCall("ShowAllRaidPerks", &HeroOverviewHandler::ShowAllRaidPerks);
}

void HeroOverviewHandler::ShowOverview(bool show, bool playSound) {
  if (playSound) GameUtils::PlaySound(show ? SoundId::OPEN_CHARACTER_OVERVIEW : SoundId::EXIT_POPUP);
  GetObject().SetActive(show);
}

void HeroOverviewHandler::Setup(const std::shared_ptr<const Raid::Character>& character,
                                const Raid::Character* /*predicted*/, const engine::Object* anchor, bool enemySide) {
  // On null the panel keeps the character and content it had.
  if (character == nullptr) {
    GameUtils::GameLog::LogError("HeroOverviewHandler: set up without a character");
    return;
  }
  // Shared ownership keeps the character alive for the status updates and the perk list, which
  // read it after this call.
  m_ShownCharacter = character;
  const engine::Color side = enemySide ? kEnemySide : kPlayerSide;
  if (engine::RectNode* panel = m_MainContainer.Get()) {
    // The pivot's height decides which edge of the panel sits on the anchor: 1 for the enemy's
    // side, 0 for the player's. It is set before the position, and the clamp comes last because it
    // corrects the position just given.
    panel->SetPivot({panel->Pivot().x, enemySide ? 1.0f : 0.0f});
    if (anchor != nullptr) panel->GetObject().GetTransform().SetPosition(anchor->GetTransform().Position());
    ClampToScreen(*panel);
  }
  if (engine::Image* gradient = m_Gradient.Get()) gradient->SetColor(side.WithAlpha(0.5f));
  if (engine::Label* name = m_HeroName.Get()) name->SetColor(side);
  if (character->m_IsHero) {
    SetupHero(*character);
  } else {
    SetupOther(*character);
  }
  SetupItems(*character);
  SetupPerkSlots(*character);
  SetupStats(*character);
  const Raid::MatchData* match = FightMatch();
  const bool raid = match != nullptr && match->m_SimConfig && match->m_SimConfig->IsRaidPvE();
  SetShown(m_ButtonAllPerks, character->m_IsHero && raid);
  GetEngine().GetJournal().Info(kChannel, "overview",
                                {{"id", character->m_Id}, {"enemy", enemySide ? "true" : "false"}});
}

void HeroOverviewHandler::SetupHero(const Raid::Character& character) {
  const std::string heroId = character.m_DefId.value_or("");
  const std::string variantId = character.m_VariantDefId.value_or("");
  // A missing hero or variant gives null and an error line instead of an exception, and the label
  // then shows the raw id in place of the translated name.
  const HeroDef* hero = fight::FindDefinition(
      "Hero " + heroId, [&]() -> const HeroDef& { return GameUtils::GameData().GetHeroById(heroId); });
  const HeroVariantDef* variant = fight::FindDefinition("Hero variant " + variantId, [&]() -> const HeroVariantDef& {
    return GameUtils::GameData().GetHeroVariantById(variantId);
  });
  if (engine::Label* name = m_HeroName.Get()) {
    name->SetText((hero != nullptr ? GameUtils::GetTranslation(hero->m_NameTID) : heroId) +
                  " <size=75%>\n<color=#FFFFFF>" +
                  (variant != nullptr ? GameUtils::GetTranslation(variant->m_NameTID) : variantId));
  }
  if (hero != nullptr) SetElement(m_ElementImage.Get(), hero->m_Element);
  if (engine::Label* level = m_TextLevel.Get()) {
    // `SetupOther` hides the level label, so a hero shown after an enemy has to switch it on
    // again.
    level->GetObject().SetActive(true);
    level->SetText(std::to_string(character.m_Level));
  }
  const std::optional<std::string> collectible = GetCollectibleId(character);
  const bool minted = collectible.has_value() && !collectible->empty();
  SetShown(m_ContainerMinted, minted);
  if (engine::Label* number = m_TextCollectibleId.Get(); number != nullptr && minted) number->SetText(*collectible);
  if (SkillVisualsHandler* card = m_UltimateCard.Get(); card != nullptr && character.m_Ultimate != nullptr) {
    card->SetupVisuals(*character.m_Ultimate, false, false, false);
    card->SetupGameplay(character.m_Ultimate, character.GetBaseStats(), character.GetTotalStatChanges(), -1);
  }
}

void HeroOverviewHandler::SetupOther(const Raid::Character& character) {
  const std::string id = character.m_DefId.value_or("");
  const EnemyDef* enemy =
      fight::FindDefinition("Enemy " + id, [&]() -> const EnemyDef& { return GameUtils::GameData().GetEnemyById(id); });
  if (engine::Label* name = m_HeroName.Get())
    name->SetText(enemy != nullptr ? GameUtils::GetTranslation(enemy->m_NameTID) : id);
  if (enemy != nullptr) SetElement(m_ElementImage.Get(), enemy->m_Element);
  if (engine::Label* level = m_TextLevel.Get()) level->GetObject().SetActive(false);
}

void HeroOverviewHandler::SetupItems(const Raid::Character& character) {
  const Raid::Simulator* simulator = FightSimulator();
  const Raid::ModificationType board = simulator != nullptr && simulator->m_SimBoard != nullptr
                                           ? simulator->m_SimBoard->m_PowerModificationType
                                           : Raid::ModificationType::NONE;
  // The slots are blanked before any item is set, because only slots that have an item are set
  // below: with two items and four slots, the last two would otherwise keep the former character's
  // items.
  for (const engine::Ref<TabItemHandler>& slot : m_ItemSlots) {
    if (TabItemHandler* item = slot.Get()) item->SetBlank(board);
  }
  for (std::size_t i = 0; i < character.m_EquippedItems.size() && i < m_ItemSlots.size(); ++i) {
    if (TabItemHandler* item = m_ItemSlots[i].Get()) item->SetItem(character.m_EquippedItems[i]);
  }
}

// A slot ends in one of three states: locked when its level's row holds COUNT in place of a
// rarity, empty when it is open but has no known perk, or filled. Slot e, rarity e and perk e
// belong together, so `m_Perks` must keep its gaps.
void HeroOverviewHandler::SetupPerkSlots(const Raid::Character& character) {
  using Constants = Raid::SharedConstants::Game;
  if (m_PerkSlots.empty()) return;
  // The table has rows for levels 1 to 10 only: another level shows the
  // slots of the nearest row.
  const int level = std::clamp(character.m_Level, 1, Constants::kHeroLevels);
  if (level != character.m_Level) {
    GameUtils::GameLog::LogError("HeroOverviewHandler: " + character.m_Id + " has level " +
                                 std::to_string(character.m_Level) + "; its perk slots show level " +
                                 std::to_string(level));
  }
  // Level 1 reads row 0. The clamp above keeps the index inside the table: level 12 is taken as 10
  // and reads row 9, level 0 is taken as 1 and reads row 0.
  const auto& rarities = Constants::PerkSlotRaritiesByLevel[static_cast<std::size_t>(level - 1)];
  const std::string variantId = character.m_VariantDefId.value_or("");
  const HeroVariantDef* variant = nullptr;
  for (std::size_t e = 0; e < m_PerkSlots.size() && e < rarities.size(); ++e) {
    engine::Object* holder = m_PerkSlots[e].Get();
    fight::PerkSlotView* slot = holder != nullptr
                                    ? fight::PerkWidgetIn<fight::PerkSlotView>(*holder, fight::PerkTemplates::kPerkSlot)
                                    : nullptr;
    if (slot == nullptr) continue;
    const Raid::RarityType rarity = rarities[e];
    if (rarity == Raid::RarityType::COUNT) {
      slot->SetupLocked(GameUtils::GetPerkSlotUnlockLevel(static_cast<int>(e)));
      continue;
    }
    const PerkDef* perk = nullptr;
    // The index is checked first because a character may carry fewer perks than there are slots.
    if (e < character.m_Perks.size() && character.m_Perks[e] && character.m_Perks[e]->m_Id) {
      const std::string id = *character.m_Perks[e]->m_Id;
      perk = fight::FindDefinition("Perk " + id,
                                   [&]() -> const PerkDef& { return GameUtils::GameData().GetPerkById(id); });
    }
    if (perk == nullptr) {
      slot->SetupEmpty(rarity);
      continue;
    }
    // The variant is needed only for a filled slot, so it is looked up at the first one and kept
    // for the slots after it.
    if (variant == nullptr && !variantId.empty()) {
      variant = fight::FindDefinition("Hero variant " + variantId, [&]() -> const HeroVariantDef& {
        return GameUtils::GameData().GetHeroVariantById(variantId);
      });
    }
    slot->Setup(*perk, variant != nullptr ? variant->GetPerkUnlockInfo(perk, nullptr) : std::nullopt, rarity);
  }
}

void HeroOverviewHandler::SetupStats(const Raid::Character& character) {
  using Kind = Raid::CharacterStatType;
  const Raid::CharacterStats changes = character.GetTotalStatChanges();
  const Raid::CharacterStats& base = character.m_BaseStats;
  // Base value and change go to each row apart, not summed. Rows and handlers pair by position, so
  // the handlers must be in the order attack, healing, critical chance, critical damage; a surplus
  // on either side is ignored.
  const struct {
    Kind kind;
    int change;
    int base;
  } rows[] = {{Kind::ATTACK, changes.m_Attack, base.m_Attack},
              {Kind::HEALING, changes.m_Support, base.m_Support},
              {Kind::CRIT_CHANCE, changes.m_CritChance, base.m_CritChance},
              {Kind::CRIT_DAMAGE, changes.m_CritDamage, base.m_CritDamage}};
  for (std::size_t i = 0; i < m_StatHandlers.size() && i < std::size(rows); ++i) {
    if (StatHandler* stat = m_StatHandlers[i].Get()) stat->SetUp(rows[i].kind, rows[i].change, rows[i].base);
  }
}

// Corrects x only. On a screen 1000 wide and without a camera the limits start at 20 and 980; a
// panel 200 wide narrows them to 120 and 880, and a position of 50 moves to 120. Half the width is
// the allowance that fits a pivot in the middle.
void HeroOverviewHandler::ClampToScreen(engine::RectNode& panel) {
  const engine::Camera* camera = GameUtils::GetUICamera();
  const float width = static_cast<float>(GetEngine().GetScreen().width);
  float left = camera != nullptr ? camera->ViewportToScreenPoint({kScreenMargin, 0.0f, 0.0f}).x : kScreenMargin * width;
  float right = camera != nullptr ? camera->ViewportToScreenPoint({1.0f - kScreenMargin, 0.0f, 0.0f}).x
                                  : (1.0f - kScreenMargin) * width;
  const engine::Transform& transform = panel.GetObject().GetTransform();
  // Subtracting two transformed points cancels the position and leaves the panel's width with its
  // scale applied, so that it compares with positions.
  const engine::Vec3 extent = transform.TransformPoint({panel.Size().x, 0.0f, 0.0f}) - transform.TransformPoint({});
  const float half = extent.x / 2.0f;
  left += half;
  right -= half;
  engine::Vec3 position = transform.Position();
  if (position.x < left) {
    position.x = left;
  } else if (position.x > right) {
    position.x = right;
  }
  panel.GetObject().GetTransform().SetPosition(position);
}

// One icon serves one record by index: existing icons are refilled, missing ones are made from the
// prefab, surplus ones are hidden for later use. With five icons and three records, icons 0 to 2
// are refilled and 3 and 4 hidden.
void HeroOverviewHandler::UpdateStatusEffects(const std::vector<StatusEffectHandler::StatusDisplayData>& records,
                                              const std::string& characterId) {
  // Before the first `Setup` there is no character to compare with, so records of any id are
  // accepted.
  if (m_ShownCharacter != nullptr && m_ShownCharacter->m_Id != characterId) return;
  engine::Object* container = m_ContainerStatusEffects.Get();
  const engine::Object* prefab = m_StatusEffectPrefab.Get();
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i >= m_DisplayedStatusEffects.size()) {
      if (container == nullptr || prefab == nullptr) break;
      StatusEffectHandler* made = GetEngine().Instantiate(*prefab, container).GetInChildren<StatusEffectHandler>(true);
      if (made == nullptr) break;
      m_DisplayedStatusEffects.emplace_back(made);
    }
    if (StatusEffectHandler* icon = m_DisplayedStatusEffects[i].Get()) {
      icon->CopyStatusEffectOverview(records[i]);
      icon->GetObject().SetActive(true);
    }
  }
  for (std::size_t i = records.size(); i < m_DisplayedStatusEffects.size(); ++i) {
    if (StatusEffectHandler* icon = m_DisplayedStatusEffects[i].Get()) icon->GetObject().SetActive(false);
  }
}

std::size_t HeroOverviewHandler::ShownStatusIcons() const {
  std::size_t shown = 0;
  for (const engine::Ref<StatusEffectHandler>& ref : m_DisplayedStatusEffects) {
    const StatusEffectHandler* icon = ref.Get();
    if (icon != nullptr && icon->GetObject().ActiveSelf()) ++shown;
  }
  return shown;
}

std::optional<std::string> HeroOverviewHandler::GetCollectibleId(const Raid::Character& character) {
  const Raid::MatchData* match = FightMatch();
  if (match == nullptr || !match->m_HeroLineUp) return std::nullopt;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // With no player data or no info on player 1, the local player counts as player 2.
  const bool localIsPlayer1 = player != nullptr && match->m_Player1Info && match->m_Player1Info->m_Id == player->m_Id;
  // The line-up is stored by player 1 and 2, the character by own side or not. When the local
  // player is player 2, an own hero compares true with false and is read from player 2's list; an
  // opponent's hero compares false with false and is read from player 1's.
  const bool ofPlayer1 = character.m_IsPlayer == localIsPlayer1;
  const auto& heroes = ofPlayer1 ? match->m_HeroLineUp->m_HeroesPlayer1 : match->m_HeroLineUp->m_HeroesPlayer2;
  if (!heroes) return std::nullopt;
  for (const Raid::HeroLineUp::HeroConfig& config : *heroes) {
    // IsCollectible() is tested before `m_Collectible` is read below; a matching hero with an
    // ordinary skin does not end the search.
    if (config.m_HeroId != character.m_DefId || !config.m_Skin || !config.m_Skin->IsCollectible()) continue;
    std::string number = "#";
    number += std::to_string(config.m_Skin->m_Collectible->m_Number);
    return number;
  }
  return std::nullopt;
}

void HeroOverviewHandler::ShowAllRaidPerks() {
  fight::HudScreenLinks* screen = CurrentOf<fight::HudScreenLinks>();
  if (screen != nullptr && m_ShownCharacter != nullptr) screen->ShowPanelRaidAllPerks(*m_ShownCharacter);
  // The overview closes whether or not the perk list could be opened.
  ShowOverview(false, true);
}

}  // namespace fight
