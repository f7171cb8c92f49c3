// A status effect's effects and sounds around a fight: loaded and counted,
// failures logged and still counted down, released again; which sound an
// amount plays; and what the simulator is given as its passive behaviour.
#include "content/defs/status_effect_def.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/testing/catalogue_fixture.h"
#include "content/testing/link_recorder.h"

namespace {

// Works on the "skills" catalogue. A started load raises Counter() at once, and h.Step() moves the
// pending loads forward.
class StatusEffectDefTest : public content_testing::CatalogueFixture {
 protected:
  StatusEffectDefTest() : CatalogueFixture("skills") {}

  std::shared_ptr<const StatusEffectDef> Read(const std::string& address) { return Load<StatusEffectDef>(address); }
  // Returns a count, so a test can tell a single log line from a repeated one.
  std::size_t Errors(const std::string& text) { return h.GetJournal().Count("game", text); }
};

TEST_F(StatusEffectDefTest, IsReadWithItsKindFlagsAndReferences) {
  const auto poison = Read("Poison");
  ASSERT_NE(poison, nullptr);
  EXPECT_EQ(poison->Name, "Poison");
  EXPECT_EQ(poison->m_Id, "status_effect_0001");
  EXPECT_EQ(poison->m_Effect, Raid::StatusEffectType::POISON);
  EXPECT_EQ(poison->m_Expiration, Raid::Expiration::END_OF_ROUND);
  EXPECT_TRUE(poison->m_HasAmount);
  EXPECT_EQ(poison->m_ScalingStat, Raid::StatusEffectScalingStat::ATTACK);
  EXPECT_EQ(poison->m_KeywordIdentifier, "poisonK");
  EXPECT_EQ(poison->m_VfxWhileAppliedRef, "vfx_poison_while");
  EXPECT_EQ(poison->m_SfxAmountThreshold, 5);
  EXPECT_EQ(poison->m_VfxOnApplied.Get(), nullptr) << "nothing is loaded with the definition";
}

// The counter must show 3 before the first step, which proves that all three loads are started
// together and none completes inside LoadVfx.
TEST_F(StatusEffectDefTest, ThreeEffectsAreCountedUntilTheyCompleteAndReleasedAgain) {
  const auto poison = Read("Poison");
  poison->LoadVfx();
  EXPECT_EQ(Counter(), 3);
  h.Step();
  EXPECT_EQ(Counter(), 0);
  ASSERT_NE(poison->m_VfxOnApplied.Get(), nullptr);
  EXPECT_EQ(poison->m_VfxOnApplied->m_VfxType, SkillVFX::VFX_TYPE::PROJECTILE);
  // Exact comparison of floats works here because 2.5 has an exact binary form.
  EXPECT_EQ(poison->m_VfxOnApplied->m_VisualEffectsDuration, 2.5f);
  EXPECT_NE(poison->m_VfxWhileApplied.Get(), nullptr);
  EXPECT_NE(poison->m_VfxOnLost.Get(), nullptr);
  poison->ReleaseVfx();
  EXPECT_EQ(poison->m_VfxOnApplied.Get(), nullptr);
  EXPECT_EQ(poison->m_VfxOnLost.Get(), nullptr);
  // An empty slot alone would not prove that the asset was given back, so the count of each
  // address is checked as well.
  for (const char* address : {"vfx_poison_applied", "vfx_poison_while", "vfx_poison_lost"}) {
    EXPECT_EQ(assets.Count(address), 0) << address;
  }
}

TEST_F(StatusEffectDefTest, AFailedEffectLogsItsSlotAndIdAndStillCountsDown) {
  // Scripted before LoadVfx so that the load meets it: this one address needs two frames and then
  // fails, while the other two succeed. That is why the test steps twice before it expects the
  // counter at 0.
  assets.Script("vfx_poison_while", {.frames = 2, .fail = true});
  const auto poison = Read("Poison");
  poison->LoadVfx();
  EXPECT_EQ(Counter(), 3);
  h.Step(2);
  EXPECT_EQ(Counter(), 0);
  EXPECT_EQ(poison->m_VfxWhileApplied.Get(), nullptr);
  EXPECT_NE(poison->m_VfxOnApplied.Get(), nullptr);
  EXPECT_EQ(Errors("Error loading addressable 'While Applied VFX' for StatusEffect with id status_effect_0001"), 1u);
  poison->ReleaseVfx();
  EXPECT_EQ(assets.Count("vfx_poison_applied"), 0);
  // Releasing all three slots after a partial failure leaves no count behind, neither for the
  // loaded effect nor for the failed one.
  EXPECT_EQ(assets.Count("vfx_poison_while"), 0);
}

TEST_F(StatusEffectDefTest, EmptyOrUnknownReferencesLoadAndReleaseNothing) {
  for (const char* address : {"Haunted", "Plain Stun"}) {
    const auto def = Read(address);
    // Releasing comes first on purpose of the check: the slots have never been loaded at this
    // point.
    def->ReleaseVfx();
    def->ReleaseSfx();
    def->LoadVfx();
    def->LoadSfx();
    // Read before any step, so 0 means that no load was started, not that one has already
    // finished.
    EXPECT_EQ(Counter(), 0) << address;
    h.Step();
    EXPECT_EQ(def->m_VfxOnApplied.Get(), nullptr) << address;
  }
  // A reference that is not set is an ordinary state and leaves no error line.
  EXPECT_EQ(h.GetJournal().Count("game", "Error loading addressable"), 0u);
}

TEST_F(StatusEffectDefTest, SoundsLoadAndAnAmountPicksTheBigOrSmallClip) {
  const auto poison = Read("Poison");
  poison->LoadSfx();
  EXPECT_EQ(Counter(), 3) << "three of the four sounds are set";
  h.Step();
  EXPECT_EQ(Counter(), 0);
  // Threshold 0 turns the big clip off, so 9 plays the small one. With threshold 5, the amount 5
  // reaches it and plays the big one, while 4 stays below.
  const struct {
    int32_t threshold;
    int32_t amount;
    const char* applied;
  } cases[] = {{0, 9, "sfx_poison_small"}, {5, 5, "sfx_poison_big"}, {5, 4, "sfx_poison_small"}};
  // The definition is shared as const, so the threshold is varied on a copy. A copy starts with
  // empty slots, and the clips have to be handed over with Set. The big loss clip is left out
  // because the definition has none.
  StatusEffectDef def = *poison;
  def.m_SfxOnAppliedBig.Set(poison->m_SfxOnAppliedBig.Get());
  def.m_SfxOnAppliedSmall.Set(poison->m_SfxOnAppliedSmall.Get());
  def.m_SfxOnLostSmall.Set(poison->m_SfxOnLostSmall.Get());
  for (const auto& c : cases) {
    def.m_SfxAmountThreshold = c.threshold;
    const engine::AudioClipRef applied = def.GetAppliedSfx(c.amount);
    ASSERT_NE(applied, nullptr) << c.threshold << "/" << c.amount;
    EXPECT_EQ(applied->name, c.applied) << c.threshold << "/" << c.amount;
  }
  def.m_SfxAmountThreshold = 5;
  EXPECT_EQ(def.GetLostSfx(5), nullptr) << "only the small loss clip is set: the big one is chosen and empty";
  EXPECT_NE(def.GetLostSfx(4), nullptr);
  poison->ReleaseSfx();
  EXPECT_EQ(poison->m_SfxOnAppliedBig.Get(), nullptr);
  // Both application slots are empty now, so the getter returns at its first check without looking
  // at the amount.
  EXPECT_EQ(poison->GetAppliedSfx(1), nullptr) << "nothing loaded: nothing heard";
  // The copy still holds this clip through Set, yet the count is 0: only the slot that loaded the
  // asset is counted for it.
  EXPECT_EQ(assets.Count("sfx_poison_small"), 0);
}

TEST_F(StatusEffectDefTest, ACopyHasNothingLoadedAndADefinitionGoneMidLoadStillCountsDown) {
  {
    // A separate object owned by this block alone, so that the end of the block destroys it.
    auto poison = std::make_shared<StatusEffectDef>(*Read("Poison"));
    poison->LoadVfx();
    h.Step();
    // Copied while the effects are loaded, since only then can an empty slot in the copy show that
    // loaded assets are not carried over.
    const StatusEffectDef copy = *poison;
    EXPECT_EQ(copy.m_VfxOnApplied.Get(), nullptr);
    copy.ReleaseVfx();
    EXPECT_NE(poison->m_VfxOnApplied.Get(), nullptr) << "releasing the copy leaves the original's effects";
    poison->ReleaseVfx();
    // No step follows inside the block, so all three sound loads are still pending when their
    // definition is destroyed.
    poison->LoadSfx();
    EXPECT_EQ(Counter(), 3);
  }
  // The loads complete without their definition; the counter must still come back to 0, or whoever
  // waits on it would wait forever.
  h.Step();
  EXPECT_EQ(Counter(), 0);
}

// Covers the three outcomes of the getter: a passive kind with an id, another kind with an id, and
// a passive kind without one. The link checks then show that LinkFields follows the same rule.
TEST_F(StatusEffectDefTest, OnlyAPassiveKindGivesTheSimulatorItsBehaviourId) {
  EXPECT_EQ(Read("Haunted")->GetSimPassiveBehaviourId(), std::optional<std::string>("skill_0042"));
  EXPECT_EQ(Read("Poison")->GetSimPassiveBehaviourId(), std::nullopt) << "filled in but not PASSIVE: null";
  StatusEffectDef passive;
  passive.m_Effect = Raid::StatusEffectType::PASSIVE;
  EXPECT_EQ(passive.GetSimPassiveBehaviourId(), std::nullopt) << "PASSIVE without an id: null, not empty";
  // The recorder keeps each link as "field=id", which pins down the field name passed along as
  // well as the id.
  content_testing::LinkRecorder passiveLinks;
  LinkFields(passiveLinks, *Read("Haunted"));
  EXPECT_EQ(passiveLinks.named, std::vector<std::string>{"m_PassiveBehaviourId=skill_0042"});
  content_testing::LinkRecorder poisonLinks;
  LinkFields(poisonLinks, *Read("Poison"));
  EXPECT_TRUE(poisonLinks.named.empty()) << "a behaviour id that is never used is not checked";
}

}  // namespace
