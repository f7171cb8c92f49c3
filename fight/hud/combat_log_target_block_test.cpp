/*
 * Drives one target row of a played card's panel with hand-made combat snapshots and characters,
 * and reads back the label texts, portrait, mirroring and frame colour it ends up with. The
 * fixture builds the panel and borrows its first ally row; the free functions build the snapshots.
 * Each table runs its cases on the same row, so a case must not lean on a fresh one, and the event
 * table frees the row between cases.
 */
#include <gtest/gtest.h>

#include "engine/testing/the.h"
#include "fight/hud/card_played_handler.h"
#include "fight/hud/card_played_layout.h"
#include "fight/hud/combat_floating_text.h"
#include "fight/hud/combat_log_target_block.h"
#include "fight/hud/side_colours.h"
#include "fight/testing/hud_fixture.h"
#include "sim/combat/character.h"
#include "sim/match/combat_state_snapshot.h"

namespace fight {

namespace {

using engine::testing::The;
using Effect = Raid::CombatEffectType;
using Context = Raid::StatusEffectContext;

class TargetBlockTest : public fight_testing::HudFixture {
 protected:
  TargetBlockTest() {
    fight::RegisterCardPlayedTemplate(e);
    panel = &MakeCard<CardPlayedHandler>(fight::CardPlayedControls::kTemplate);
    panel->GetObject().SetActive(true);
    row = &The(panel->m_AllyBlocks.at(0));
  }

  // The row's floating texts (pending destroys skipped), each as its label
  // reads.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    const engine::Object& container = The(row->m_ContainerFloatingTexts);
    for (std::size_t k = 0; k < container.ChildCount(); ++k) {
      const engine::Object& entry = container.Child(k);
      // A destroyed entry can still be a child until the engine has stepped, so counting it would
      // report texts of a row already freed.
      if (entry.IsPendingDestroy()) continue;
      texts.push_back(The(The(entry.Get<CombatFloatingText>(), "an entry").m_FloatingText).Text());
    }
    return texts;
  }

  CardPlayedHandler* panel = nullptr;
  CombatLogTargetBlock* row = nullptr;
};

// The default final health of 1 means the character survives; a case passes 0 when it wants the
// death sprite after the number.
Raid::CombatStateSnapshot Event(Effect effect, int value = 0, int healthFinal = 1) {
  Raid::CombatStateSnapshot event;
  event.m_EffectType = effect;
  event.m_Value = value;
  event.m_HealthFinal = healthFinal;
  return event;
}

Raid::CombatStateSnapshot Status(Context context, const char* id, double amount, const char* custom = "") {
  Raid::CombatStateSnapshot event = Event(Effect::STATUS_EFFECT);
  event.m_StatusEffectContext = context;
  event.m_StatusEffect.m_Id = id;
  event.m_StatusEffect.m_Amount = Raid::Decimal::FromDouble(amount);
  event.m_CustomText = custom;
  return event;
}

TEST_F(TargetBlockTest, EachEventGivesItsTexts) {
  // Final health 0 together with the critical flag: the expected text has the death sprite but no
  // mark for the critical.
  Raid::CombatStateSnapshot crit = Event(Effect::HEAL, 12, 0);
  crit.m_IsCrit = true;
  Raid::CombatStateSnapshot stats = Event(Effect::STAT_CHANGES);
  // Of the five values only the 10 and the -5 are non-zero, so two entries are expected; all zeros
  // below still give one entry, with an empty label.
  stats.m_StatChanges = Raid::CharacterStats{0, 10, 0, -5, 0};
  Raid::CombatStateSnapshot unchanged = Event(Effect::STAT_CHANGES);
  unchanged.m_StatChanges = Raid::CharacterStats{};
  const struct {
    const char* name;
    Raid::CombatStateSnapshot event;
    std::vector<std::string> texts;
    std::string error;
  } cases[] = {
      {"damage to death", Event(Effect::DAMAGE, 25, 0), {"-25 <sprite name=death>"}, ""},
      {"damage survived", Event(Effect::DAMAGE, 25, 1), {"-25"}, ""},
      {"zero damage keeps its sign", Event(Effect::DAMAGE, 0), {"-0"}, ""},
      {"a critical heal is no critical here", crit, {"+12 <sprite name=death>"}, ""},
      {"mana", Event(Effect::GAIN_MANA, 2), {"+2 <sprite name=mana_icon>"}, ""},
      {"stat changes, one entry per changed stat",
       stats,
       {"<sprite tint=1 name=\"attack\">+10%", "<sprite tint=1 name=\"crit_chance\">-5%"},
       ""},
      {"stat changes all zero", unchanged, {""}, ""},
      {"fearless", Status(Context::GAINED, "", 0.0, "fearless"), {"Fearless"}, ""},
      {"custom texts are case-sensitive",
       Status(Context::GAINED, "", 0.0, "Fearless"),
       {""},
       "Custom floating text not supported: Fearless"},
      {"a triggered status says nothing", Status(Context::TRIGGERED, "status_effect_0030", 2.0), {""}, ""},
      {"an undefined context is named",
       Status(Context::UNDEFINED, "status_effect_0030", 2.0),
       {""},
       "Status Effect context UNDEFINED not implement for combat log"},
      {"an item equipped says nothing", Event(Effect::ITEM_EQUIPPED), {""}, ""},
  };
  for (const auto& c : cases) {
    // Freeing the row drops the last case's texts, and the mark then makes Errors() start after
    // the earlier cases, so a line logged by one case is not blamed on the next.
    row->Setup(nullptr);
    h.Step();
    MarkErrors();
    row->AddFloatingText(c.event);
    EXPECT_EQ(Texts(), c.texts) << c.name;
    const std::vector<std::string> errors = Errors();
    if (c.error.empty()) {
      // gtest evaluates the streamed message only when the check fails, so front() is never called
      // on an empty list.
      EXPECT_TRUE(errors.empty()) << c.name << ": " << errors.front();
    } else {
      // ASSERT leaves the test here, before front() would read an empty list.
      ASSERT_FALSE(errors.empty()) << c.name;
      EXPECT_EQ(errors.front(), c.error) << c.name;
    }
  }
}

// Two ties are needed to pin the rule: 2.5 must give 2 and 3.5 must give 4. Rounding halves up
// would give 3 and 4, cutting off the fraction 2 and 3, and each would pass one of the two checks.
TEST_F(TargetBlockTest, StatusAmountsRoundHalfToEven) {
  row->AddFloatingText(Status(Context::GAINED, "status_effect_0030", 2.5));
  row->AddFloatingText(Status(Context::LOST, "status_effect_0030", 3.5));
  const std::vector<std::string> texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NE(texts[0].find(" 2"), std::string::npos) << texts[0];
  EXPECT_NE(texts[1].find(" 4"), std::string::npos) << texts[1];
}

TEST_F(TargetBlockTest, ARowShowsItsCharacterInTheSideColour) {
  const struct {
    const char* name;
    const char* defId;
    bool hero;
    bool player;
    const char* portrait;
  } cases[] = {
      {"a hero in another variant shows the default one", "hero_0001_variant_02", true, true,
       "sprite_hero_0001_variant_01_round"},
      {"an enemy boss is an enemy", "enemy_0010", false, false, "sprite_enemy_0010"},
      {"an opponent's hero", "hero_0002_variant_01", true, false, "sprite_hero_0002_variant_01_round"},
  };
  for (const auto& c : cases) {
    // The case's name doubles as the character's id, which the row must then report.
    Raid::CharacterPtr character = Character(c.name, 100, c.hero, c.player);
    character->m_DefId = c.defId;
    row->Setup(character.get());
    Settle();
    EXPECT_EQ(row->m_CharacterId, std::optional<std::string>(c.name));
    EXPECT_TRUE(The(row->m_Container).ActiveSelf());
    const engine::Image& portrait = The(row->m_ImageCharacter);
    ASSERT_NE(portrait.GetSprite(), nullptr) << c.name;
    EXPECT_EQ(portrait.GetSprite()->name, c.portrait) << c.name;
    EXPECT_EQ(portrait.GetObject().GetTransform().LocalScale().x, c.player ? 1.0f : -1.0f) << c.name;
    EXPECT_EQ(Hex(The(row->m_ImageFrame).GetColor()), Hex(fight::SideColour(c.player))) << c.name;
  }
  // The text gives the freeing something to destroy, and the second call checks that freeing a
  // free row changes nothing.
  row->AddFloatingText(Event(Effect::DAMAGE, 3));
  row->Setup(nullptr);
  row->Setup(nullptr);
  h.Step();
  EXPECT_FALSE(row->m_CharacterId.has_value()) << "a freed row has no id, freed twice or not";
  EXPECT_FALSE(The(row->m_Container).ActiveSelf());
  EXPECT_TRUE(Texts().empty());
}

}  // namespace

}  // namespace fight
