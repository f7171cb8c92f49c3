// Heroes, skins, skills and perks of the account, its pending selection and
// the player's side of a match the client runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"
#include "model/testing/account_fixture.h"

namespace {

using Model::HeroId;
using Model::PlayerData;
using ::testing::Contains;
using ::testing::HasSubstr;

// Exercises how the account combines three layers for its heroes: the confirmed state in m_Heroes,
// m_HeroData and m_HeroTeam, the pending edits in m_SelectionRequest, and the definitions from the
// manager that stand in when neither has an answer. Most tests start with OwnKnight, make edits
// through the SetHero methods, then check which layer each getter reads. The same pending data is
// followed through pruning, committing, hero removal and a refusal. The remaining tests cover perk
// values by level, the line-up and player record of a local match, and the upkeep of owned
// instances.
class PlayerHeroesTest : public model_testing::AccountFixture {
 protected:
  // Reduces the instances to their definition ids, so a test compares content and order together.
  // Each card must have a skill definition, since the pointer is followed unchecked.
  static std::vector<std::string> Ids(const std::vector<SkillInstance>& cards) {
    std::vector<std::string> ids;
    for (const SkillInstance& card : cards) ids.push_back(card.m_SkillDef->m_Id);
    return ids;
  }
  // Keeps one entry per card, empty where the card has no rune, so index i here is the same card
  // as index i in Ids.
  static std::vector<std::optional<std::string>> Runes(const std::vector<SkillInstance>& cards) {
    std::vector<std::optional<std::string>> runes;
    for (const SkillInstance& card : cards) runes.push_back(card.m_RuneId);
    return runes;
  }

  const HeroDef& Knight() { return manager.GetHeroById("hero_0301"); }

  // The knight owned in its base skin with six held skills, and a second
  // skin owned but not chosen.
  HeroId OwnKnight() {
    // Ids run from skill_0301 to skill_0306. They have to be held because the chosen skills are
    // resolved against m_SkillData; removing one later is how the tests reach the fallback.
    for (int i = 1; i <= 6; ++i) Hold("skill_030" + std::to_string(i));
    Raid::SkinInstanceData skin("hero_0301_variant_01", 2);
    skin.m_Id = "hero_0301_variant_01";
    skin.m_Equipment = std::vector<Raid::AssetId>{};
    // Pushed before Own adds the base skin, which fixes the positions the tests rely on:
    // m_Heroes[0] is the second skin and m_Heroes[1] the base one. Swapping the two steps would
    // make those tests edit the wrong instance.
    player.m_Heroes.push_back(skin);
    return Own("hero_0301", "hero_0301_variant_00", "hero_0301_variant_00",
               Assets({"skill_0301", "skill_0302", "skill_0303", "skill_0304", "skill_0305", "skill_0306"}),
               {"perk_0302", "perk_0301"});
  }

  // Doubles as the equipment OwnKnight gives the base skin and as the knight's default skills, so
  // a test that must tell the two apart first chooses a different list.
  const std::vector<std::string> kKnightSkills = {"skill_0301", "skill_0302", "skill_0303",
                                                  "skill_0304", "skill_0305", "skill_0306"};
};

TEST_F(PlayerHeroesTest, APendingSkinIsTheSelectionButNotTheConfirmedInstance) {
  const HeroId base = OwnKnight();
  const HeroId skin = HeroId::FromSkinInstance(player.m_Heroes[0]);
  // Only the request changes here. The id, variant and variant instance getters below follow it to
  // the second skin, while GetSelectedHeroInstance still returns the base skin until a commit.
  player.SetHeroSkin("hero_0301", skin);
  EXPECT_EQ(player.GetSelectedHeroId("hero_0301"), skin);
  EXPECT_EQ(player.GetSelectedHeroVariant("hero_0301")->m_Id, "hero_0301_variant_01");
  EXPECT_EQ(player.GetSelectedVariantInstance("hero_0301"), &player.m_Heroes[0]);
  ASSERT_NE(player.GetSelectedHeroInstance("hero_0301"), nullptr);
  EXPECT_TRUE(base.MatchesSkinInstance(*player.GetSelectedHeroInstance("hero_0301")));
  EXPECT_EQ(player.GetDefaultVariantHeroId("hero_0301"), base);
  EXPECT_TRUE(player.OwnsNonDefaultSkin());
}

TEST_F(PlayerHeroesTest, AHeroNotOwnedHasNoSelectionTheDefaultVariantAndTheDefaultSkills) {
  EXPECT_FALSE(player.HasHero("hero_0302"));
  EXPECT_FALSE(player.GetSelectedHeroId("hero_0302").has_value());
  EXPECT_EQ(player.GetSelectedHeroInstance("hero_0302"), nullptr);
  EXPECT_EQ(player.GetSelectedHeroVariant("hero_0302")->m_Id, "hero_0302_variant_00");
  EXPECT_EQ(
      Ids(player.GetHeroSkills(manager.GetHeroById("hero_0302"))),
      (std::vector<std::string>{"skill_0311", "skill_0312", "skill_0313", "skill_0314", "skill_0315", "skill_0316"}));
  EXPECT_FALSE(player.GetDefaultVariantHeroId("hero_0302").has_value());
  EXPECT_FALSE(player.OwnsNonDefaultSkin());
  // The id names a real variant, yet nothing may be recorded: the setter has to check ownership
  // before it touches the request.
  player.SetHeroSkin("hero_0302", HeroId("hero_0302_variant_00", "hero_0302_variant_00", false));
  EXPECT_EQ(player.m_SelectionRequest.m_HeroSelection->Count(), 0u) << "a skin of a hero not owned is not chosen";
}

TEST_F(PlayerHeroesTest, ChosenSkillsCarryTheirRunesAndFallBackToTheDefaults) {
  const HeroId knight = OwnKnight();
  const std::vector<SkillInstance> skills = player.GetHeroSkills(Knight());
  EXPECT_EQ(Ids(skills), kKnightSkills);
  EXPECT_EQ(Runes(skills)[0], "rune_0301");
  EXPECT_FALSE(Runes(skills)[1].has_value());
  EXPECT_TRUE(player.IsTeamSkillSetupComplete());

  // Two skills in reverse order, so the checks show that the pending list wins over the owned
  // equipment and that its order is kept.
  player.SetHeroSkills(knight, Assets({"skill_0302", "skill_0301"}));
  EXPECT_EQ(Ids(*player.GetChosenSkills(knight)), (std::vector<std::string>{"skill_0302", "skill_0301"}));
  EXPECT_EQ(Ids(player.GetEquippedSkillInstances(knight)), (std::vector<std::string>{"skill_0302", "skill_0301"}));
  // With the knight in the team, completeness depends on its pending list, which fills two of six
  // slots.
  player.m_HeroTeam = std::vector<std::string>{"hero_0301"};
  EXPECT_FALSE(player.IsTeamSkillSetupComplete()) << "four skill slots are empty";

  // The two getters treat a missing skill differently. GetChosenSkills gives up the whole list and
  // returns all six defaults, which even include the removed skill_0302, whereas
  // GetEquippedSkillInstances just leaves the missing one out and returns skill_0301 alone.
  player.m_SkillData.Remove("skill_0302");
  EXPECT_EQ(Ids(*player.GetChosenSkills(knight)), kKnightSkills) << "a skill no longer held gives the defaults";
  EXPECT_EQ(Ids(player.GetEquippedSkillInstances(knight)), (std::vector<std::string>{"skill_0301"}));

  EXPECT_FALSE(player.GetChosenSkills(std::nullopt).has_value());
  EXPECT_THAT(Errors(), Contains(HasSubstr("Trying to get the chosen skills for a null heroId")));
  // The variant is owned but the instance id is not, so the lookup has to match both parts of the
  // id and gives an empty list.
  EXPECT_TRUE(player.GetEquippedSkillInstances(HeroId("hero_0301_variant_00", "elsewhere", false)).empty());
}

TEST_F(PlayerHeroesTest, APendingPerkListDecidesTheRunesAlone) {
  const HeroId knight = OwnKnight();
  EXPECT_EQ(player.GetSkillRune(knight, "skill_0301"), "rune_0301");
  EXPECT_EQ(player.GetSelectedHeroSkillRune("skill_0301"), "rune_0301");
  // The first slot is deliberately empty. Once a pending perk list exists it replaces the owned
  // perks as a whole: skill_0301 loses rune_0301 and skill_0302 gains rune_0302 through perk_0303.
  // GetEquippedPerks returns the empty slot too, so positions survive.
  player.SetHeroPerks(knight, {"", "perk_0303"});
  EXPECT_FALSE(player.GetSkillRune(knight, "skill_0301").has_value()) << "the owned instance's rune is not used";
  EXPECT_EQ(player.GetSkillRune(knight, "skill_0302"), "rune_0302");
  EXPECT_EQ(player.GetSelectedHeroSkillRune("skill_0301"), "rune_0301") << "the confirmed skin's rune";
  EXPECT_FALSE(player.GetSkillRune(std::nullopt, "skill_0301").has_value());
  EXPECT_FALSE(player.GetSkillRune(knight, "").has_value());
  EXPECT_EQ(player.GetEquippedPerks(knight), (std::vector<std::string>{"", "perk_0303"}));
}

TEST_F(PlayerHeroesTest, ChangesOnlyReachThePendingSelectionForOwnedInstances) {
  const HeroId knight = OwnKnight();
  // Same variant as the knight but an instance id the account lacks, so both setters must ignore
  // it.
  const HeroId stranger("hero_0301_variant_00", "not-owned", false);
  player.SetHeroPerks(stranger, {"perk_0301"});
  player.SetHeroSkills(stranger, Assets({"skill_0301"}));
  EXPECT_TRUE(player.m_SelectionRequest.m_HeroEquipments->empty());

  player.SetHeroSkills(knight, Assets({"skill_0302"}));
  // Perks set after skills for the same instance join the existing entry instead of adding a
  // second one, hence a size of 1 with both fields filled.
  player.SetHeroPerks(knight, {"perk_0301"});
  ASSERT_EQ(player.m_SelectionRequest.m_HeroEquipments->size(), 1u);
  const Model::SelectionRequest::EquipmentData& entry = (*player.m_SelectionRequest.m_HeroEquipments)[0];
  EXPECT_EQ(entry.m_Equipments, Assets({"skill_0302"}));
  EXPECT_EQ(entry.m_Perks, std::vector<std::string>{"perk_0301"});
  EXPECT_TRUE(player.IsSkillEquippedInSelection("skill_0302"));
  EXPECT_FALSE(player.IsSkillEquippedInSelection("skill_0301"));
}

TEST_F(PlayerHeroesTest, ASelectionEqualToTheAccountIsPrunedAndStartsOver) {
  const HeroId knight = OwnKnight();
  player.m_HeroTeam = std::vector<std::string>{"hero_0301", "hero_0302"};
  const HeroId skin = HeroId::FromSkinInstance(player.m_Heroes[0]);
  // Another hero's record points at the knight's second skin. The pending skin of hero_0301 must
  // still be compared with the record of hero_0301 and come out unchanged.
  player.m_HeroData["hero_0399"].m_Selected = skin;
  player.SetHeroTeam({"hero_0301", "hero_0302"});
  player.SetHeroSkin("hero_0301", knight);
  // The second skin owns an empty equipment list and was given no perks, so two empty lists equal
  // what it has. Together with the knight's own skills this makes two adjacent entries that change
  // nothing.
  player.SetHeroSkills(skin, {});
  player.SetHeroPerks(skin, {});
  player.SetHeroSkills(knight, *player.m_Heroes[1].m_Equipment);
  EXPECT_EQ(player.m_SelectionRequest.m_HeroEquipments->size(), 2u);
  // The query also prunes: it drops parts of the request that equal the account, which is why the
  // size of 2 is checked before it and the emptiness after it. Both neighbours must go, so
  // removing one entry may not skip the next.
  EXPECT_FALSE(player.HasPendingSelectionChanges()) << "two unchanged entries in a row are both dropped";
  EXPECT_FALSE(player.m_SelectionRequest.m_HeroTeam.has_value());
  EXPECT_EQ(player.m_SelectionRequest.m_HeroSelection->Count(), 0u);
  EXPECT_TRUE(player.m_SelectionRequest.m_HeroEquipments->empty());

  // Three of the six owned skills in the same order. Comparing just the shared positions would
  // call this equal, so the lengths must count as well.
  player.SetHeroSkills(knight, Assets({"skill_0301", "skill_0302", "skill_0303"}));
  EXPECT_TRUE(player.HasPendingSelectionChanges()) << "a prefix of the skills is a change";
  EXPECT_EQ(player.m_SelectionRequest.m_HeroEquipments->size(), 1u);
}

TEST_F(PlayerHeroesTest, ACommittedSelectionBecomesTheAccountsAndARemovedHeroLeavesIt) {
  const HeroId knight = OwnKnight();
  const HeroId skin = HeroId::FromSkinInstance(player.m_Heroes[0]);
  player.SetHeroTeam({"hero_0301"});
  player.SetHeroSkin("hero_0301", skin);
  player.SetHeroSkills(skin, Assets({"skill_0303"}));
  player.SetHeroPerks(knight, {"perk_0303"});
  // The commit writes each pending part to its confirmed place: the team, the selected skin,
  // skills on m_Heroes[0] and perks on m_Heroes[1]. It also clears the request, so the edits below
  // start from nothing.
  player.CommitSelection();
  EXPECT_EQ(player.m_HeroTeam, std::vector<std::string>{"hero_0301"});
  EXPECT_EQ(player.m_HeroData.At("hero_0301").m_Selected, skin);
  EXPECT_EQ(player.m_Heroes[0].m_Equipment, Assets({"skill_0303"}));
  EXPECT_EQ(player.m_Heroes[1].m_Perks->m_Equipment, std::vector<std::string>{"perk_0303"});
  EXPECT_FALSE(player.m_SelectionRequest.m_HeroTeam.has_value());

  player.SetHeroSkin("hero_0301", knight);
  player.SetHeroPerks(knight, {"perk_0301"});
  player.SetHeroPerks(skin, {"perk_0301"});
  // Removal goes by instance for equipment and by hero for the skin choice: the knight's entry and
  // the pending choice for hero_0301 disappear, while the entry of the other skin stays.
  player.RemoveHeroFromSelection(knight);
  ASSERT_EQ(player.m_SelectionRequest.m_HeroEquipments->size(), 1u);
  EXPECT_EQ((*player.m_SelectionRequest.m_HeroEquipments)[0].m_HeroId, skin);
  EXPECT_EQ(player.m_SelectionRequest.m_HeroSelection->Count(), 0u);
}

TEST_F(PlayerHeroesTest, ARefusedSelectionRemovesWhatIsNoLongerOwned) {
  const HeroId knight = OwnKnight();
  // Gives skill_0301 a collectible whose instance id is c-1, so the error below can take away that
  // one collectible and leave the skill itself held.
  auto collectible = std::make_shared<Raid::SkillInstanceData>(1, 0, std::string("skill_0301"));
  auto data = std::make_shared<Raid::CollectibleData>();
  data->m_Id = "c-1";
  collectible->m_Collectible = data;
  player.m_SkillData.At("skill_0301").AddCollectible(collectible);
  Raid::EmoteInstanceData emote;
  emote.m_DefId = "emote_0301";
  player.m_Emotes.AddEmote(emote);

  Model::SelectionErrorResponse error;
  error.notOwnedCollectibles.emplace();
  (*error.notOwnedCollectibles)[Raid::CollectibleKind::SKILLS] = {Raid::AssetId("skill_0301", "c-1")};
  (*error.notOwnedCollectibles)[Raid::CollectibleKind::HEROES] = {Raid::AssetId("hero_0301_variant_01", std::nullopt)};
  (*error.notOwnedCollectibles)[Raid::CollectibleKind::EMOTES] = {Raid::AssetId("emote_0301", std::nullopt)};
  // An engaged but empty setup replaces the emote setup with an empty one.
  error.emotesSetup = std::vector<Raid::AssetId>{};
  player.SetHeroPerks(knight, {"perk_0301"});
  // Applies the refusal to owned things alone: the collectible, the second skin and the emote go.
  // The hero record stays because the error carries none, and the pending perks stay for the
  // caller to reset.
  player.ApplySelectionError(error);
  EXPECT_EQ(player.m_SkillData.At("skill_0301").m_Collectibles.Count(), 0u);
  EXPECT_EQ(player.m_Heroes.size(), 1u);
  EXPECT_TRUE(player.m_Emotes.m_Collection->empty());
  EXPECT_TRUE(player.m_Emotes.m_Setup->empty());
  EXPECT_TRUE(player.HasHero("hero_0301")) << "no hero records were sent";
  EXPECT_EQ(player.m_SelectionRequest.m_HeroEquipments->size(), 1u) << "the caller resets the selection";
}

TEST_F(PlayerHeroesTest, PerkStatsReadTheEntryOfTheAccountLevel) {
  const HeroId knight = OwnKnight();
  struct Case {
    int32_t level;
    int32_t health;
    bool logged;
  };
  // Levels 1 and 3 have their own entries. Level 9 lies past the last one and uses the 30 of the
  // highest, level 0 lies before the first and uses the 10 of the lowest, and both of these log an
  // error.
  for (const Case& c : {Case{1, 10, false}, Case{3, 30, false}, Case{9, 30, true}, Case{0, 10, true}}) {
    player.m_Level = c.level;
    // Errors pile up across the cases, so each case looks for growth instead of a non-empty list.
    const std::size_t before = Errors().size();
    EXPECT_EQ(player.GetPerkStats(knight).m_Health, c.health) << c.level;
    EXPECT_EQ(Errors().size() > before, c.logged) << c.level;
  }
  EXPECT_EQ(player.GetPerkStats(std::nullopt).m_Health, 0);
}

TEST_F(PlayerHeroesTest, TheTeamPerkUnlocksComeFromTheSelectedVariant) {
  OwnKnight();
  const HeroId skin = HeroId::FromSkinInstance(player.m_Heroes[0]);
  // Sets the confirmed selection directly, without a pending request, because the unlocks are read
  // from the confirmed skin and team.
  player.m_HeroData.At("hero_0301").m_Selected = skin;
  player.m_HeroTeam = std::vector<std::string>{"hero_0301"};
  PlayerData next;
  // The new account data takes the unlocks from the old one, keyed by the selected variant's id
  // rather than the hero's. The perk is compared by address, so it must be the manager's own
  // definition.
  next.KeepTeamPerkUnlocksOf(player);
  ASSERT_EQ(next.m_PreviousPerks.size(), 1u);
  EXPECT_EQ(next.m_PreviousPerks[0].first, "hero_0301_variant_01");
  EXPECT_EQ(next.m_PreviousPerks[0].second.m_PerkDef, &manager.GetPerkById("perk_0301"));
  player.m_HeroTeam = std::vector<std::string>{"hero_0302"};
  EXPECT_TRUE(player.GetTeamPerkUnlocks().empty()) << "only heroes of the confirmed team";
}

TEST_F(PlayerHeroesTest, TheLineUpOfALocalMatchTakesTheChosenTeam) {
  OwnKnight();
  player.m_SkillData.Remove("skill_0304");
  player.m_HeroTeam = std::vector<std::string>{"hero_0302"};
  // The pending team differs from the confirmed one, so finding hero_0301 first proves which was
  // used. An explicit list, as in the last check, overrides both.
  player.SetHeroTeam({"hero_0301", "hero_0303"});
  const std::vector<Raid::HeroLineUp::HeroConfig> configs = player.BuildHeroConfigs(std::nullopt);
  ASSERT_EQ(configs.size(), 2u);
  EXPECT_EQ(configs[0].m_HeroId, "hero_0301");
  EXPECT_EQ(configs[0].m_Skin->m_Id, "hero_0301_variant_00");
  ASSERT_EQ(configs[0].m_Skills->size(), 6u);
  EXPECT_EQ((*configs[0].m_Skills)[0]->m_DefId, "skill_0301");
  // Index 3 is skill_0304, removed above. The list keeps its six positions, so later skills do not
  // move up a slot.
  EXPECT_FALSE((*configs[0].m_Skills)[3].has_value()) << "a skill not held leaves its slot empty";
  EXPECT_FALSE(configs[1].m_Skin.has_value());
  EXPECT_EQ(player.BuildHeroConfigs(std::vector<std::string>{"hero_0302"})[0].m_HeroId, "hero_0302");
}

TEST_F(PlayerHeroesTest, ThePlayerRecordOfALocalMatch) {
  player.m_Level = 7;
  player.m_ELO = 640;
  player.m_MaxELO = 700;
  player.m_AvatarId = "avatar_0301";
  player.m_LeaguePVE = Raid::League::SILVER;
  struct Case {
    bool bot;
    int32_t level;
    std::string id;
    std::string name;
    int32_t shownLevel;
  };
  // The bot case passes level 0 and shows the account's level 7 with a marked id and name; the
  // other passes level 3 and shows 3. ELO, league and avatar come from the account in both, while
  // the victory and defeat values are passed through.
  for (const Case& c : {Case{true, 0, "[BOT]", "[BOT]Rowan", 7}, Case{false, 3, "player-0001", "Rowan", 3}}) {
    const Raid::PlayerInfo info = player.GetPlayerInfo(c.bot, c.level, 12, -9, 1.5f);
    EXPECT_EQ(info.m_Id, c.id);
    EXPECT_EQ(info.m_Username, c.name);
    EXPECT_EQ(info.m_Level, c.shownLevel);
    EXPECT_EQ(info.m_AvatarId, "avatar_0301");
    EXPECT_EQ(info.m_ELO, 640);
    EXPECT_EQ(info.m_MaxELO, 700);
    EXPECT_EQ(info.m_League, Raid::League::SILVER);
    EXPECT_EQ(info.m_VictoryELO, 12);
    EXPECT_EQ(info.m_DefeatELO, -9);
  }
}

TEST_F(PlayerHeroesTest, OwnedInstancesAreFoundReplacedAndRemovedByIdentity) {
  const HeroId knight = OwnKnight();
  EXPECT_EQ(player.GetHeroLevel(knight), 1);
  EXPECT_EQ(player.GetHeroLevel(std::nullopt), -1);
  // Two owned skins of the same hero give its id once.
  EXPECT_EQ(player.GetOwnedHeroDefIds(), std::vector<std::string>{"hero_0301"});
  Raid::SkinInstanceData levelled("hero_0301_variant_00", 4);
  levelled.m_Id = "hero_0301_variant_00";
  // Variant and instance id both match the base skin, so its level goes from 1 to 4 and the count
  // stays at 2.
  player.AddOrReplaceHeroInstance(levelled);
  EXPECT_EQ(player.GetHeroLevel(knight), 4);
  EXPECT_EQ(player.m_Heroes.size(), 2u);
  Raid::SkinInstanceData minted("hero_0301_variant_00", 1);
  minted.m_Id = "m-1";
  // Same variant with a new instance id is a separate instance, which brings the count to 3.
  player.AddOrReplaceHeroInstance(minted);
  EXPECT_EQ(player.GetHeroInstancesOfVariant("hero_0301_variant_00").size(), 2u);
  // Without an instance id the variant id is enough to find the second skin; the count drops from
  // 3 to 2.
  player.RemoveHeroInstance(Raid::AssetId("hero_0301_variant_01", std::nullopt));
  EXPECT_EQ(player.m_Heroes.size(), 2u);
  EXPECT_FALSE(player.OwnsHeroVariant("hero_0301_variant_01"));
}

}  // namespace
