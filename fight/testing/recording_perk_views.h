// Perk widgets for the fight's tests: a slot and an entry that record their
// calls ("setup <perk> <rarity>", "locked <level>", "shop <perk>",
// "colours <name> <description>"), and the templates that make them,
// registered at the perk templates' addresses.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "fight/cards/perk_views.h"

namespace engine {
class Engine;
}

namespace fight_testing {

class RecordingPerkSlot : public engine::Component, public fight::PerkSlotView {
 public:
  RecordingPerkSlot() = default;
  RecordingPerkSlot(const RecordingPerkSlot&) = default;

  std::vector<std::string> calls;

  void Setup(const PerkDef& perk, const std::optional<HeroVariantDef::HeroPerkUnlockInfo>& unlockInfo,
             Raid::RarityType rarity) override;
  void SetupEmpty(Raid::RarityType rarity) override;
  void SetupLocked(int level) override;
};

class RecordingPerkEntry : public engine::Component, public fight::PerkEntryView {
 public:
  RecordingPerkEntry() = default;
  RecordingPerkEntry(const RecordingPerkEntry&) = default;

  std::vector<std::string> calls;

  void SetupRaidShop(const PerkDef& perk) override;
  void ChangeTextsColor(engine::Color name, engine::Color description) override;
};

void RegisterRecordingPerkTemplates(engine::Engine& engine);

}  // namespace fight_testing
