// A power's description at a level and a perk's name and tooltip.
#include <gtest/gtest.h>

#include <string>

#include "content/defs/perk_def.h"
#include "content/defs/power_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/testing/describe_fixture.h"
#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"

namespace {

using PowerTextsTest = content_testing::DescribeFixture;

// The list gets one entry, so level 1 is listed and a higher level runs past its end. The level
// tests below depend on this.
PowerEffectData FixedStats(Raid::CharacterStats stats) {
  PowerEffectData effect;
  effect.m_InstantEffect = Raid::InstantEffectType::STAT_CHANGES;
  effect.m_StatChangesPerLevel = {stats};
  return effect;
}

// Each power shares one description id, whose fixture text is "Draw a card.", so a case tells from
// that sentence whether the description text was used.
PowerDef Power(std::vector<PowerEffectData> effects) {
  PowerDef power;
  power.m_DescriptionTID = "POWERS/TID_TONIC_DESC";
  power.m_Effects = std::move(effects);
  return power;
}

const std::string kHealth = "{nb}<sprite name=icon_health>+10%{/nb}";
const std::string kCrit = "{nb}<color=#FFFFFFFF><sprite tint=1 name=icon_crit></color>+5%{/nb}";

TEST_F(PowerTextsTest, FixedStatChangesMakeTheStatLine) {
  PowerEffectData draw;
  draw.m_InstantEffect = Raid::InstantEffectType::DRAW;
  PowerEffectData undefinedStatus;
  undefinedStatus.m_InstantEffect = Raid::InstantEffectType::APPLY_STATUS_EFFECT;
  // The 7 attack appears in no expected text: an effect with a stats multiplier adds nothing to
  // the stat line, unlike the fixed effects around it.
  PowerEffectData scaled = FixedStats(Raid::CharacterStats(0, 7, 0, 0, 0));
  scaled.m_StatsMultiplier = static_cast<Raid::StatsMultiplierType>(1);
  const PowerEffectData fixed = FixedStats(Raid::CharacterStats(10, 0, 0, 5, 0));
  // With only stat changes, the "[increasestatsK]" heading stands in for the description text. Any
  // other effect, even one without a status set, drops the heading and puts the description on the
  // line after the stats. Fixed effects are summed per stat: health 10 - 10 = 0 disappears, and
  // crit 5 + 1 = 6 shows as +6%.
  const struct {
    PowerDef power;
    std::string text;
  } cases[] = {
      {Power({}), "Draw a card."},
      {Power({fixed}), "[increasestatsK]\n" + kHealth + " " + kCrit},
      {Power({fixed, draw}), kHealth + " " + kCrit + "\nDraw a card."},
      {Power({FixedStats(Raid::CharacterStats(0, -3, 0, 0, 0))}),
       "[increasestatsK]\n{nb}<sprite name=icon_attack><color=#EA3132>-3%</color>{/nb}"},
      {Power({fixed, FixedStats(Raid::CharacterStats(-10, 0, 0, 1, 0))}),
       "[increasestatsK]\n{nb}<color=#FFFFFFFF><sprite tint=1 name=icon_crit></color>+6%{/nb}"},
      {Power({scaled, fixed}), "[increasestatsK]\n" + kHealth + " " + kCrit},
      {Power({undefinedStatus, fixed}), kHealth + " " + kCrit + "\nDraw a card."},
  };
  for (const auto& c : cases) EXPECT_EQ(c.power.GetDescription(1), c.text);
  // The counts below cover the whole journal, so lines from the table cases must go first.
  h.GetJournal().Clear();
  PowerDef twoLevels = Power({FixedStats(Raid::CharacterStats(10, 0, 0, 0, 0)), scaled});
  twoLevels.m_Id = "power_two";
  // The first effect now has 10 health at level 1 and 5 crit at level 2. Asking for level 4 must
  // therefore show the crit only.
  twoLevels.m_Effects[0].m_StatChangesPerLevel.push_back(Raid::CharacterStats(0, 0, 0, 5, 0));
  EXPECT_EQ(twoLevels.GetDescription(4), "[increasestatsK]\n" + kCrit)
      << "a level past the list shows the last entry's values, not zeros";
  EXPECT_EQ(
      h.GetJournal().Count("content", "Power power_two lists no stat changes for level 4, showing its last level's"),
      1u)
      << "one line although two effects run past their lists";
  // With a second entry here, both effects list level 2. The journal is not cleared, so the count
  // stays at the 1 line logged for level 4.
  twoLevels.m_Effects[1].m_StatChangesPerLevel.push_back(Raid::CharacterStats());
  EXPECT_EQ(twoLevels.GetDescription(2), "[increasestatsK]\n" + kCrit);
  EXPECT_EQ(h.GetJournal().Count("content"), 1u) << "a listed level logs nothing";
}

TEST_F(PowerTextsTest, PerkNamesAndTooltips) {
  const PerkDef& rune = GameUtils::GameData().GetPerkById("perk_0002");
  EXPECT_EQ(rune.GetDisplayName(), "Hero Strike rune");
  EXPECT_EQ(rune.GetTooltipText(false),
            "<nobr><color=#FFFFFF><b><sprite tint=1 name=\"icon_stun\">Stun</b></color></nobr> on hit.");
  // The 54 characters are the title's 51, the line break and the first two of the body, which
  // proves that the body follows directly.
  EXPECT_EQ(rune.GetTooltipText(true).substr(0, 54), "<color=#FF00FF><nobr><b>{0} rune</b></nobr></color>\n<n")
      << "the title keeps the template's {0}";
  const PerkDef& item = GameUtils::GameData().GetPerkById("perk_0001");
  EXPECT_EQ(item.GetDisplayName(), "Tonic");
  EXPECT_EQ(item.GetTooltipText(false), "<nobr><sprite name=icon_health>+10%</nobr>\nDraw a card.")
      << "the power at level 1 without a signed-in player";
  core_testing::RecordingPlayer player;
  // Level 2 turns the +10% expected above into +20%, so the two tooltips cannot be mixed up.
  player.accountLevel = 2;
  SlotsOf(h.GetEngine()).player.Fill(player);
  EXPECT_EQ(item.GetTooltipText(false), "<nobr><sprite name=icon_health>+20%</nobr>\nDraw a card.")
      << "the power at the player's account level";
  // The player is a local object, so it is taken out of the slot before it goes out of scope.
  SlotsOf(h.GetEngine()).player.Clear();
}

}  // namespace
