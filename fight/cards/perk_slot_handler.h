// `PerkSlotHandler`: the one widget that draws a perk on every screen: the
// perk (icon, rarity marker, rune badge, hover tooltip), an open empty
// slot, or a locked slot with the hero level that opens it, inside a frame
// of the highest rarity the slot accepts (the neutral frame for COUNT). A
// press opens the perk's details, or the hero's perks panel from an empty
// slot in the menus. A card face shows a rune in one by its badge alone.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "content/defs/hero_variant_def.h"
#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "fight/cards/perk_views.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class PerkDef;

namespace engine {
class Engine;
class Image;
class Label;
class Object;
}  // namespace engine

namespace ui {
class InfoTooltipProvider;
class PopupsManager;
}  // namespace ui

namespace fight {

// A gesture on the slot's object that may hold its press back (a perk
// list's scroll).
class PerkSlotGesture {
 public:
  virtual ~PerkSlotGesture() = default;
  virtual bool AllowPerkClick() const = 0;

 protected:
  PerkSlotGesture() = default;
  PerkSlotGesture(const PerkSlotGesture&) = default;
  PerkSlotGesture& operator=(const PerkSlotGesture&) = default;
};

// The menus' hero details, whose perks panel an empty slot opens; the
// menus fill the slot while the details show.
class HeroPerksPanel {
 public:
  virtual ~HeroPerksPanel() = default;
  virtual void ShowPerksPanel() = 0;

 protected:
  HeroPerksPanel() = default;
  HeroPerksPanel(const HeroPerksPanel&) = default;
  HeroPerksPanel& operator=(const HeroPerksPanel&) = default;
};

Slot<HeroPerksPanel>& HeroPerksPanelSlot(engine::Engine& engine);

// What the layout sets, in one value: a copy (a template's instance)
// copies every one of them.
struct PerkSlotRefs : ui::kit::Refs<PerkSlotRefs> {
  engine::Ref<engine::Image> m_ImagePerk;
  engine::Ref<engine::Image> m_ImageSlot;
  engine::Ref<engine::Image> m_ImageRarity;
  std::string m_SpriteEmpty;
  std::string m_SpriteFrameEmpty;
  engine::Ref<engine::Object> m_ContainerUnlocked;
  engine::Ref<engine::Object> m_ContainerLocked;
  engine::Ref<engine::Label> m_TextUnlockLevel;
  engine::Ref<engine::Object> m_ContainerRune;
  engine::Ref<engine::Image> m_ImageRune;
  engine::Ref<ui::InfoTooltipProvider> m_TooltipProvider;
  engine::Ref<engine::Object> m_ImageSelected;
  engine::Ref<engine::Object> m_PerkGlow;
  // A card face's rune badge is a slot of its rune picture alone.
  static constexpr std::array kBadge{std::string_view("m_ImageRune")};
  static constexpr std::array kForms{std::span<const std::string_view>(kBadge)};
};

class CardScreenLinks;
class FightControllerLinks;

// What the slot uses of the rest of the game, handed in by its layout's
// caller.
struct PerkSlotServices : ui::kit::Services<PerkSlotServices> {
  // The popups: the perk's and the rune skill's details.
  ui::kit::Source<ui::PopupsManager> m_Popups;
  // The fight screen, whose summary tab goes under the details.
  Slot<CardScreenLinks>* m_CardScreen = nullptr;
  // The menus' hero details, whose perks panel an empty slot opens.
  Slot<HeroPerksPanel>* m_HeroPerksPanel = nullptr;
  // The fight controller: the stage's characters a rune's skill is read on.
  Slot<FightControllerLinks>* m_Controller = nullptr;
};

// One class for the fight's and the menus' slots: the menus lay it out
// (`menus::BuildPerkSlot`) and wrap it for equipping
// (`menus::EquipablePerkSlotHandler`). A copy takes the Refs; the shown
// perk starts afresh.
class PerkSlotHandler : public engine::Component,
                        public fight::PerkSlotView,
                        public PerkSlotRefs,
                        public PerkSlotServices {
 public:
  using UnlockInfo = HeroVariantDef::HeroPerkUnlockInfo;

  // ---- state ----
  const PerkDef* m_PerkDef = nullptr;
  std::optional<UnlockInfo> m_UnlockPerkData;
  Raid::RarityType m_SlotRarity = Raid::RarityType::COUNT;

  explicit PerkSlotHandler(const PerkSlotServices& services = {});
  PerkSlotHandler(const PerkSlotHandler& other);

  // The open look: the perk, or an empty slot without one; the frame of
  // `slotRarity`.
  void Setup(const PerkDef* perk, const std::optional<UnlockInfo>& unlockInfo, Raid::RarityType slotRarity);
  void Setup(const PerkDef& perk, const std::optional<UnlockInfo>& unlockInfo, Raid::RarityType slotRarity) override {
    Setup(&perk, unlockInfo, slotRarity);
  }
  void SetupEmpty(Raid::RarityType slotRarity) override;
  // The locked look; the level shows only when above 0.
  void SetupLocked(int level) override;
  // Empties an open slot; a locked slot, or one without a slot rarity,
  // keeps what it shows.
  void RemovePerk();
  void SetSlotRarity(Raid::RarityType rarity);
  // A perk with its record opens its details; an empty slot in the menus
  // opens the hero's perks panel; anything else opens nothing.
  void OpenPerkDetails();
  // In a fight, a rune perk opens the details of the skill it changes, as
  // the player's character of that skill's hero carries it, with the rune.
  void OpenSkillDetails();

 private:
  void ShowNoPerk();
};

}  // namespace fight
