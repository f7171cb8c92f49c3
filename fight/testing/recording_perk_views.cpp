/*
 * Gives tests perk widgets that write down how they were set up instead of drawing it. Once the
 * templates are registered, code that makes a slot or an entry from the perk templates' addresses
 * gets these recorders, and the test reads the `calls` of the component on the made object.
 */
#include "fight/testing/recording_perk_views.h"

#include "content/defs/perk_def.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_rect.h"

namespace fight_testing {

void RecordingPerkSlot::Setup(const PerkDef& perk,
                              const std::optional<HeroVariantDef::HeroPerkUnlockInfo>& /*unlockInfo*/,
                              Raid::RarityType rarity) {
  // The rarity is written as its number, so expected strings depend on the enumerators' values;
  // the unlock info leaves no trace.
  calls.push_back("setup " + perk.m_Id + " " + std::to_string(static_cast<int>(rarity)));
}

void RecordingPerkSlot::SetupEmpty(Raid::RarityType rarity) {
  calls.push_back("empty " + std::to_string(static_cast<int>(rarity)));
}

void RecordingPerkSlot::SetupLocked(int level) { calls.push_back("locked " + std::to_string(level)); }

void RecordingPerkEntry::SetupRaidShop(const PerkDef& perk) { calls.push_back("shop " + perk.m_Id); }

void RecordingPerkEntry::ChangeTextsColor(engine::Color name, engine::Color description) {
  calls.push_back("colours " + engine::ColorHex(name) + " " + engine::ColorHex(description));
}

// Register before building any screen that makes perk widgets, as SummaryFixture does ahead of its
// tab.
void RegisterRecordingPerkTemplates(engine::Engine& engine) {
  engine::Assets& assets = engine.Facility<engine::Assets>();
  assets.RegisterTemplate(fight::PerkTemplates::kPerkSlot, {}, [](engine::Object& root) {
    root.Add<engine::RectNode>().SetSizeDelta({40.0f, 40.0f});
    root.Add<RecordingPerkSlot>();
  });
  assets.RegisterTemplate(fight::PerkTemplates::kPerkEntry, {}, [](engine::Object& root) {
    root.Add<engine::RectNode>().SetSizeDelta({300.0f, 80.0f});
    root.Add<RecordingPerkEntry>();
  });
}

}  // namespace fight_testing
