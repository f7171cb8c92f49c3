/*
 * Builds a played-card panel from its template and checks its texts, colours, rows and animation
 * after each set-up. The fixture keeps one snapshot, `state`, with two allies, four foes and an
 * empty event list. Tests add events with Hit, pass the snapshot to the panel and read the outcome
 * through Rows, AnimatorState and ManaMelts. Rows and AnimatorState also step the harness, so
 * reading them moves time on.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "content/defs/skill_def.h"
#include "content/describe/description_texts.h"
#include "core/text/translation.h"
#include "engine/testing/the.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/hud/card_played_handler.h"
#include "fight/hud/card_played_layout.h"
#include "fight/hud/combat_floating_text.h"
#include "fight/testing/hud_fixture.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/combat_state_snapshot.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/skill_condition.h"

namespace fight {

namespace {

using engine::testing::The;
using Validity = Raid::SkillToPlayValidation;
using Retarget = Raid::RetargetValidation;
using Kind = CardPlayedHandler::CustomCardKind;
using Effect = Raid::CombatEffectType;

// Source statuses for the events. The first two have to match the kinds that ShownOnCard filters
// for, and the third has to be of another kind, so that the filters have something to reject.
constexpr const char* kBomb = "status_effect_0022";
constexpr const char* kSteelskin = "status_effect_0026";
constexpr const char* kPoison = "status_effect_0030";

// A text without the source status icon that follows the number.
std::string Bare(const std::string& text) {
  // Cuts at the first '<', so a "-5" followed by an icon tag becomes "-5"; a text without a tag
  // comes back whole.
  const std::size_t at = text.find('<');
  return at == std::string::npos ? text : std::string(text.data(), at);
}

class CardPlayedTest : public fight_testing::HudFixture {
 protected:
  CardPlayedTest() {
    // Registered first, because the next line asks for the panel by its template name.
    fight::RegisterCardPlayedTemplate(e);
    panel = &MakeCard<CardPlayedHandler>(fight::CardPlayedControls::kTemplate);
    for (const char* id : {"ally_a", "ally_b"}) state.m_StageCharacters.push_back(Character(id, 100, true, true));
    // Four foes are one more than a side has rows, which lets a test leave one of them without a
    // row.
    for (const char* id : {"foe_a", "foe_b", "foe_c", "foe_d"})
      state.m_StageCharacters.push_back(Character(id, 100, false, false));
    for (const Raid::CharacterPtr& c : state.m_StageCharacters)
      c->m_DefId = c->m_IsPlayer ? "hero_0001_variant_01" : "enemy_0001";
    // The first ally becomes the active character, which Setup takes as the caster.
    state.SetActiveCharacter(state.m_StageCharacters.front());
    state.m_SkillToPlayValidation = Validity::VALID;
    // Makes the list present but empty; Hit pushes through this optional, and FillTargetRows stops
    // early when it is absent.
    state.m_CombatStateSnapshots.emplace();
  }

  // Adds one event at the end of the list, so the order of the calls is the order in which
  // FillTargetRows meets the targets. By default the event is visible and has no status context.
  void Hit(const std::string& target, Effect effect, int value, const char* source = "", bool hidden = false,
           Raid::StatusEffectContext context = Raid::StatusEffectContext::UNDEFINED) {
    Raid::CombatStateSnapshot event;
    event.m_TargetId = target;
    event.m_EffectType = effect;
    event.m_Value = value;
    event.m_HealthFinal = 50;
    event.m_SourceStatusEffectId = source;
    event.m_DontShowFloatingText = hidden;
    event.m_StatusEffectContext = context;
    state.m_CombatStateSnapshots->push_back(event);
  }

  // Each claimed row: "id: text, text" (ally rows first).
  std::vector<std::string> Rows() {
    h.Step();
    std::vector<std::string> rows;
    for (const auto* side : {&panel->m_AllyBlocks, &panel->m_EnemyBlocks}) {
      for (const engine::Ref<CombatLogTargetBlock>& ref : *side) {
        const CombatLogTargetBlock& row = The(ref);
        // Free rows are left out, so the result holds only the rows that were given a target.
        if (row.IsFree()) continue;
        std::ostringstream line;
        line << *row.m_CharacterId << ":";
        const engine::Object& texts = The(row.m_ContainerFloatingTexts);
        // Each text follows a space in child order, so three hits on one foe read "foe_a: -5 -6
        // -7".
        for (std::size_t k = 0; k < texts.ChildCount(); ++k) {
          const auto* text = texts.Child(k).Get<CombatFloatingText>();
          line << " " << Bare(The(The(text, "a text").m_FloatingText).Text());
        }
        rows.push_back(line.str());
      }
    }
    return rows;
  }

  // The animator's state once it has taken its triggers (its first pass
  // enters the default state).
  std::string AnimatorState() {
    h.Step(2);
    return std::string(The(panel->GetObject().Get<engine::Animator>(), "the animator").CurrentStateInfo().name);
  }

  // The count runs over the whole journal and is not reset between set-ups, so a test compares it
  // with an earlier value or with the running total.
  std::size_t ManaMelts() { return h.GetJournal().Count(CardPlayedHandler::kChannel, "card-played mana-melt"); }

  // Fills both optional levels, the condition and its data, because StartManaMelt reads the amount
  // through both.
  Raid::SkillPtr ManaMeltSkill(const char* id) {
    Raid::SkillPtr skill = Skill(id);
    Raid::SkillCondition condition;
    condition.m_ConditionData.emplace();
    condition.m_ConditionData->m_Condition = Raid::ConditionType::MANA_MELT;
    condition.m_ConditionData->m_ConditionAmount = 2;
    skill->m_SkillCondition = condition;
    return skill;
  }

  CardPlayedHandler* panel = nullptr;
  Raid::SimulatorStateSnapshot state;
};

TEST_F(CardPlayedTest, TheCancelAndRetargetTextsFollowTheCast) {
  const std::string changed = GameUtils::GetTranslation("GAMEPLAY/TID_TARGET_CHANGED");
  // UNDEFINED checks the general text for a result without its own. The pairs with a cancelled
  // cast and TAUNT or STEALTH check that the retarget reason stays hidden even though the snapshot
  // has one.
  const struct {
    Validity validity;
    Retarget retarget;
    const char* cancelText;    // null: hidden
    std::string retargetText;  // empty: hidden
  } cases[] = {
      {Validity::UNDEFINED, Retarget::TAUNT, "INFO/TID_CANCELLED", ""},
      {Validity::VALID, Retarget::UNCHANGED, nullptr, ""},
      {Validity::CASTER_IS_DEAD, Retarget::STEALTH, "INFO/TID_DEAD_CASTER", ""},
      {Validity::INVALID_TARGET, Retarget::UNCHANGED, "INFO/TID_INVALID_TARGET", ""},
      {Validity::VALID, Retarget::DIZZY, nullptr,
       changed + " (" + GameUtils::GetKeywordSpriteTag(Raid::StatusEffectType::DIZZY, true) + ")"},
      {Validity::VALID, Retarget::STEALTH, nullptr,
       changed + " (" + GameUtils::GetKeywordSpriteTag(Raid::StatusEffectType::INVISIBILITY, true) + ")"},
  };
  const Raid::SkillPtr skill = Skill("skill_0001");
  // The cases share one panel, so each also checks that the texts of the case before are replaced
  // or hidden.
  for (const auto& c : cases) {
    state.m_SkillToPlayValidation = c.validity;
    state.m_RetargetValidation = c.retarget;
    panel->Setup(skill, state, false, true);
    const engine::Label& cancel = The(panel->m_TextCancelled);
    EXPECT_EQ(The(panel->m_ContainerCancelled).ActiveSelf(), c.cancelText != nullptr) << c.cancelText;
    EXPECT_EQ(cancel.Enabled(), c.cancelText != nullptr);
    // A valid cast still has the general cancelled text in its disabled label.
    EXPECT_EQ(cancel.Text(), GameUtils::GetTranslation(c.cancelText != nullptr ? c.cancelText : "INFO/TID_CANCELLED"));
    const engine::Label& retarget = The(panel->m_TextRetarget);
    // A disabled label can hold an older text, so it is compared as empty.
    EXPECT_EQ(retarget.Enabled() ? retarget.Text() : "", c.retargetText);
  }
  // The panel is built inactive, so this shows that Setup switched it on.
  EXPECT_TRUE(panel->GetObject().ActiveSelf());
}

TEST_F(CardPlayedTest, TheActingSideColoursThePanel) {
  const Raid::SkillPtr skill = ManaMeltSkill("skill_0001");
  const struct {
    bool player;
    const char* animation;
    std::size_t melts;
  } cases[] = {{false, "SpawnEnemy", 0}, {true, "SpawnPlayer", 1}};
  for (const auto& c : cases) {
    // Taken before the set-up, so that the difference below is this case's melts alone.
    const std::size_t before = ManaMelts();
    panel->Setup(skill, state, true, c.player);
    EXPECT_EQ(Hex(The(panel->m_BorderVFX).GetColor()), Hex(c.player ? panel->m_PlayerColor : panel->m_EnemyColor));
    EXPECT_EQ(Hex(The(panel->m_Particle).startColor),
              Hex(c.player ? panel->m_ColorFriendlyParticle : panel->m_ColorEnemyParticle));
    // Each side's trail has a single colour key at 0, so one sample there tells the sides apart.
    EXPECT_EQ(Hex(The(panel->m_Trail).colorGradient.Evaluate(0.0f)),
              Hex((c.player ? panel->m_ColorFriendlyTrail : panel->m_ColorEnemyTrail).Evaluate(0.0f)));
    EXPECT_EQ(AnimatorState(), c.animation);
    EXPECT_EQ(ManaMelts() - before, c.melts) << "only the player's side melts mana";
  }
}

TEST_F(CardPlayedTest, OnlyAPlayersNonPowerSkillMeltsMana) {
  const Raid::SkillPtr skill = ManaMeltSkill("skill_0001");
  panel->Setup(skill, state, false, true);
  EXPECT_EQ(ManaMelts(), 1u) << "a preview melts too";
  // StartManaMelt reads the power flag from the definition, not from the skill, so the same skill
  // object is refused after this edit and the total stays at 1.
  Edit(Def("skill_0001")).m_IsPower = true;
  panel->Setup(skill, state, true, true);
  EXPECT_EQ(ManaMelts(), 1u) << "a power card does not";
}

TEST_F(CardPlayedTest, RowsFillInTheOrderOfEachTargetsFirstText) {
  // foe_a takes the first enemy row and collects 5, 6 and 7 there. The hidden event of foe_b
  // claims nothing, so foe_c and foe_d take the two rows left, and foe_b's visible 3 comes too
  // late. ally_a is listed first because Rows reads the ally side first, not because of its
  // event's place.
  Hit("foe_a", Effect::DAMAGE, 5);
  Hit("ally_a", Effect::HEAL, 3);
  Hit("foe_a", Effect::DAMAGE, 6);
  Hit("foe_b", Effect::DAMAGE, 9, "", true);
  Hit("foe_a", Effect::DAMAGE, 7);
  Hit("nobody", Effect::DAMAGE, 1);
  Hit("foe_c", Effect::DAMAGE, 1);
  Hit("foe_d", Effect::DAMAGE, 2);
  Hit("foe_b", Effect::DAMAGE, 3);
  panel->Setup(Skill("skill_0001"), state, false, true);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"ally_a: +3", "foe_a: -5 -6 -7", "foe_c: -1", "foe_d: -2"}))
      << "hidden texts claim no row; a target off the stage or beyond the rows is dropped";
}

TEST_F(CardPlayedTest, CustomCardsListTheirOwnEvents) {
  // Only the first event passes the bomb filter: the second has another source status and the
  // third has the wrong context. Of the two heals, only the one from steelskin passes the
  // steelskin filter.
  Hit("foe_a", Effect::DAMAGE, 5, kBomb, false, Raid::StatusEffectContext::TRIGGERED);
  Hit("foe_b", Effect::DAMAGE, 6, kPoison, false, Raid::StatusEffectContext::TRIGGERED);
  Hit("foe_c", Effect::DAMAGE, 7, kBomb, false, Raid::StatusEffectContext::GAINED);
  Hit("ally_a", Effect::HEAL, 8, kSteelskin);
  Hit("ally_b", Effect::HEAL, 9, kPoison);
  const struct {
    Kind kind;
    std::vector<std::string> rows;
  } cases[] = {
      {Kind::BOMB, {"foe_a: -5"}},
      {Kind::STEELSKIN, {"ally_a: +8"}},
      {Kind::REST, {"ally_a: +8", "ally_b: +9", "foe_a: -5", "foe_b: -6", "foe_c: -7"}},
      {Kind::END_OF_ROUND, {"ally_a: +8", "ally_b: +9", "foe_a: -5", "foe_b: -6", "foe_c: -7"}},
  };
  // One panel shows each kind in turn, so a row left over from the card before would appear in the
  // comparison.
  for (const auto& c : cases) {
    panel->SetupCustomCard(c.kind, state, false);
    EXPECT_EQ(Rows(), c.rows) << CustomLogKindName(c.kind);
    EXPECT_FALSE(The(panel->m_BorderVFX).GetObject().ActiveSelf());
    EXPECT_FALSE(The(panel->m_ContainerCancelled).ActiveSelf());
    const SkillVisualsHandler& face = The(panel->m_SkillVisualsHandler);
    EXPECT_EQ(The(face.m_SkillImage).GetSprite(), panel->m_CustomCardSprites.at(c.kind));
  }
  // Without its picture the kind is set up twice but must log one error. The face must also drop
  // the picture of the card before and show none.
  panel->m_CustomCardSprites.erase(Kind::REST);
  MarkErrors();
  panel->SetupCustomCard(Kind::REST, state, false);
  panel->SetupCustomCard(Kind::REST, state, false);
  EXPECT_EQ(Errors(), std::vector<std::string>{"CardPlayedHandler: no picture for the custom card REST"});
  EXPECT_EQ(The(The(panel->m_SkillVisualsHandler).m_SkillImage).GetSprite(), nullptr);
}

TEST_F(CardPlayedTest, OnlyASpawnedPanelVanishes) {
  // Set up without animation, the panel holds no animator reference, so Vanish returns before it
  // raises the flag or fires the trigger.
  panel->SetupCustomCard(Kind::START_OF_ROUND, state, false);
  panel->Vanish();
  EXPECT_FALSE(panel->m_Vanishing);
  EXPECT_EQ(AnimatorState(), "Idle");
  panel->SetupCustomCard(Kind::START_OF_ROUND, state, true);
  EXPECT_EQ(AnimatorState(), "SpawnPlayer") << "a custom card spawns as the player's";
  panel->Vanish();
  EXPECT_EQ(AnimatorState(), "Vanish");
  // The vanish clip calls "Hide" at 0.285 s, so half a second is enough to reach it.
  h.StepFor(0.5f);
  EXPECT_FALSE(panel->GetObject().ActiveSelf()) << "the end of the vanish hides the panel";
}

}  // namespace

}  // namespace fight
