/*
 * Tests the versus intro and the raid modifier icon on trees built by their real layout functions.
 * Each fixture builds its widget on the shared canvas and loads the shipped content; the tests
 * then call Setup and read the resulting texts, sprites and active flags back from the handler's
 * references. Several tests call Setup twice on one widget, since what the second call leaves
 * untouched is part of the behaviour they pin down.
 */
#include "fight/hud/match_versus_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/defs/avatar_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/power_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/text_table.h"
#include "core/text/translation.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/engine.h"
#include "engine/testing/the.h"
#include "engine/text/localization.h"
#include "fight/hud/match_versus_layout.h"
#include "fight/hud/raid_modifier_icon_handler.h"
#include "fight/hud/raid_modifier_icon_layout.h"
#include "fight/hud/raid_widget_templates.h"
#include "fight/hud/versus_panel_handler.h"
#include "fight/testing/raid_widgets_fixture.h"
#include "sim/records/sim_config.h"

namespace fight {

namespace {

using engine::testing::The;
using Strings = std::vector<std::string>;
using HeroConfig = Raid::HeroLineUp::HeroConfig;

Raid::PlayerInfo Player(const std::string& id, const std::string& name, int elo, const std::string& avatar) {
  Raid::PlayerInfo info;
  info.m_Id = id;
  info.m_Username = name;
  info.m_ELO = elo;
  info.m_AvatarId = avatar;
  return info;
}

// Without `collectible` the hero still gets a skin, but one with no collectible data, which is the
// plain case that hides the badge.
HeroConfig Hero(const std::string& id, std::optional<std::int64_t> collectible = std::nullopt) {
  HeroConfig hero;
  hero.m_HeroId = id;
  hero.m_Skin = Raid::SkinInstanceData(id + "_skin", 1);
  if (collectible) {
    auto data = std::make_shared<Raid::CollectibleData>();
    data->m_Id = "minted";
    data->m_Number = *collectible;
    hero.m_Skin->m_Collectible = data;
  }
  return hero;
}

// The engine's seat of the fight screen, as the registration hands it in.
VersusPanelServices FightSeat(engine::Engine& engine) {
  VersusPanelServices services;
  services.m_Fight = &RaidWidgetSlot(engine);
  return services;
}

// The fixture is a base class, so its canvas and engine already exist when the constructor's
// initialiser builds `versus` from them.
class VersusTest : public ::testing::Test, public fight_testing::RaidWidgetsFixture {
 protected:
  VersusTest() : versus(fight::BuildMatchVersus(*canvasObject, FightSeat(e))) {
    // Has to run before the loops below, which look up the loaded definitions and write sprites
    // into them.
    LoadShippedContent();
    // Pictures as their loading leaves them, one of its own per definition.
    for (const char* id : {"hero_0001", "hero_0002", "hero_0003", "hero_0004"})
      GameUtils::GameData().GetHeroById(id).m_VersusScreenImage = engine::Sprite::Make(id, 10.0f, 10.0f);
    for (const char* id : {"avatar_0001", "avatar_0002"})
      GameUtils::GameData().GetAvatarById(id).m_Image = engine::Sprite::Make(id, 10.0f, 10.0f);
    // The panels were built with the slot while it was still to be filled here; they read the
    // fight through it later, at Setup.
    RaidWidgetSlot(e).Fill(fight);
    // Setup compares this id with the first player's, so a test makes someone the local player by
    // naming them "me".
    slots.player.id = "me";
  }

  VersusPanelHandler& player() { return The(versus.m_PlayerPanel); }
  VersusPanelHandler& enemy() { return The(versus.m_EnemyPanel); }
  static std::string Name(VersusPanelHandler& panel) { return The(panel.m_PlayerName).Text(); }
  // Each hero's sprite is named after its definition id, so the name returned tells which hero a
  // slot shows; "none" stands for a slot without a sprite.
  static std::string HeroPicture(VersusPanelHandler& panel, std::size_t slot) {
    const engine::SpritePtr& sprite = The(panel.m_HeroLineupImages[slot]).GetSprite();
    return sprite != nullptr ? sprite->name : std::string("none");
  }

  MatchVersusHandler& versus;
};

// Ann is player 1 and Bob player 2 in both cases, and only the id "me" moves between them. When
// Bob has it, he must appear on the player panel with hero_0003, the first hero of the second
// line-up, while Ann and hero_0001 move to the enemy panel.
TEST_F(VersusTest, TheSignedInPlayerGoesOnTheirPanelWhicheverSideTheyAre) {
  const Raid::HeroLineUp lineUp({{Hero("hero_0001"), Hero("hero_0002")}}, {{Hero("hero_0003"), Hero("hero_0004")}});
  const struct {
    bool localFirst;
    std::string playerName, enemyName, playerHero, enemyHero, playerAvatar;
  } cases[] = {{true, "Ann", "Bob", "hero_0001", "hero_0003", "avatar_0002"},
               {false, "Bob", "Ann", "hero_0003", "hero_0001", "avatar_0001"}};
  for (const auto& c : cases) {
    const Raid::PlayerInfo ann = Player(c.localFirst ? "me" : "other1", "Ann", 1200, "avatar_0002");
    const Raid::PlayerInfo bob = Player(c.localFirst ? "other2" : "me", "Bob", 1300, "avatar_0001");
    versus.Setup(ann, bob, lineUp);
    EXPECT_EQ(Name(player()), c.playerName) << c.localFirst;
    EXPECT_EQ(Name(enemy()), c.enemyName) << c.localFirst;
    EXPECT_EQ(HeroPicture(player(), 0), c.playerHero) << c.localFirst;
    EXPECT_EQ(HeroPicture(enemy(), 0), c.enemyHero) << c.localFirst;
    EXPECT_EQ(The(player().m_PlayerAvatar).GetSprite()->name, c.playerAvatar) << c.localFirst;
  }
  versus.GetObject().SetActive(true);
  Snapshot();
}

// The match kind is changed on the fight after the panel was built, so this also shows that the
// kind is read at each Setup. Only the tournament has its own trophy here; training shares the one
// of PVP.
TEST_F(VersusTest, TheEloEndsWithTheTrophyOfTheMatchKind) {
  const struct {
    Raid::SimulationType type;
    std::string elo;
  } cases[] = {{Raid::SimulationType::TOURNAMENT, "1500<sprite name=trophy_event_icon>"},
               {Raid::SimulationType::PVP, "1500<sprite name=trophy_icon>"},
               {Raid::SimulationType::TRAINING, "1500<sprite name=trophy_icon>"}};
  for (const auto& c : cases) {
    fight.config.m_SimulationType = c.type;
    player().Setup(Player("me", "Ann", 1500, "avatar_0002"), {});
    EXPECT_EQ(The(player().m_PlayerElo).Text(), c.elo);
  }
}

// Goes through the registered template instead of the fixture's own build, to prove that the
// registration hands both panels the fight slot. The kind is set only after the instance exists,
// so a value copied at registration or instantiation would fail.
TEST_F(VersusTest, TheRegisteredIntroReadsTheMatchKindOfTheFightScreen) {
  RegisterRaidWidgetTemplates(e);
  const engine::Object* original = e.GetTemplates().Get(RaidWidgetTemplates::kMatchVersus);
  ASSERT_NE(original, nullptr);
  const MatchVersusHandler& shown = The(e.Instantiate(*original, canvasObject).Get<MatchVersusHandler>());
  fight.config.m_SimulationType = Raid::SimulationType::TOURNAMENT;
  for (VersusPanelHandler* panel : {shown.m_PlayerPanel.Get(), shown.m_EnemyPanel.Get()}) {
    The(panel).Setup(Player("me", "Ann", 1500, "avatar_0002"), {});
    EXPECT_EQ(The(panel->m_PlayerElo).Text(), "1500<sprite name=trophy_event_icon>");
  }
}

TEST_F(VersusTest, CollectibleSkinsShowTheirNumberInFullAndOthersHideTheBadge) {
  VersusPanelHandler& panel = player();
  // The second number, five billion, does not fit in 32 bits, so a narrowed or abbreviated number
  // would show up in the comparison.
  panel.Setup(Player("me", "Ann", 1, "avatar_0002"),
              {Hero("hero_0001", 7), Hero("hero_0002", 5'000'000'000LL), Hero("hero_0003", 12)});
  const Strings numbers = {The(panel.m_CollectibleTexts[0]).Text(), The(panel.m_CollectibleTexts[1]).Text(),
                           The(panel.m_CollectibleTexts[2]).Text()};
  EXPECT_EQ(numbers, (Strings{"#7", "#5000000000", "#12"}));
  // Two heroes after three cover both leftovers: slot 1 gets a hero with a plain skin, so its
  // badge hides, and slot 2 gets no hero at all, so it keeps everything from the first call.
  panel.Setup(Player("me", "Ann", 1, "avatar_0002"), {Hero("hero_0001", 9), Hero("hero_0004")});
  EXPECT_TRUE(The(panel.m_MintedContainers[0]).ActiveSelf());
  EXPECT_FALSE(The(panel.m_MintedContainers[1]).ActiveSelf());
  EXPECT_EQ(The(panel.m_CollectibleTexts[1]).Text(), "#5000000000") << "a plain skin keeps the old number";
  EXPECT_TRUE(The(panel.m_MintedContainers[2]).ActiveSelf()) << "the slot past the line-up is left alone";
  EXPECT_EQ(HeroPicture(panel, 2), "hero_0003");
}

// The first Setup gives slot 0 a picture, a badge and a number, so that the second one, with no
// heroes, has something it could wrongly clear. Name, rating and avatar must still change to
// Cid's.
TEST_F(VersusTest, AnEmptyLineUpFillsThePlayerAndTouchesNoHeroSlot) {
  VersusPanelHandler& panel = player();
  panel.Setup(Player("me", "Ann", 1, "avatar_0002"), {Hero("hero_0001", 3)});
  panel.Setup(Player("me", "Cid", 2, "avatar_0001"), {});
  EXPECT_EQ(Name(panel), "Cid");
  EXPECT_EQ(The(panel.m_PlayerElo).Text(), "2<sprite name=trophy_icon>");
  EXPECT_EQ(The(panel.m_PlayerAvatar).GetSprite()->name, "avatar_0001");
  EXPECT_EQ(HeroPicture(panel, 0), "hero_0001");
  EXPECT_TRUE(The(panel.m_MintedContainers[0]).ActiveSelf());
  EXPECT_EQ(The(panel.m_CollectibleTexts[0]).Text(), "#3");
}

TEST_F(VersusTest, TheIntroPlaysUntilItsEndCallsTheExitSound) {
  versus.GetObject().SetActive(true);
  h.Step();
  // Takes the sounds played so far, so that the final comparison sees only those of the intro.
  TakeSounds();
  versus.PlayAnimation();
  EXPECT_TRUE(versus.IsPlayingAnimation());
  h.SetFrameTime(0.1f);
  // At 0.1 seconds a frame, 100 steps give the intro up to about ten seconds to end; the assertion
  // stops the test if it is still playing.
  ASSERT_TRUE(h.StepUntil([&] { return !versus.IsPlayingAnimation(); }, 100));
  EXPECT_EQ(TakeSounds(), Strings{"VERSUS_ANIM"});
}

class RaidModifierIconTest : public ::testing::Test, public fight_testing::RaidWidgetsFixture {
 protected:
  RaidModifierIconTest() : icon(fight::BuildRaidModifierIcon(*canvasObject, "ModifierPlayer", {0.0f, 0.0f})) {
    LoadShippedContent();
  }

  std::string Tooltip() const { return The(icon.m_TooltipPlayerModifier).m_TidTag; }
  std::string Frame() const { return The(icon.m_ImageFrame).GetSprite()->name; }

  RaidModifierIconHandler& icon;
};

// The tooltip is one string: the coloured name, a line break and then the description. The test
// splits it by checking the expected head and cutting that many characters off, so the
// description's wording is not fixed here.
TEST_F(RaidModifierIconTest, EachSideHasItsFrameAndNameColourOverTheLevelsDescription) {
  const PowerDef& power = GameUtils::GameData().GetPowerById("power_0001");
  const std::string name = GameUtils::GetTranslation(power.m_NameTID);
  // An empty name would make the expected heads meaningless, so the test stops here in that case.
  ASSERT_FALSE(name.empty());
  const struct {
    bool isPlayer;
    std::string frame, head;
  } cases[] = {{true, "raid_modifier_frame_player", "<color=#6DAEFF><b>" + name + "</b></color>\n"},
               {false, "raid_modifier_frame_enemy", "<color=#FF5F5F><b>" + name + "</b></color>\n"}};
  for (const auto& c : cases) {
    icon.Setup("power_0001", 2, c.isPlayer);
    EXPECT_EQ(Frame(), c.frame);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the tooltip begins with the head.
    ASSERT_EQ(Tooltip().rfind(c.head, 0), 0u) << Tooltip();
    const std::string description = Tooltip().substr(c.head.size());
    EXPECT_FALSE(description.empty());
    EXPECT_EQ(description.find("TID_"), std::string::npos) << "the description is translated: " << description;
  }
  EXPECT_TRUE(The(icon.m_TooltipPlayerModifier).m_TidIsText) << "the tooltip shows the text as written";
}

TEST_F(RaidModifierIconTest, ANameWithoutTranslationShowsItsTextIdAndASecondSetupReplacesAll) {
  icon.Setup("power_0001", 1, true);
  const std::string first = Tooltip();
  const PowerDef& other = GameUtils::GameData().GetPowerById("power_0002");
  // A text table in English without the powers' texts.
  engine::Localization& texts = e.Facility<core::TextTable>().Table();
  // `texts` is a reference, so the assignment empties the table that the engine itself holds; the
  // JSON then adds one term that has nothing to do with powers.
  texts = engine::Localization();
  ASSERT_TRUE(texts.LoadJson(R"({"languages": [{"name": "English", "code": "en", "rightToLeft": false}],
                                 "terms": {"MISC/TID_FREE": {"en": "Free"}}})",
                             "test"));
  icon.Setup("power_0002", 1, false);
  EXPECT_EQ(Tooltip().rfind("<color=#FF5F5F><b>" + other.m_NameTID + "</b></color>\n", 0), 0u) << Tooltip();
  EXPECT_EQ(Frame(), "raid_modifier_frame_enemy");
  // The part after the first line break is the first power's description; finding it in the new
  // tooltip would mean that the second Setup had appended to the old text.
  EXPECT_EQ(Tooltip().find(first.substr(first.find('\n') + 1)), std::string::npos) << "nothing of the first remains";
}

// The failing call asks for the enemy side, so an icon that changed its frame before looking up
// the power would be caught by the frame check. The journal must hold exactly one message about
// it.
TEST_F(RaidModifierIconTest, AnUnknownPowerLeavesTheIconAndSaysSo) {
  icon.Setup("power_0001", 1, true);
  const std::string before = Tooltip();
  icon.Setup("no_such_power", 1, false);
  EXPECT_EQ(Tooltip(), before);
  EXPECT_EQ(Frame(), "raid_modifier_frame_player");
  EXPECT_TRUE(h.GetJournal().Count("game", "RaidModifierIconHandler: no power") == 1);
}

}  // namespace

}  // namespace fight
