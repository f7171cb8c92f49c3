// The definition database once loaded: the order of the labels, repeated
// ids, references to unknown ids and the look-ups of every sort.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "content/defs/cost_def.h"
#include "content/defs/custom_image_def.h"
#include "content/defs/element_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/raid_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/harness.h"
#include "sim/values/ordered_dictionary.h"

namespace {

class DefinitionLookupsTest : public ::testing::Test {
 protected:
  // Returns void because ASSERT_TRUE needs it. A failed assertion here ends this function but not
  // the test that called it. Scripts for single assets must be set before the call.
  void Load(const std::string& fixture) {
    assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "content/testdata/database" / fixture);
    RegisterContentReaders(assets);
    engine::StartTask(manager, manager.Setup());
    ASSERT_TRUE(h.StepUntil([&] { return manager.m_IsLoaded; }, 400));
  }
  std::size_t GameLines(const std::string& part) { return h.GetJournal().Count("game", part); }

  engine::Harness h;
  engine::Assets& assets = h->Facility<engine::Assets>();
  AddressableManager& manager = h->CreateObject("PersistentManagers").Add<AddressableManager>();
};

TEST_F(DefinitionLookupsTest, LabelsLoadInTheTablesOrderWhateverTheCatalogueOrder) {
  Load("labels");
  std::vector<std::string> duplicates;
  for (const engine::JournalEntry& entry : h.GetJournal().Find("game", "Trying to add asset")) {
    duplicates.push_back(entry.text);
  }
  // The fixture repeats an id in four kinds, so the order of the complaints shows the order in
  // which the labels load: rarities, elements, costs, then runes. In each pair the A entry arrives
  // first and is kept.
  EXPECT_EQ(duplicates,
            (std::vector<std::string>{
                "Trying to add asset with name B and id rarity_0001, but the asset with name A already has that id",
                "Trying to add asset with name Element B and id element_0001, but the asset with name Element A "
                "already has that id",
                "Trying to add asset with name Cost B and id cost_0001, but the asset with name Cost A already has "
                "that id",
                "Trying to add asset with name Rune B and id rune_0001, but the asset with name Rune A already has "
                "that id"}));
  EXPECT_EQ(manager.GetRarityById("rarity_0001").Name, "A");
  // rarity_0001 was delivered twice but counts once; the other entry is rarity_0004, which the
  // next test looks up.
  EXPECT_EQ(manager.GetAllRarities().size(), 2u);
}

TEST_F(DefinitionLookupsTest, AReferenceToAnUnknownIdIsNamedOnceAndTheDefinitionStillLoads) {
  Load("labels");
  const auto lines = h.GetJournal().Find("game", "definition Epic");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text,
            "Unknown reference in definitions.json: definition Epic (rarity_0004), field m_ChestCostDef, "
            "id cost_9999");
  // The id stays as it was read even though no cost has it, so the definition is neither altered
  // nor dropped.
  EXPECT_EQ(manager.GetRarityById("rarity_0004").m_ChestCostDef, "cost_9999");
}

TEST_F(DefinitionLookupsTest, BadInputLosesNothingElseAndAnUnknownLinkStaysEmpty) {
  Load("bad_input");
  EXPECT_EQ(manager.GetAllSkills().size(), 2u) << "the entry without m_Id is left out";
  const PerkDef& lost = manager.GetPerkById("perk_0001");
  // DefLinker finds no skill_9999, reports it and resolves the link to null, while m_Id keeps the
  // text that was read. Code that follows a link therefore has to test it first.
  EXPECT_EQ(lost.m_Skill.Get(), nullptr);
  EXPECT_EQ(lost.m_Skill.m_Id, "skill_9999");
  // Compares addresses: a resolved link points at the database's own definition, not at a copy.
  EXPECT_EQ(manager.GetPerkById("perk_0002").m_Skill.Get(), &manager.GetSkillById("skill_0003"));
  EXPECT_EQ(GameLines("id skill_9999"), 1u);
}

TEST_F(DefinitionLookupsTest, AFailedDefinitionLeavesTheRestOfItsLabelAndSetUpGoesOn) {
  // The script must be in place before Load starts the set-up. Guard is one of the three skills in
  // the clean fixture, so two are left.
  assets.Script("Guard", {.frames = 3, .fail = true});
  Load("clean");
  std::vector<std::string> skills;
  for (const SkillDef* skill : manager.GetAllSkills()) skills.push_back(skill->m_Id);
  EXPECT_EQ(skills, (std::vector<std::string>{"skill_0002", "skill_0003"}));
  EXPECT_EQ(manager.m_PendingLoads, 0);
  // The database keeps what it loaded for the whole run: one count each.
  EXPECT_EQ(assets.Count("Slash"), 1);
  EXPECT_EQ(assets.Count("Common"), 1);
}

TEST_F(DefinitionLookupsTest, ListsAreNewCopiesInDeliveryOrder) {
  Load("clean");
  const std::vector<const SkillDef*> skills = GameUtils::GameData().GetAllSkills();
  std::vector<const SkillDef*> again = GameUtils::GameData().GetAllSkills();
  ASSERT_EQ(skills.size(), 3u);
  EXPECT_EQ(skills, again);
  EXPECT_EQ(skills[0]->m_Id, "skill_0002") << "delivery order, not id order";
  again.pop_back();
  EXPECT_EQ(manager.GetAllSkills().size(), 3u) << "a caller's list is its own";

  std::vector<const RarityDef*> first = manager.GetAllRarities();
  const std::vector<const RarityDef*> second = manager.GetAllRarities();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first, second);
  // Equal content in different storage is what makes each answer a new list. The data() comparison
  // is needed because a shared list would also compare equal.
  EXPECT_NE(first.data(), second.data());
  EXPECT_EQ(first[0]->m_Id, "rarity_0000");
  EXPECT_EQ(first[2]->m_Id, "rarity_0002");
  first.clear();
  EXPECT_EQ(manager.GetAllRarities(), second);
}

TEST_F(DefinitionLookupsTest, UnknownIdsFailExceptForCustomImagesWhichLogAndAnswerAbsent) {
  Load("clean");
  EXPECT_EQ(manager.GetCostById("cost_0001").m_SoftCurrency, 10);
  EXPECT_THROW(manager.GetCostById("cost_9999"), Raid::KeyNotFoundError);
  EXPECT_THROW(manager.GetRarityById("Rarity_0001"), Raid::KeyNotFoundError) << "ids compare exactly";
  // Checked before the custom image look-ups so that it covers the throwing ones alone: they
  // report through KeyNotFoundError and write nothing at error level.
  EXPECT_EQ(h.GetJournal().CountAtLeast(engine::Level::Error), 0u);

  // Custom images are answered by pointer, so absence is null plus a line in the journal. Callers
  // must test for null where the other look-ups throw.
  ASSERT_NE(manager.GetCustomImageById("image_0001"), nullptr);
  EXPECT_EQ(manager.GetCustomImageById("image_9999"), nullptr);
  EXPECT_EQ(GameLines("Trying to get the CustomImageDef of id image_9999, which doesn't exist"), 1u);
}

TEST_F(DefinitionLookupsTest, ValuesFindTheirFirstDefinitionOrNone) {
  Load("clean");
  const GameDataLookup& data = GameUtils::GameData();
  // This overload takes the enum value instead of an id and answers a pointer, null when no loaded
  // definition carries the value.
  ASSERT_NE(data.GetRarityById(Raid::RarityType::COMMON), nullptr);
  EXPECT_EQ(data.GetRarityById(Raid::RarityType::COMMON)->m_Id, "rarity_0001");
  EXPECT_EQ(data.GetRarityById(Raid::RarityType::MYTHIC), nullptr);
  ASSERT_NE(data.GetElementDef(Raid::Element::NATURE), nullptr);
  EXPECT_EQ(data.GetElementDef(Raid::Element::NATURE)->m_Id, "element_0001");
  EXPECT_EQ(data.GetElementDef(Raid::Element::WATER), nullptr) << "no element definition carries it";
  EXPECT_TRUE(data.IsLoaded());

  // Definitions find the definitions of their rarity through the same database.
  const RarityDef& common = manager.GetRarityById("rarity_0001");
  // A rarity's own rarity definition is itself; equal addresses show that the search came back to
  // the stored object.
  EXPECT_EQ(common.GetRarityDef(), &common);
}

TEST_F(DefinitionLookupsTest, TheFirstOfTwoHeroesWithOneIdAnswers) {
  Load("heroes");
  EXPECT_EQ(manager.GetHeroById("hero_0001").Name, "A");
  EXPECT_EQ(
      GameLines("Trying to add asset with name B and id hero_0001, but the asset with name A already has that id"), 1u);
}

TEST_F(DefinitionLookupsTest, AVariantIdAnswersItsParentHeroAndAnUnknownIdLogsAndFails) {
  Load("heroes");
  // Taken before the look-up so that a line written for a variant id would show as a larger count.
  const std::size_t before = h.GetJournal().Entries().size();
  // A variant id goes through the same look-up as a hero id and yields the base hero's own object,
  // so hero_0001_variant_01 and hero_0001 give one address.
  const HeroDef& parent = GameUtils::GameData().GetHeroById("hero_0001_variant_01");
  EXPECT_EQ(&parent, &manager.GetHeroById("hero_0001"));
  EXPECT_EQ(h.GetJournal().Entries().size(), before) << "no line for a variant id";

  EXPECT_THROW(manager.GetHeroById("hero_9999"), Raid::KeyNotFoundError);
  EXPECT_EQ(GameLines("Trying to get a variant giving a base HeroDef id"), 1u);
  EXPECT_THROW(manager.GetHeroById("hero_9999_variant_01"), Raid::KeyNotFoundError);
  // The count is still 1 from hero_9999 above: the line depends on the form of the id, while the
  // exception comes in both cases.
  EXPECT_EQ(GameLines("Trying to get a variant giving a base HeroDef id"), 1u) << "a variant id logs nothing";
}

TEST_F(DefinitionLookupsTest, VariantsByParentHero) {
  Load("heroes");
  // There are two kinds of nothing: a null parent gives an empty optional, while a hero without
  // variants, hero_0002 below, gives an optional holding an empty list.
  EXPECT_FALSE(manager.GetVariantsByParentHero(nullptr).has_value());
  const auto variants = manager.GetVariantsByParentHero(&manager.GetHeroById("hero_0001"));
  ASSERT_TRUE(variants.has_value());
  ASSERT_EQ(variants->size(), 2u);
  EXPECT_EQ((*variants)[0]->m_Id, "hero_0001_variant_01");
  EXPECT_EQ((*variants)[1]->m_Id, "hero_0001_variant_02");
  const auto none = manager.GetVariantsByParentHero(&manager.GetHeroById("hero_0002"));
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->empty());
}

TEST_F(DefinitionLookupsTest, TheFacadeAnswersRaidsInIdOrderWhateverTheLoadOrder) {
  Load("heroes");
  std::vector<std::string> delivered;
  for (const RaidDef* raid : manager.GetAllRaids()) delivered.push_back(raid->m_Id);
  // The delivery order 3, 1, 2 differs from the id order, so the sorted answer below shows the
  // facade's own ordering; the manager's list is left as delivered.
  EXPECT_EQ(delivered, (std::vector<std::string>{"raid_0003", "raid_0001", "raid_0002"}));
  const std::vector<const RaidDef*> first = GameUtils::GameData().GetAllRaids();
  const std::vector<const RaidDef*> second = GameUtils::GameData().GetAllRaids();
  std::vector<std::string> ordered;
  for (const RaidDef* raid : first) ordered.push_back(raid->m_Id);
  EXPECT_EQ(ordered, (std::vector<std::string>{"raid_0001", "raid_0002", "raid_0003"}));
  EXPECT_EQ(first, second);
  EXPECT_NE(first.data(), second.data());
}

}  // namespace
