// The perks visor beside the hero on the hero details: the slots by the
// hero's level and stored or pending perks, a stored id without a perk,
// and a save from the perks panel, which reloads the skill book.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/level_text.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/perk_slot_handler.h"
#include "menus/hero_details/character_details_layout.h"
#include "menus/hero_details/skill_selector_slot.h"
#include "menus/perks/equipable_perk_slot_handler.h"
#include "menus/perks/mastery_slot.h"
#include "menus/perks/panel_perks_handler.h"
#include "menus/perks/perks_visor_handler.h"
#include "menus/skill_book/popup_skillbook_handler.h"
#include "menus/skill_book/skillbook_slot.h"
#include "menus/testing/hero_details_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"

namespace menus {
namespace {

using engine::testing::The;

class PerksVisor : public menus_testing::HeroDetailsFixture {
 protected:
  // The fixture's player, hero_0001's classic copy (level 3) holding
  // `perks`.
  static nlohmann::json WithPerks(const std::vector<std::string>& perks) {
    nlohmann::json player = WithHeroes();
    player["m_Heroes"][0]["m_Perks"] = {{"m_Equipment", perks}};
    return player;
  }
  // "locked TEXT", "open RARITY" or "PERK in RARITY" for each visor slot.
  std::vector<std::string> Looks() {
    std::vector<std::string> looks;
    for (const engine::Ref<fight::PerkSlotHandler>& ref : The(Details().m_PerksVisor.Get()).m_PerkSlots) {
      const fight::PerkSlotHandler& slot = The(ref.Get());
      if (The(slot.m_ContainerLocked.Get()).ActiveSelf()) {
        looks.push_back("locked " + The(slot.m_TextUnlockLevel).Text());
        continue;
      }
      const std::string rarity = std::to_string(static_cast<int>(slot.m_SlotRarity));
      looks.push_back(slot.m_PerkDef != nullptr ? slot.m_PerkDef->m_Id + " in " + rarity : "open " + rarity);
    }
    return looks;
  }
  static std::string Locked(int level) { return "locked " + GameUtils::LevelText(level); }
};

TEST_F(PerksVisor, TheSlotsFollowTheHerosLevelAndPerks) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithPerks({"perk_0004"})));
  Open("hero_0007");
  EXPECT_EQ(Looks(), (std::vector<std::string>{Locked(1), Locked(3), Locked(8)})) << "a hero not owned";
  Shell().OnGoBack();
  ASSERT_TRUE(Until([&] { return Shell().m_CurrentSection == SECTIONS::COLLECTION; }));

  Open("hero_0001");
  EXPECT_EQ(Looks(), (std::vector<std::string>{"perk_0004 in 3", "open 2", Locked(8)})) << "level 3, one perk";
  driver_.Snapshot("hero_details_perks_visor");

  // A pending selection wins over the stored perks; an empty id is an
  // empty slot.
  Model::PlayerData& player = The(GameUtils::GetPlayerData());
  ASSERT_TRUE(Details().m_CurrentHero.has_value());
  player.SetHeroPerks(*Details().m_CurrentHero, {"", "perk_0002"});
  Details().SetupPerkSlots();
  EXPECT_EQ(Looks(), (std::vector<std::string>{"open 3", "perk_0002 in 2", Locked(8)}));
  player.ResetSelectionRequest();
}

TEST_F(PerksVisor, TheMasterySlotHoldsTheOwnedHerosUltimateAndIsLockedOtherwise) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithPerks({})));
  struct Case {
    const char* hero;
    bool owned;
  };
  for (const Case c : {Case{"hero_0001", true}, Case{"hero_0007", false}}) {
    SCOPED_TRACE(c.hero);
    Open(c.hero);
    const MasterySlot& slot = The(The(Details().m_PerksVisor.Get()).m_MasterySlot.Get(), "the mastery slot");
    EXPECT_EQ(driver_.Shown(std::string(CharacterDetailsControls::kMasterySlot) + "/Unlocked"), c.owned);
    EXPECT_EQ(driver_.Shown(std::string(CharacterDetailsControls::kMasterySlot) + "/Locked"), !c.owned);
    EXPECT_EQ(slot.m_IsLocked, !c.owned);
    EXPECT_EQ(slot.m_PerksVisor.Get(), Details().m_PerksVisor.Get());
    if (c.owned) {
      const HeroVariantDef& variant = The(Details().GetDisplayedVariant());
      EXPECT_EQ(slot.m_UltimateVariantId, variant.m_Id);
      ASSERT_TRUE(Until([&] { return The(slot.m_ImageMain.Get()).GetSprite() != nullptr; }));
      EXPECT_EQ(The(The(slot.m_ImageMain.Get()).GetSprite().get()).name, The(variant.m_Ultimate.Get()).m_SquaredImage);
      driver_.Snapshot("hero_details_mastery_slot");
    }
    Shell().OnGoBack();
    ASSERT_TRUE(Until([&] { return Shell().m_CurrentSection == SECTIONS::COLLECTION; }));
  }
}

TEST_F(PerksVisor, AStoredIdWithoutAPerkLeavesItsSlotEmptyWithAWarning) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithPerks({"perk_gone", "perk_0002"})));
  driver_.Mark();
  Open("hero_0001");
  EXPECT_EQ(Looks(), (std::vector<std::string>{"open 3", "perk_0002 in 2", Locked(8)}));
  EXPECT_GE(Count("menus.perks", "no perk perk_gone"), 1u);
}

TEST_F(PerksVisor, ASaveDrawsThePanelsLoadout) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithPerks({"perk_0004"})));
  Open("hero_0001");
  PerksVisorHandler& visor = The(Details().m_PerksVisor.Get());
  visor.SaveNewPerks({nullptr, &GameUtils::GameData().GetPerkById("perk_0009"), nullptr});
  EXPECT_EQ(Looks(), (std::vector<std::string>{"open 3", "perk_0009 in 2", Locked(8)}));
  // The saved perk carries its record: a press opens its details.
  EXPECT_TRUE(The(visor.m_PerkSlots[1].Get()).m_UnlockPerkData.has_value());
}

// A rune perk saved from the perks panel reaches the skill book: its card
// of the perk's skill, and the loadout slot holding it, carry the rune.
TEST_F(PerksVisor, ASaveFromThePanelReloadsTheSkillBookWithTheNewRunes) {
  nlohmann::json player = WithPerks({});
  player["m_Heroes"][0]["m_Equipment"] = {{{"m_DefId", "skill_0004"}}};
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
  Model::SkillData held;
  held.m_Base = std::make_shared<Raid::SkillInstanceData>(1, 0, "skill_0004");
  The(GameUtils::GetPlayerData()).m_SkillData["skill_0004"] = held;
  // The sample's rune perk made to carry its rune onto that card.
  auto& perk = const_cast<PerkDef&>(GameUtils::GameData().GetPerkById("perk_0009"));
  const std::string skillBefore = perk.m_Skill.m_Id;
  perk.m_Skill.m_Id = "skill_0004";
  const auto rune = [this](const std::string& skill) {
    const PopupSkillbookHandler& book = The(Details().m_PopupSkillbookHandler.Get(), "the skill book");
    for (const engine::Ref<SkillbookSlot>& ref : book.m_SkillbookSlots) {
      const SkillbookSlot* card = ref.Get();
      if (card != nullptr && card->m_SkillInstance && card->m_SkillDef != nullptr && card->m_SkillDef->m_Id == skill) {
        return card->m_SkillInstance->m_RuneId.value_or("-");
      }
    }
    return std::string("no card");
  };
  const auto loadoutRune = [this] {
    const PopupSkillbookHandler& book = The(Details().m_PopupSkillbookHandler.Get(), "the skill book");
    const SkillSelectorSlot& slot = The(book.m_SkillSelectorSlots.front().Get(), "the book's first loadout slot");
    return slot.m_Skill ? slot.m_Skill->m_RuneId.value_or("-") : std::string("no card");
  };

  Open("hero_0001");
  // The book seen once, and left.
  ASSERT_TRUE(driver_.Tap(CharacterDetailsControls::kSkillbook));
  harness_.Step(2);
  EXPECT_EQ(rune("skill_0004"), "-");
  EXPECT_EQ(loadoutRune(), "-");
  driver_.Key("escape");
  harness_.Step(2);
  // The rune perk equipped in the panel, which the back key leaves.
  ASSERT_TRUE(driver_.Tap(CharacterDetailsControls::kPerks));
  harness_.Step(2);
  PanelPerksHandler& panel = The(Details().m_PanelPerks.Get());
  ASSERT_TRUE(panel.IsShown());
  // A rare perk: the level 3 hero's first slot takes it.
  The(panel.m_PerkSlots[0].Get()).Equip(&perk, std::nullopt);
  driver_.Key("escape");
  harness_.Step(2);
  EXPECT_FALSE(panel.IsShown());
  EXPECT_EQ(rune("skill_0004"), perk.m_Rune.m_Id);
  EXPECT_EQ(loadoutRune(), perk.m_Rune.m_Id);
  perk.m_Skill.m_Id = skillBefore;
  The(GameUtils::GetPlayerData()).ResetSelectionRequest();
}

}  // namespace
}  // namespace menus
