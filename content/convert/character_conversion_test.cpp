// The character viewer's bare characters and the hero behind the character
// a fight shows.
#include <memory>
#include <string>

#include "content/convert/active_fight_snapshot.h"
#include "content/convert/sim_data_converter.h"
#include "content/defs/enemy_def.h"
#include "content/defs/hero_def.h"
#include "content/testing/converted_catalogue_fixture.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator_state_snapshot.h"

namespace {

// The fixture supplies `manager`, where the definitions are looked up, and `h`, whose engine the
// fight below is registered with.
class CharacterConversionTest : public content_testing::ConvertedCatalogueFixture {};

TEST_F(CharacterConversionTest, AViewerHeroHasSixEmptySlotsAndItsRoles) {
  const Raid::CharacterPtr hero = SimDataConverter::CreateViewerCharacter(manager.GetHeroById("hero_0001"), "viewer_1");
  EXPECT_EQ(hero->m_Id, "viewer_1");
  EXPECT_EQ(hero->m_DefId, std::optional<std::string>("hero_0001"));
  EXPECT_TRUE(hero->m_IsHero);
  EXPECT_TRUE(hero->m_IsAlive);
  EXPECT_TRUE(hero->m_IsPlayer);
  EXPECT_EQ(hero->m_Level, 1);
  // Asserted, because with an empty list the loop below would pass without looking at a single
  // slot.
  ASSERT_EQ(hero->m_Skills.size(), 6u);
  for (const Raid::SkillPtr& slot : hero->m_Skills) EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(hero->m_ItemFilters.size(), 2u);
  EXPECT_EQ(hero->m_TargetedBySkillFlags, std::vector<bool>{false});
}

TEST_F(CharacterConversionTest, AViewerEnemyIsImmortalOnlyAsABoss) {
  const Raid::CharacterPtr wolf = SimDataConverter::CreateViewerCharacter(manager.GetEnemyById("enemy_0001"), "w");
  EXPECT_FALSE(wolf->m_IsHero);
  EXPECT_FALSE(wolf->m_IsImmortal) << "marked immortal, but no boss";
  EXPECT_EQ(wolf->m_VariantDefId, std::optional<std::string>("enemy_0001"));
  EXPECT_EQ(wolf->m_CurHP, 300);
  EXPECT_EQ(wolf->m_Health, 300);
  // Stops the test on a wrong count, since the next lines index slots 0 and 1.
  ASSERT_EQ(wolf->m_Skills.size(), 3u);
  EXPECT_NE(wolf->m_Skills[0], nullptr);
  EXPECT_EQ(wolf->m_Skills[1], nullptr) << "the empty combat skill leaves its slot empty";
  EXPECT_EQ(wolf->m_PassiveSkill, nullptr);

  const Raid::CharacterPtr shade = SimDataConverter::CreateViewerCharacter(manager.GetEnemyById("enemy_0002"), "s");
  EXPECT_TRUE(shade->m_IsImmortal);
  // A null passive skill must end the test here; the next line dereferences it.
  ASSERT_NE(shade->m_PassiveSkill, nullptr);
  EXPECT_EQ(shade->m_PassiveSkill->m_SkillDefId, std::optional<std::string>("skill_0009"));
}

// Returns whatever `snapshot` holds at the moment of the call, so a test can register the fight
// first and change its state afterwards. Until one is assigned the pointer is null, which gives
// the case of a fight without a snapshot. The fake keeps ownership; callers get a bare pointer.
class FakeFight : public ActiveFightSnapshot {
 public:
  const Raid::SimulatorStateSnapshot* CurrentSnapshot() const override { return snapshot.get(); }
  std::shared_ptr<Raid::SimulatorStateSnapshot> snapshot;
};

TEST_F(CharacterConversionTest, TheActiveHeroIsKnownOnlyOutsideTheInputPhase) {
  EXPECT_EQ(SimDataConverter::GetActiveCharacterHeroDef(), nullptr) << "no fight";
  FakeFight fight;
  ActiveFightSnapshotSlot(h.GetEngine()).Fill(fight);
  EXPECT_EQ(SimDataConverter::GetActiveCharacterHeroDef(), nullptr) << "no snapshot";

  fight.snapshot = std::make_shared<Raid::SimulatorStateSnapshot>();
  auto hero = std::make_shared<Raid::Character>();
  hero->m_IsHero = true;
  hero->m_DefId = "hero_0001";
  fight.snapshot->SetActiveCharacter(hero);
  fight.snapshot->m_State = Raid::SimulatorState::PLAYER_GET_INPUTS;
  EXPECT_EQ(SimDataConverter::GetActiveCharacterHeroDef(), nullptr) << "the player's input phase";

  // The same snapshot moves to another state, so the phase is the one thing that changed since the
  // null above. The addresses are compared: the result must be the manager's own definition, not a
  // copy.
  fight.snapshot->m_State = Raid::SimulatorState::START_RAID;
  EXPECT_EQ(SimDataConverter::GetActiveCharacterHeroDef(), &manager.GetHeroById("hero_0001"));

  // The snapshot shares this character, so the flag changes for it too, while the state stays
  // START_RAID.
  hero->m_IsHero = false;
  EXPECT_EQ(SimDataConverter::GetActiveCharacterHeroDef(), nullptr) << "not a hero";
  // The slot refers to `fight` on this test's stack, so it must be emptied before the test
  // returns. The checks above are EXPECTs, which let the test run on to this line after a failure.
  ActiveFightSnapshotSlot(h.GetEngine()).Clear();
}

}  // namespace
