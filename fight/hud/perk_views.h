// What the fight's screens reach of the perk widgets, which the menus layer
// builds: a perk slot (a hero's legendary perk on its HUD) and a perk entry
// (the raid shop), each made from the template registered at its address.
#pragma once

#include <optional>

#include "content/defs/hero_variant_def.h"
#include "engine/core/color.h"
#include "sim/records/enums.h"

class PerkDef;

namespace fight {

struct PerkTemplates {
  static constexpr const char* kPerkSlot = "Perks/PerkSlot";
  static constexpr const char* kPerkEntry = "Perks/PerkEntry";
};

class PerkSlotView {
 public:
  virtual ~PerkSlotView() = default;

  virtual void Setup(const PerkDef& perk, const std::optional<HeroVariantDef::HeroPerkUnlockInfo>& unlockInfo,
                     Raid::RarityType rarity) = 0;
  // A slot that opens at `level`.
  virtual void SetupLocked(int level) = 0;

 protected:
  PerkSlotView() = default;
  PerkSlotView(const PerkSlotView&) = default;
  PerkSlotView& operator=(const PerkSlotView&) = default;
};

class PerkEntryView {
 public:
  virtual ~PerkEntryView() = default;

  virtual void SetupRaidShop(const PerkDef& perk) = 0;
  virtual void ChangeTextsColor(engine::Color name, engine::Color description) = 0;

 protected:
  PerkEntryView() = default;
  PerkEntryView(const PerkEntryView&) = default;
  PerkEntryView& operator=(const PerkEntryView&) = default;
};

}  // namespace fight
