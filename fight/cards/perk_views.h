// What the fight's screens reach of the perk widgets, which the menus layer
// builds: a perk slot (a hero's legendary perk on its HUD) and a perk entry
// (the raid shop), each made from the template registered at its address.
#pragma once

#include <optional>

#include "content/defs/hero_variant_def.h"
#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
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
  // An open slot without a perk, framed by the rarity (COUNT: neutral).
  virtual void SetupEmpty(Raid::RarityType rarity) = 0;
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

// The perk widget of type `View` under `holder`, made from the template at
// `address` on first use; null while no such template is registered (the
// menus layer registers them).
template <class View>
View* PerkWidgetIn(engine::Object& holder, const char* address) {
  if (View* view = holder.GetInChildren<View>(true)) return view;
  engine::Templates& templates = holder.GetEngine().GetTemplates();
  if (!templates.IsRegistered(address)) return nullptr;
  const engine::Object* original = templates.Get(address);
  return original != nullptr ? holder.GetEngine().Instantiate(*original, &holder).GetInChildren<View>(true) : nullptr;
}

}  // namespace fight
