// The content check over a clean folder and over one with bad input.
#include "tools/content_check/content_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::filesystem::path Fixture(const std::string& name) {
  return std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "content/testdata/database" / name;
}

// A folder whose definitions name addresses of every kind, each once
// resolving and once not.
std::filesystem::path AddressFixture() {
  return std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "tools/content_check/testdata/addresses";
}

int RunCheck(const std::vector<std::string>& arguments, std::string& out, std::string& err) {
  std::ostringstream o;
  std::ostringstream e;
  const int code = tools::RunContentCommand(arguments, Fixture("clean"), o, e);
  out = o.str();
  err = e.str();
  return code;
}

bool Names(const std::vector<std::string>& faults, const std::string& part) {
  return std::count_if(faults.begin(), faults.end(),
                       [&](const std::string& fault) { return fault.find(part) != std::string::npos; }) == 1;
}

TEST(ContentCheckTest, ACleanFolderPrintsItsProgressAndLabelsAndExitsZero) {
  std::string out;
  std::string err;
  EXPECT_EQ(RunCheck({"check", Fixture("clean").string()}, out, err), 0) << out << err;
  EXPECT_NE(out.find("LOGIN/TID_DEFINITIONS: 1/32\n"), std::string::npos);
  EXPECT_NE(out.find("LOGIN/TID_DEFINITIONS: 32/32\n"), std::string::npos);
  EXPECT_NE(out.find("\nperk: "), std::string::npos);
  EXPECT_NE(out.find("\naddresses: 0\n0 faults\n"), std::string::npos);
  EXPECT_EQ(out.find("fault: "), std::string::npos);
}

TEST(ContentCheckTest, BadInputIsNamedOnceEachAndExitsTwo) {
  const tools::ContentCheckReport report = tools::CheckContent(Fixture("bad_input"));
  EXPECT_TRUE(report.finished);
  EXPECT_EQ(report.faults.size(), 3u) << ::testing::PrintToString(report.faults);
  EXPECT_TRUE(Names(report.faults, "broken.json"));
  EXPECT_TRUE(Names(report.faults, "member m_Id"));
  EXPECT_TRUE(Names(report.faults, "definition Lost Rune (perk_0001), field m_Skill, id skill_9999"));
  EXPECT_EQ(report.progress.size(), 32u);
  EXPECT_EQ(report.labels.size(), 21u);
  // Everything else loads.
  EXPECT_TRUE(std::find(report.labels.begin(), report.labels.end(), "skill: 2 (skill_0001 …)") != report.labels.end());
  EXPECT_TRUE(std::find(report.labels.begin(), report.labels.end(), "perk: 2 (perk_0001 …)") != report.labels.end());
  std::string out;
  std::string err;
  EXPECT_EQ(RunCheck({"check", Fixture("bad_input").string()}, out, err), 2);
  EXPECT_NE(out.find("3 faults\n"), std::string::npos);
}

TEST(ContentCheckTest, RepeatedIdsUnknownReferencesAndRarityGapsAreFaults) {
  const tools::ContentCheckReport report = tools::CheckContent(Fixture("labels"));
  EXPECT_TRUE(Names(report.faults, "name B and id rarity_0001")) << ::testing::PrintToString(report.faults);
  EXPECT_TRUE(Names(report.faults, "field m_ChestCostDef, id cost_9999"));
  EXPECT_TRUE(Names(report.faults, "Rarity 0 has no definition"));
  EXPECT_TRUE(Names(report.faults, "Hero Short Handed (hero_0002) has no default skill 6"));
  EXPECT_TRUE(Names(report.faults, "Hero variant Orphan (hero_0009_variant_01) has no parent hero"));
  EXPECT_TRUE(Names(report.faults, "Raid Empty PvE (raid_0009): m_Map is not set"));
  EXPECT_TRUE(std::find(report.labels.begin(), report.labels.end(), "rarity: 2 (rarity_0001 …)") !=
              report.labels.end());
}

TEST(ContentCheckTest, ACardWhoseGrowingMasteryOutgrowsItsValuesIsAFault) {
  const tools::ContentCheckReport report = tools::CheckContent(Fixture("card_levels"));
  EXPECT_TRUE(Names(report.faults, "Skill Overgrown (skill_0001) at level 3 does not convert"))
      << ::testing::PrintToString(report.faults);
}

// The highest account level here is 3: each power a raid offers (its sides'
// modifiers, its shop's item perks, its exclusive powers, its training
// script's items unless the script skips them) needs a value for levels 1
// to 3 in every level table the simulator reads; one line per power and
// raid.
TEST(ContentCheckTest, APowerOfferedWithAShortLevelTableIsAFaultOfEachRaidOfferingIt) {
  const tools::ContentCheckReport report = tools::CheckContent(Fixture("power_levels"));
  std::vector<std::string> powers;
  for (const std::string& fault : report.faults) {
    if (fault.starts_with("Power ")) powers.push_back(fault);
  }
  const std::string table = "; the raid is played up to level 3";
  EXPECT_EQ(powers,
            (std::vector<std::string>{
                "Power Short Charm (power_0001), offered in raid Modifiers (raid_0001), has a level table of 2" + table,
                "Power Short Second Effect (power_0003), offered in raid Modifiers (raid_0001), has a level "
                "table of 1" +
                    table,
                "Power Short Charm (power_0001), offered in raid Shop (raid_0002), has a level table of 2" + table,
                "Power Short Exclusive (power_0004), offered in raid Shop (raid_0002), has a level table of 1" + table,
                "Power Short Forced (power_0005), offered in raid Training (raid_0003), has a level table of 2" + table,
            }));
}

// Each address is looked up as the client loads it: a missing record, a
// record of another type and one that does not read are faults alike; an
// object must be one the fight's code makes, a clip one of the battle
// characters' clips, a timeline one of the hero timelines. The records
// that load are followed (the dialogue's portrait, the effect's and the
// character effects' objects), each once although two fields name them.
// A character's effects table is looked for by its id and may be absent
// (enemy_0001 has none).
TEST(ContentCheckTest, EveryAddressNoAssetDefinesIsNamedOncePerField) {
  const tools::ContentCheckReport report = tools::CheckContent(AddressFixture());
  EXPECT_TRUE(report.finished);
  EXPECT_THAT(
      report.faults,
      ::testing::UnorderedElementsAre(
          "Hero Hero (hero_0001), m_CollectionTimelineRef: no timeline 'timeline/hero_party' among the hero timelines",
          "Hero Hero (hero_0001), m_VoicelineRefsDictionary[0].m_VoicelinesRefArray[1]: no sound at 'line_missing'",
          "Enemy Wolf (enemy_0002), m_PrefabReference: no object at 'model/enemy_0099'",
          "Skill Cut (skill_0001), m_SkillAnimation.m_EventsConfiguration[0].m_SFXRef: the sound 'sprite_ok' does not "
          "load: 'sprite_ok' is a Sprite record and cannot be loaded as the asked type",
          "Skill Dance (skill_0002), m_SkillAnimation.m_AnimationClip: no animation clip 'clip_dance' in the battle "
          "characters' clips",
          "Element Fire (element_0000), m_VisualProgression[0].m_TrailVFX_Gameplay: no card trail at 'trail_missing'",
          "Map Arena (map_0001), m_Songs[1]: no sound at 'song_missing'",
          "Raid Duel (raid_0001), m_BossIcon: the picture 'sprite_bad' does not load: a sprite needs a numeric width "
          "and height",
          "Raid Duel (raid_0001), m_DialogueConfig[1].m_DialogueData: no dialogue at 'dialogue_missing'",
          "Dialogue dialogue_ok, m_Dialogue[0].m_ImageRight: no picture at 'portrait_missing'",
          "Character effects CharacterVFX/enemy_0002, roar.m_VFXPrefab: no object at 'fx/none'",
          "Effect vfx_ok, m_HitFX: no object at 'fx/nowhere'"));
  EXPECT_EQ(report.addresses,
            "addresses: 24 (picture 3, sound 4, effect 1, dialogue 2, object 7, card trail 2, timeline 2, animation "
            "clip 2, character effects table 1)");
}

TEST(ContentCheckTest, AFolderWhoseRaidNamesAMissingDialogueExitsTwoNamingIt) {
  std::string out;
  std::string err;
  EXPECT_EQ(RunCheck({"check", AddressFixture().string()}, out, err), 2);
  EXPECT_NE(out.find("fault: Raid Duel (raid_0001), m_DialogueConfig[1].m_DialogueData: no dialogue at "
                     "'dialogue_missing'\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\naddresses: 24 ("), std::string::npos);
  EXPECT_NE(out.find("\n12 faults\n"), std::string::npos);
}

TEST(ContentCheckTest, BadArgumentsAndAMissingFolderExitTwo) {
  std::string out;
  std::string err;
  EXPECT_EQ(RunCheck({}, out, err), 2);
  EXPECT_EQ(RunCheck({"verify"}, out, err), 2);
  EXPECT_EQ(RunCheck({"check", Fixture("no_such_folder").string()}, out, err), 2);
  EXPECT_NE(err.find("no content folder"), std::string::npos);
  EXPECT_EQ(RunCheck({"check", "--help"}, out, err), 0);
  EXPECT_NE(out.find("usage: skarnhold-sim content check"), std::string::npos);
}

}  // namespace
