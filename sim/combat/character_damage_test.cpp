/*
 * Checks the intake operations by running them on a small world and comparing the health, shields,
 * charges, scores and events they leave behind. Duel supplies that world: one attacker facing
 * three neighbouring characters, and a Hit call that strikes the middle one as a skill hit. The
 * larger tests walk a table of cases and build a new Duel for each, so that nothing carries over
 * from one case to the next. Heals, shields and deaths are called on the target directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "sim/combat/character.h"
#include "sim/combat/combat_lookups.h"
#include "sim/combat/ultimate_charge.h"
#include "sim/log.h"
#include "sim/match/simulator.h"
#include "sim/records/tracking_data.h"
#include "sim/testing/combat_world.h"

namespace Raid {
namespace {

using Testing::CombatWorld;
using Testing::WorldOptions;
using S = StatusEffectType;

// An attacker of the local side and, on the other side, a target between
// two neighbours: [attacker, left, target, right].
struct Duel {
  explicit Duel(WorldOptions options = {}) : world(options) {
    attacker = world.Add("attacker", true, CharacterStats(100, 50, 0, 0, 0));
    // The three Add calls for the other side must stay in this order: the neighbours that
    // SACRIFICE looks for follow from the places on the board.
    left = world.Add("left", false, CharacterStats(100, 10, 0, 0, 0));
    target = world.Add("target", false, CharacterStats(100, 10, 0, 0, 0));
    right = world.Add("right", false, CharacterStats(100, 10, 0, 0, 0));
    for (const CharacterPtr& c : world.m_Board) {
      c->m_Ultimate = std::make_shared<Skill>();
      c->m_Ultimate->m_UltimateCost = 1000;
      c->m_Ultimate->m_Drawable = true;
    }
  }

  // Passes no status id, so the hit can be reflected and retaliated, and no skill, so the damage
  // total is booked without a skill id. Returns TakeDamage's own answer, whether the target was
  // killed.
  bool Hit(int32_t amount, Element element, bool ignoreShield = false, bool critical = false, bool trueDamage = false,
           bool instakill = false) {
    return target->TakeDamage(amount, element, Combat::ResistanceTable(world.m_Database), CombatBlockSource::MAIN_BLOCK,
                              ignoreShield, critical, std::nullopt, trueDamage, instakill,
                              world.Args(nullptr, attacker, target), false);
  }

  // Returns null if nothing was recorded for the character. The first event matters because the
  // hit is shown before an instakill adds a second one.
  const CombatStateSnapshot* FirstEventOf(const Character& character) const {
    for (const CombatStateSnapshot& event : world.Events()) {
      if (event.m_TargetId == character.m_Id) return &event;
    }
    return nullptr;
  }

  CombatWorld world;
  CharacterPtr attacker;
  CharacterPtr left;
  CharacterPtr target;
  CharacterPtr right;
};

// Each interaction that the order of the intake steps decides: the factor,
// the instakill test, WEAKNESS/FORTIFY, INVINCIBLE/ICE_BLOCK, PROTECTED,
// REFLECT, the shield, UNKILLABLE, the charges and the snapshot.
TEST(TakeDamageTest, StepsRunInTheirOrder) {
  // Below the inputs stand the values after one hit. neighbourHp is the health of left only,
  // shownDamage and shownCritical come from the first event of the target, and absorbed is the
  // lost health plus the used shield, from which the charge is worked out.
  struct Case {
    const char* what;
    std::function<void(Duel&)> setup;
    int32_t amount;
    Element element;
    bool ignoreShield;
    bool critical;
    bool trueDamage;
    bool instakill;
    // Expected.
    int32_t targetHp;
    int32_t targetShield;
    int32_t attackerHp;
    int32_t neighbourHp;
    bool killed;
    int32_t shownDamage;
    bool shownCritical;
    int32_t absorbed;
  };
  // Builds a setup that gives the target an element and attaches the listed effects in order. The
  // list is moved into the returned closure, which owns it, because the setup runs long after this
  // call has ended.
  const auto with = [](Element element, std::vector<std::pair<S, int32_t>> effects) {
    return [element, effects = std::move(effects)](Duel& d) {
      d.target->m_Element = element;
      for (const auto& [kind, amount] : effects) d.world.Put(*d.target, kind, amount);
    };
  };
  // The rows rest on a few numbers: health 100, FIRE against NATURE 1.5, FIRE against WATER 0.5.
  // So WEAKNESS lifts 10 damage on a WATER target from 5 to 15, and FORTIFY lowers it on a NATURE
  // target from 15 to 5.
  const Case cases[] = {
      {"FIRE on NATURE: factor 1.5", with(Element::NATURE, {}), 10, Element::FIRE, false, false, false, false,
       85, 0, 100, 100, false, 15, false, 15},
      {"WEAKNESS: the row's highest", with(Element::WATER, {{S::ELEMENTAL_WEAKNESS, 0}}), 10, Element::FIRE, false,
       false, false, false, 85, 0, 100, 100, false, 15, false, 15},
      {"FORTIFY: the row's lowest, and no critical hit", with(Element::NATURE, {{S::FORTIFY, 0}}), 10, Element::FIRE,
       false, true, false, false, 95, 0, 100, 100, false, 5, false, 5},
      {"WEAKNESS and FORTIFY: the plain factor", with(Element::NATURE, {{S::FORTIFY, 0}, {S::ELEMENTAL_WEAKNESS, 0}}),
       10, Element::FIRE, false, true, false, false, 85, 0, 100, 100, false, 15, true, 15},
      {"a NORMAL hit ignores WEAKNESS", with(Element::WATER, {{S::ELEMENTAL_WEAKNESS, 0}}), 10, Element::NORMAL,
       false, false, false, false, 90, 0, 100, 100, false, 10, false, 10},
      {"true damage ignores WEAKNESS", with(Element::WATER, {{S::ELEMENTAL_WEAKNESS, 0}}), 10, Element::FIRE, false,
       false, true, false, 95, 0, 100, 100, false, 5, false, 5},
      {"INVINCIBLE after WEAKNESS: nothing", with(Element::WATER, {{S::ELEMENTAL_WEAKNESS, 0}, {S::INVINCIBLE, 0}}),
       10, Element::FIRE, false, false, false, false, 100, 0, 100, 100, false, 0, false, 0},
      {"ICE_BLOCK: nothing", with(Element::NATURE, {{S::ICE_BLOCK, 0}}), 10, Element::FIRE, false, false, false,
       false, 100, 0, 100, 100, false, 0, false, 0},
      {"true damage through INVINCIBLE keeps the factor", with(Element::NATURE, {{S::INVINCIBLE, 0}}), 10,
       Element::FIRE, false, false, true, false, 85, 0, 100, 100, false, 15, false, 15},
      {"PROTECTED after the factor: 10.5 -> 10, then half", with(Element::NATURE, {{S::PROTECTED, 50}}), 7,
       Element::FIRE, false, false, false, false, 95, 0, 100, 100, false, 5, false, 5},
      {"PROTECTED 100 or more: nothing", with(Element::NORMAL, {{S::PROTECTED, 150}}), 10, Element::NORMAL, false,
       false, false, false, 100, 0, 100, 100, false, 0, false, 0},
      {"PROTECTED before REFLECT: 5, then 2 reflected", with(Element::NORMAL, {{S::PROTECTED, 50}, {S::REFLECT_DAMAGE, 50}}),
       10, Element::NORMAL, false, false, false, false, 97, 0, 98, 100, false, 3, false, 3},
      {"REFLECT 50 on 7: 3 back, 4 taken", with(Element::NORMAL, {{S::REFLECT_DAMAGE, 50}}), 7, Element::NORMAL,
       false, false, false, false, 96, 0, 97, 100, false, 4, false, 4},
      {"true damage is not reflected", with(Element::NORMAL, {{S::REFLECT_DAMAGE, 50}}), 7, Element::NORMAL, false,
       false, true, false, 93, 0, 100, 100, false, 7, false, 7},
      {"REFLECT before the shield",
       [](Duel& d) {
         // Of 7 damage 3 go back, so 4 meet the shield of 3 and 1 reaches health: 99 and 0 remain.
         // With the shield first only 4 would be left to reflect from, and 2 would go back.
         d.world.Put(*d.target, S::REFLECT_DAMAGE, 50);
         d.target->m_CurShield = 3;
       },
       7, Element::NORMAL, false, false, false, false, 99, 0, 97, 100, false, 4, false, 4},
      {"the shield covers the hit", [](Duel& d) { d.target->m_CurShield = 10; }, 7, Element::NORMAL, false, false,
       false, false, 100, 3, 100, 100, false, 7, false, 7},
      {"PIERCE passes the shield", [](Duel& d) { d.target->m_CurShield = 10; }, 7, Element::NORMAL, true, false, false,
       false, 93, 10, 100, 100, false, 7, false, 7},
      {"UNKILLABLE after the shield; charges count the whole loss",
       [](Duel& d) {
         // The shield takes 2 of the 10, health falls from 5 to -3 and is set to 1. The expected 7
         // is 5 health plus 2 shield, without the 3 points of overkill.
         d.world.Put(*d.target, S::UNKILLABLE);
         d.target->m_CurHP = 5;
         d.target->m_CurShield = 2;
       },
       10, Element::NORMAL, false, false, false, false, 1, 0, 100, 100, false, 10, false, 7},
      {"true damage passes UNKILLABLE",
       [](Duel& d) {
         // Health stays at -5 here, as no clamp applies; the charge counts only the 5 health that
         // were there.
         d.world.Put(*d.target, S::UNKILLABLE);
         d.target->m_CurHP = 5;
       },
       10, Element::NORMAL, false, false, true, false, -5, 0, 100, 100, true, 10, false, 5},
      {"immortal stays at 1, also from true damage", [](Duel& d) { d.target->m_IsImmortal = true; }, 200,
       Element::NORMAL, false, false, true, false, 1, 0, 100, 100, false, 200, false, 100},
      {"instakill after the hit", with(Element::NORMAL, {}), 10, Element::NORMAL, false, false, false, true, 0, 0, 100,
       100, true, 10, false, 10},
      {"instakill on UNKILLABLE does nothing more", with(Element::NORMAL, {{S::UNKILLABLE, 0}}), 10, Element::NORMAL,
       false, false, false, true, 90, 0, 100, 100, false, 10, false, 10},
      {"instakill from an ally does nothing more", [](Duel& d) { d.attacker->m_IsPlayer = false; }, 10,
       Element::NORMAL, false, false, false, true, 90, 0, 100, 100, false, 10, false, 10},
      {"SACRIFICE: each living neighbour takes the whole hit",
       [](Duel& d) {
         // The target shows 0 and keeps its 100 health, while left ends at 90, not 95: the hit is
         // not divided between the two holders.
         d.world.Put(*d.left, S::SACRIFICE);
         d.world.Put(*d.right, S::SACRIFICE);
       },
       10, Element::NORMAL, false, false, false, false, 100, 0, 100, 90, false, 0, false, 0},
      {"a dead neighbour sacrifices nothing",
       [](Duel& d) {
         d.world.Put(*d.left, S::SACRIFICE);
         d.left->m_IsAlive = false;
       },
       10, Element::NORMAL, false, false, false, false, 90, 0, 100, 100, false, 10, false, 10},
      {"true damage passes SACRIFICE", [](Duel& d) { d.world.Put(*d.left, S::SACRIFICE); }, 10, Element::NORMAL, false,
       false, true, false, 90, 0, 100, 100, false, 10, false, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Duel duel;
    c.setup(duel);
    const bool killed = duel.Hit(c.amount, c.element, c.ignoreShield, c.critical, c.trueDamage, c.instakill);
    EXPECT_EQ(killed, c.killed);
    EXPECT_EQ(duel.target->m_CurHP, c.targetHp);
    EXPECT_EQ(duel.target->m_CurShield, c.targetShield);
    EXPECT_EQ(duel.attacker->m_CurHP, c.attackerHp);
    EXPECT_EQ(duel.left->m_CurHP, c.neighbourHp);
    EXPECT_EQ(duel.target->m_IsAlive, !c.killed);
    // Reflected damage is damage the target deals; a death by an enemy's hit
    // adds the ON_DEATH charge.
    EXPECT_EQ(duel.target->m_UltimateCharges,
              UltimateChargeGain(UltimateChargeEvent::DAMAGE_RECEIVED, c.absorbed, 1) +
                  UltimateChargeGain(UltimateChargeEvent::DAMAGE_DONE, 100 - c.attackerHp, 1) + (c.killed ? 150 : 0));
    // Reflected damage is recorded against the attacker and the zero event of an instakill comes
    // later, so the first event is the hit itself.
    const CombatStateSnapshot* shown = duel.FirstEventOf(*duel.target);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->m_EffectType, CombatEffectType::DAMAGE);
    EXPECT_EQ(shown->m_Value, c.shownDamage);
    EXPECT_EQ(shown->m_IsCrit, c.shownCritical);
  }
}

TEST(TakeDamageTest, InstakillFollowsTheHitWithItsOwnEvent) {
  // Also when the hit already killed.
  for (const int32_t amount : {10, 150}) {
    Duel duel;
    // A hit of 10 leaves 90 health, which the instakill takes to 0; a hit of 150 has already
    // killed. Both must return true and send the second event.
    EXPECT_TRUE(duel.Hit(amount, Element::NORMAL, false, false, false, true));
    std::vector<const CombatStateSnapshot*> shown;
    for (const CombatStateSnapshot& event : duel.world.Events()) {
      if (event.m_TargetId == duel.target->m_Id && event.m_EffectType == CombatEffectType::DAMAGE) {
        shown.push_back(&event);
      }
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->m_Value, amount);
    EXPECT_FALSE(shown[0]->m_Instakill);
    EXPECT_EQ(shown[1]->m_Value, 0);
    EXPECT_TRUE(shown[1]->m_Instakill);
  }
}

TEST(TakeDamageTest, UltimateChargeOfReceivedDamageDependsOnTheMatchLevel) {
  struct Case {
    int32_t level;
    int32_t charge;
  };
  for (const Case c : {Case{1, 7}, Case{5, 4}}) {
    WorldOptions options;
    // The level has to be in the options before the Duel is built, since the world takes it at
    // construction.
    options.m_MatchLevel = c.level;
    Duel duel(options);
    duel.Hit(7, Element::NORMAL);
    EXPECT_EQ(duel.target->m_UltimateCharges, c.charge) << "level " << c.level;
  }
}

TEST(TakeDamageTest, ADebugSinkHearsOfTheHit) {
  std::vector<std::string> lines;
  // The sink is not tied to one world, and it holds lines by reference. The text is copied into a
  // string, as a string_view does not own what it shows.
  Log::SetSink([&lines](Log::Level, std::string_view text) { lines.emplace_back(text); });
  Duel duel;
  duel.Hit(7, Element::NORMAL);
  // Must come before lines goes out of scope, or a later message would write to a destroyed
  // vector. The last check of the test also relies on it.
  Log::SetSink(nullptr);
  const std::string expected = "Character " + duel.target->m_Id + " Received 7 HP of damage";
  EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end());
  EXPECT_FALSE(Simulator::IsDebugLogged()) << "no sink, no text";
}

TEST(TakeDamageTest, FortifiedHitsAreNotCountedAsCritical) {
  Duel duel;
  duel.world.Put(*duel.target, S::FORTIFY);
  duel.target->m_Element = Element::NATURE;
  duel.Hit(10, Element::FIRE, false, true);
  EXPECT_EQ(duel.world.m_SimBoard->m_ScoresPlayer1.m_CritsDealt, 0);
  // left serves as the counterpart: same element, same hit, no FORTIFY. It counts one critical,
  // and its factor of 1.5 makes the only vulnerable hit; the fortified one had 0.5. Hit strikes
  // only target, so this call is written out.
  duel.left->m_Element = Element::NATURE;
  duel.left->TakeDamage(10, Element::FIRE, Combat::ResistanceTable(duel.world.m_Database),
                        CombatBlockSource::MAIN_BLOCK, false, true, std::nullopt, false, false,
                        duel.world.Args(nullptr, duel.attacker, duel.left), false);
  EXPECT_EQ(duel.world.m_SimBoard->m_ScoresPlayer1.m_CritsDealt, 1);
  EXPECT_EQ(duel.world.m_SimBoard->m_ScoresPlayer1.m_VulnerableHits, 1);
}

TEST(TakeDamageTest, HitsRunTheirExpirationsEvenWhenNothingIsTaken) {
  struct Case {
    const char* what;
    bool trueDamage;
    bool statusHit;
    bool untilDamagedLeft;
    bool untilHitLeft;
  };
  const Case cases[] = {
      {"a skill hit ends both", false, false, false, false},
      {"a status hit ends only UNTIL_DAMAGED", false, true, false, true},
      {"true damage ends neither", true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Duel duel;
    // Blocks a hit that is not true damage, so the first two cases prove that expirations run at 0
    // damage. True damage goes through the block and still ends nothing.
    duel.world.Put(*duel.target, S::INVINCIBLE);
    duel.world.Put(*duel.target, S::STRONG, 5, "", Expiration::UNTIL_DAMAGED);
    duel.world.Put(*duel.target, S::FOCUS, 0, "", Expiration::UNTIL_HIT);
    // The id must be one the database knows, since TakeDamage looks the status up for its
    // tracking.
    const std::optional<std::string> statusId =
        c.statusHit ? std::optional<std::string>(Testing::CombatStatusId(S::POISON)) : std::nullopt;
    duel.target->TakeDamage(10, Element::NORMAL, Combat::ResistanceTable(duel.world.m_Database),
                            CombatBlockSource::NONE, false, false, statusId, c.trueDamage, false,
                            duel.world.Args(nullptr, duel.attacker, duel.target), false);
    EXPECT_EQ(duel.target->HasStatusEffect(S::STRONG), c.untilDamagedLeft);
    EXPECT_EQ(duel.target->HasStatusEffect(S::FOCUS), c.untilHitLeft);
  }
}

TEST(TakeDamageTest, RetaliationReachesALivingAttackerOnly) {
  Duel duel;
  duel.world.Put(*duel.target, S::THORNS, 6);
  duel.world.Put(*duel.target, S::POISONOUS, 4);
  duel.Hit(10, Element::NORMAL);
  // THORNS takes 6 of 100. The poison is only attached by the hit and has not ticked yet, so it
  // takes nothing here.
  EXPECT_EQ(duel.attacker->m_CurHP, 94);
  ASSERT_TRUE(duel.attacker->HasStatusEffect(S::POISON));
  EXPECT_EQ(duel.attacker->GetStatusEffectAmount(S::POISON), Decimal(4));
  EXPECT_EQ(duel.attacker->GetStatusEffectId(S::POISON), std::optional<std::string>("status_effect_0030"));

  Duel dead;
  dead.world.Put(*dead.target, S::THORNS, 6);
  // Only the flag is cleared and the health stays at 100, so an unchanged 100 proves that THORNS
  // was held back by m_IsAlive.
  dead.attacker->m_IsAlive = false;
  dead.Hit(10, Element::NORMAL);
  EXPECT_EQ(dead.attacker->m_CurHP, 100);
}

TEST(TakeDamageTest, ScoresCreditTheAttackersPlayer) {
  Duel duel;
  // Splits the two damage sums: the hit of 10 counts in full for the total and the score, while
  // the shield of 4 leaves 6 for m_DamageDealt.
  duel.target->m_CurShield = 4;
  duel.Hit(10, Element::NORMAL);
  const PlayerScores& scores = duel.world.m_SimBoard->m_ScoresPlayer1;
  EXPECT_EQ(scores.m_TotalDamage, 10);
  EXPECT_EQ(scores.m_DamageDealt, 6);
  EXPECT_EQ(duel.world.m_SimBoard->m_AllyScore, 10);
  EXPECT_EQ(duel.world.m_SimBoard->m_EnemyScore, 0);
}

TEST(TakeDamageTest, WithoutSimulatorCharactersChangeAndNothingIsReported) {
  WorldOptions options;
  options.m_WithSimulator = false;
  Duel duel(options);
  // Half of 10 goes back, so both sides end at 95: the retaliation works without a simulator, and
  // only the events, totals and scores are missing.
  duel.world.Put(*duel.target, S::REFLECT_DAMAGE, 50);
  EXPECT_FALSE(duel.Hit(10, Element::NORMAL));
  EXPECT_EQ(duel.target->m_CurHP, 95);
  EXPECT_EQ(duel.attacker->m_CurHP, 95);
  EXPECT_TRUE(duel.world.Events().empty());
  EXPECT_EQ(duel.world.m_SimBoard->m_ScoresPlayer1.m_TotalDamage, 0);
  EXPECT_EQ(duel.world.m_SimBoard->m_AllyScore, 0);
}

TEST(HealTest, CurseAndTheHealthCap) {
  Duel duel;
  duel.target->m_CurHP = 40;
  const SkillCastArgs args = duel.world.Args(nullptr, duel.attacker, duel.target);
  duel.target->Heal(25, CombatBlockSource::MAIN_BLOCK, args, std::nullopt, false);
  EXPECT_EQ(duel.target->m_CurHP, 65);
  duel.world.Put(*duel.target, S::CURSE);
  duel.target->Heal(25, CombatBlockSource::MAIN_BLOCK, args, std::nullopt, false);  // 12.5 -> 12
  EXPECT_EQ(duel.target->m_CurHP, 77);
  // CURSE turns 100 into 50, and 77 plus 50 is capped at 100. The total below counts the whole 50,
  // m_HealingDone only the 23 that fit, so it ends at 60, the way from 40 to 100.
  duel.target->Heal(100, CombatBlockSource::MAIN_BLOCK, args, std::nullopt, false);
  EXPECT_EQ(duel.target->m_CurHP, 100);
  // Player 2's sums grow although the attacker is the caster: healing is booked to the side of the
  // one healed.
  const PlayerScores& scores = duel.world.m_SimBoard->m_ScoresPlayer2;
  EXPECT_EQ(scores.m_TotalHealing, 25 + 12 + 50);
  EXPECT_EQ(scores.m_HealingDone, 60);
}

TEST(HealTest, NothingAtZeroHealthAndANegativeHealKillsWithoutDying) {
  Duel duel;
  duel.world.Put(*duel.target, S::STRONG, 5);
  const SkillCastArgs args = duel.world.Args(nullptr, duel.attacker, duel.target);
  duel.target->m_CurHP = 0;
  duel.target->Heal(30, CombatBlockSource::MAIN_BLOCK, args, std::nullopt, false);
  EXPECT_EQ(duel.target->m_CurHP, 0);
  // Back above 0, since Heal would otherwise return at once and the negative amount would not be
  // added.
  duel.target->m_CurHP = 5;
  duel.target->Heal(-9, CombatBlockSource::MAIN_BLOCK, args, std::nullopt, false);
  EXPECT_EQ(duel.target->m_CurHP, -4);
  EXPECT_FALSE(duel.target->m_IsAlive);
  // Die would have removed the status effects.
  EXPECT_TRUE(duel.target->HasStatusEffect(S::STRONG));
}

TEST(GainShieldTest, CurseHalvesAndDeadCharactersStillGain) {
  Duel duel;
  duel.target->m_IsAlive = false;
  duel.world.Put(*duel.target, S::CURSE);
  duel.target->GainShield(9, CombatBlockSource::MAIN_BLOCK, duel.world.Args(nullptr, duel.attacker, duel.target),
                          false);
  EXPECT_EQ(duel.target->m_CurShield, 4);  // 4.5 -> 4
  EXPECT_EQ(duel.world.m_SimBoard->m_ScoresPlayer2.m_ShieldGiven, 4);
}

// Health and shield sums are 32-bit and wrap as the backend's do.
TEST(IntakeTest, SumsWrapAt32Bits) {
  struct Case {
    const char* name;
    std::function<void(Duel&, const SkillCastArgs&)> act;
    int32_t curHP;
    int32_t shield;
    bool alive;
  };
  const Case cases[] = {
      {"shield",
       [](Duel& d, const SkillCastArgs& a) {
         // 5 below the limit plus 10 passes it by 5, and wrapping lands at INT32_MIN + 4, because
         // the first step past the maximum is the minimum itself. The health stays at 100.
         d.target->m_CurShield = INT32_MAX - 5;
         d.target->GainShield(10, CombatBlockSource::MAIN_BLOCK, a, false);
       },
       100, INT32_MIN + 4, true},
      {"heal",
       [](Duel& d, const SkillCastArgs& a) {
         // The maximum is raised so that the cap cannot explain the result. The wrapped sum is
         // below 1, so Heal takes the branch that stores it uncapped and clears m_IsAlive.
         d.target->m_Health = INT32_MAX;
         d.target->m_CurHP = INT32_MAX - 5;
         d.target->Heal(10, CombatBlockSource::MAIN_BLOCK, a, std::nullopt, false);
       },
       INT32_MIN + 4, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel;
    c.act(duel, duel.world.Args(nullptr, duel.attacker, duel.target));
    EXPECT_EQ(duel.target->m_CurHP, c.curHP);
    EXPECT_EQ(duel.target->m_CurShield, c.shield);
    EXPECT_EQ(duel.target->m_IsAlive, c.alive);
  }
}

TEST(DieTest, KeepsPersistentStatusesAndTheNeverSlot) {
  Duel duel;
  duel.world.Put(*duel.target, S::POISON, 3);
  duel.world.Put(*duel.target, S::BLESSED).m_StatusEffect.Edit().m_PersistsThroughDeath = true;
  // One change for each side of the rule: NEVER stays through death, END_OF_ROUND is taken back.
  // 100 plus 20 plus 30 makes 150, and Die leaves 120.
  duel.target->AddStatChange(CharacterStats(20, 0, 0, 0, 0), Expiration::NEVER, false);
  duel.target->AddStatChange(CharacterStats(30, 5, 0, 0, 0), Expiration::END_OF_ROUND, false);
  ASSERT_EQ(duel.target->m_Health, 150);
  duel.target->Die(duel.world.Args(nullptr, duel.attacker, duel.target));
  EXPECT_FALSE(duel.target->m_IsAlive);
  EXPECT_FALSE(duel.target->HasStatusEffect(S::POISON));
  EXPECT_TRUE(duel.target->HasStatusEffect(S::BLESSED));
  EXPECT_EQ(duel.target->m_Health, 120);
  EXPECT_EQ(duel.target->GetTotalStatChanges(), CharacterStats(20, 0, 0, 0, 0));
  EXPECT_EQ(duel.world.m_SimBoard->m_LivesPlayer2, 2);
}

TEST(DieTest, DeathPassivesFireInBoardOrder) {
  Duel duel;
  // Builds a passive with nothing but a trigger and default conditions, so that the trigger
  // decides who lands in the queue.
  const auto passive = [](PassiveTrigger trigger) {
    auto skill = std::make_shared<Skill>();
    skill->m_IsPassive = true;
    skill->m_PassiveData = PassiveData();
    skill->m_PassiveData->m_Trigger = trigger;
    skill->m_PassiveData->m_ConditionData = ConditionData();
    return skill;
  };
  duel.target->m_PassiveSkill = passive(PassiveTrigger::ON_DEATH);
  // Expected to stay silent: if the death counted as the attacker's kill, "attacker" would appear
  // in the list.
  duel.attacker->m_PassiveSkill = passive(PassiveTrigger::ON_KILL);
  duel.left->m_PassiveSkill = passive(PassiveTrigger::ON_ALLY_DEATH);
  duel.right->m_PassiveSkill = passive(PassiveTrigger::ANY_HERO_DIES);
  duel.world.Put(*duel.target, S::POISON, 200);
  duel.target->ApplyPoison(duel.world.m_Board, duel.world.m_SimBoard.get(), duel.world.m_Context, duel.world.Sim());
  ASSERT_FALSE(duel.target->m_IsAlive);
  std::vector<std::string> casters;
  std::vector<bool> afterDeath;
  // Passives are not cast when they fire but wait in the context's queue; draining it from the
  // front gives the order in which Die raised them.
  while (!duel.world.m_Context->m_CharacterPassivesToProcess.empty()) {
    const PassiveSkillData entry = duel.world.m_Context->DequeuePassive();
    casters.push_back(entry.m_Caster->m_Id);
    afterDeath.push_back(entry.m_CanBeCastedWhileDead);
  }
  // The dying one first; the poisoner (the target itself here) kills no
  // enemy; then the board in order.
  EXPECT_EQ(casters, (std::vector<std::string>{"target", "left", "right"}));
  // Only the ON_DEATH passive of the dying character is marked as castable while dead.
  EXPECT_EQ(afterDeath, (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace Raid
