// The references of heroes, variants, perks and powers once the definition database
// has linked them.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/power_def.h"
#include "engine/core/harness.h"

namespace {

TEST(HeroLinksTest, ReferencesResolveToTheLoadedDefinitionsAndUnknownIdsStayEmpty) {
  engine::Harness h;
  engine::Assets& assets = h->Facility<engine::Assets>();
  assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "content/testdata/heroes/linked");
  RegisterContentReaders(assets);
  AddressableManager& manager = h->CreateObject("PersistentManagers").Add<AddressableManager>();
  engine::StartTask(manager, manager.Setup());
  ASSERT_TRUE(h.StepUntil([&] { return manager.m_IsLoaded; }, 400));

  const HeroDef& hero = manager.GetHeroById("hero_0101");
  ASSERT_EQ(hero.m_LevelPerks.size(), 1u);
  const auto& perks = hero.m_LevelPerks[0].m_Perks;
  ASSERT_EQ(perks.size(), 2u);
  EXPECT_EQ(perks[0].Get(), &manager.GetPerkById("perk_0101"));
  EXPECT_EQ(perks[1].Get(), nullptr);
  EXPECT_EQ(perks[1].m_Id, "perk_0999");
  EXPECT_EQ(h.GetJournal().Count("game", "field m_LevelPerks.m_Perks, id perk_0999"), 1u);
  EXPECT_EQ(manager.GetPerkById("perk_0101").m_Power.Get(), &manager.GetPowerById("power_0101"));

  const HeroVariantDef& variant = manager.GetHeroVariantById("hero_0101_variant_01");
  EXPECT_EQ(variant.m_ParentHero.Get(), &hero);
  ASSERT_EQ(variant.m_QuestPerks.size(), 1u);
  EXPECT_EQ(variant.m_QuestPerks[0].m_PerkDef.Get(), &manager.GetPerkById("perk_0101"));
  EXPECT_EQ(variant.m_QuestPerks[0].m_QuestDef.Get(), nullptr);
  EXPECT_EQ(h.GetJournal().Count("game", "field m_QuestPerks.m_QuestDef, id quest_0999"), 1u);
}

}  // namespace
