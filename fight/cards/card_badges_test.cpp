// The combat value badge and the level badge.
#include <gtest/gtest.h>

#include <string>

#include "content/defs/rarity_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/skill_visuals_combat_value.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/cards/skill_visuals_level.h"
#include "fight/testing/cards_fixture.h"

namespace fight {

namespace {

using engine::testing::The;
using fight::CardTemplates;
using COMBAT_VALUE = Raid::COMBAT_VALUE;
using ICON = SkillVisualsCombatValue::ICON;
using Target = Raid::TargetType;

// Both badges belong to one hand card, and the tests call their `Setup` directly instead of
// setting up a skill on the card. Whatever one call leaves on a badge is therefore still there for
// the next call in the same test.
class CardBadges : public fight_testing::CardsFixture {
 protected:
  // Stays above the two badges: members are initialised in declaration order, and `value` and
  // `level` are read out of `face`.
  SkillVisualsHandler& face = MakeCard<SkillVisualsHandler>(CardTemplates::kHandCard);
  SkillVisualsCombatValue& value = The(face.m_CombatValue);
  SkillVisualsLevel& level = The(face.m_ContainerLevel);
  const RarityDef& rare = The(GameUtils::GameData().GetRarityById(Raid::RarityType::RARE));

  std::string BadgeText() const { return The(value.m_Text).Text(); }
  // An image without a sprite gives an empty name, so a missing icon fails the comparison rather
  // than dereferencing null.
  std::string Icon() const {
    const engine::SpritePtr& sprite = The(value.m_BackgroundImage).GetSprite();
    return sprite != nullptr ? sprite->name : std::string();
  }
  std::string LevelText() const { return The(level.m_TextLevel).Text(); }
};

// The symbol is a sprite tag appended to the value text, so "5" on SELF becomes "5" plus the
// symbol_self tag. ALL_ENEMIES and ALL_ALLIES share one symbol, while ALL and ENEMY add none.
TEST_F(CardBadges, TheTargetSymbolFollowsTheValue) {
  const struct {
    Target target;
    const char* text;
  } cases[] = {
      {Target::SELF, "5<sprite tint=1 name=symbol_self>"},
      {Target::ALL_ENEMIES, "5<sprite tint=1 name=frame_aoe_symbol>"},
      {Target::ALL_ALLIES, "5<sprite tint=1 name=frame_aoe_symbol>"},
      {Target::RANDOM_ENEMY, "5<sprite tint=1 name=symbol_random_02>"},
      {Target::ADJACENT_ALLIES, "5<sprite tint=1 name=symbol_adjacents>"},
      {Target::ALL, "5"},
      {Target::ENEMY, "5"},
  };
  for (const auto& c : cases) {
    value.Setup(COMBAT_VALUE::DAMAGE, "5", c.target, ICON::DEFAULT);
    EXPECT_EQ(BadgeText(), c.text) << static_cast<int>(c.target);
  }
}

// An icon kind other than DEFAULT wins over the value: DAMAGE with the MAX_HEALTH kind shows
// combat_heal. The rows share one badge and must keep their order, because the third expects the
// sprite that the second one set.
TEST_F(CardBadges, TheIconComesFromTheIconKindOrTheValue) {
  const struct {
    COMBAT_VALUE value;
    ICON icon;
    const char* sprite;
  } cases[] = {
      {COMBAT_VALUE::DAMAGE, ICON::MAX_HEALTH, "combat_heal"},
      {COMBAT_VALUE::MAX_HEALTH, ICON::DEFAULT, "combat_max_health"},
      // STATUS_1 with the default icon keeps the one there is.
      {COMBAT_VALUE::STATUS_1, ICON::DEFAULT, "combat_max_health"},
      {COMBAT_VALUE::STATUS_1, ICON::BUFF, "combat_buff"},
      {COMBAT_VALUE::SPECIAL, ICON::DEFAULT, "combat_other"},
      {COMBAT_VALUE::HEAL, static_cast<ICON>(9), "combat_other"},
  };
  for (const auto& c : cases) {
    value.Setup(c.value, "1", Target::ENEMY, c.icon);
    EXPECT_EQ(Icon(), c.sprite) << static_cast<int>(c.value) << " " << static_cast<int>(c.icon);
  }
}

// The first `Setup` gives the badge something to lose. With `m_Disable` set, the second must hide
// the object and leave both the "5" text and the damage icon, writing nothing of the HEAL "9".
TEST_F(CardBadges, ADisabledBadgeOnlyHidesItself) {
  value.GetObject().SetActive(true);
  value.Setup(COMBAT_VALUE::DAMAGE, "5", Target::SELF, ICON::DEFAULT);
  value.m_Disable = true;
  value.Setup(COMBAT_VALUE::HEAL, "9", Target::ENEMY, ICON::DEFAULT);
  EXPECT_FALSE(value.GetObject().ActiveSelf());
  EXPECT_EQ(BadgeText(), "5<sprite tint=1 name=symbol_self>");
  EXPECT_EQ(Icon(), "combat_damage");
}

// The total includes the extra levels: 7 with 2 extra reads as 7 - 2 = 5 owned and +2 in gold.
// Ignoring the header shows the plain total, 7. An extra of -1 is not subtracted, so 3 stays
// "Level 3" and does not become 4.
TEST_F(CardBadges, TheLevelTextHasTheOwnedLevelAndTheExtraLevelsInGold) {
  const struct {
    int total;
    int extra;
    bool ignoreHeader;
    const char* text;
  } cases[] = {
      {7, 2, false, "Level 5 <color=#F0C03CFF>+2</color>"},
      {7, 2, true, "7"},
      {3, 0, false, "Level 3"},
      {3, -1, false, "Level 3"},
  };
  for (const auto& c : cases) {
    level.m_IgnoreLevelHeader = c.ignoreHeader;
    level.Setup(rare, c.total, c.extra);
    EXPECT_EQ(LevelText(), c.text) << c.total << " +" << c.extra;
  }
}

// `Setup` colours a marker even when it has no sprite, but turns off the image and not its object.
// Marker 0 keeps its sprite and so shows that the others still draw.
TEST_F(CardBadges, MarkersTakeTheRarityColourAndDrawOnlyWithASprite) {
  engine::Image& bare = The(level.m_RarityImages[1]);
  bare.SetSprite(nullptr);
  level.Setup(rare, 4, 0);
  EXPECT_EQ(bare.GetColor(), rare.m_SpellMarkerColor);
  EXPECT_FALSE(bare.Enabled());
  EXPECT_TRUE(bare.GetObject().ActiveSelf());
  EXPECT_TRUE(The(level.m_RarityImages[0]).Enabled());
  EXPECT_EQ(The(level.m_TextLevel).GetColor(), rare.m_UICosmeticsData.m_TextsColor);
}

// The marker must end up with exactly the filter's colour. The text colour is read before the
// filter so that it can be compared afterwards, and the last `Setup` shows that a tint does not
// outlast the next set-up.
TEST_F(CardBadges, AColourFilterTintsTheMarkersAndLeavesTheText) {
  level.Setup(rare, 4, 0);
  const engine::Color text = The(level.m_TextLevel).GetColor();
  level.ApplyColorFilter({0.5f, 0.5f, 0.5f, 1.0f});
  EXPECT_EQ(The(level.m_RarityImages[0]).GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_EQ(The(level.m_TextLevel).GetColor(), text);
  level.Setup(rare, 4, 0);
  EXPECT_EQ(The(level.m_RarityImages[0]).GetColor(), rare.m_SpellMarkerColor);
}

// Hiding turns off the badge's object and the marker's object separately, so `Setup` has to turn
// both on again. `CardHandler` depends on this: it hides the badge for a passive or ultimate
// skill, and the same card may show an ordinary skill next.
TEST_F(CardBadges, AHiddenBadgeComesBackWithTheNextSetUp) {
  level.Show(false);
  EXPECT_FALSE(level.GetObject().ActiveSelf());
  EXPECT_FALSE(The(level.m_RarityImages[0]).GetObject().ActiveSelf());
  level.Setup(rare, 2, 0);
  EXPECT_TRUE(level.GetObject().ActiveSelf());
  EXPECT_TRUE(The(level.m_RarityImages[0]).GetObject().ActiveSelf());
}

}  // namespace

}  // namespace fight
