// The perks panel on the hero details with the sample heroes and perks:
// the list order, the filters, the slots from the stored or pending perks,
// the equipped marks, clearing, and the save when the panel is hidden.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/defs/perk_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "fight/cards/perk_slot_handler.h"
#include "menus/perks/equipable_perk_slot_handler.h"
#include "menus/perks/panel_perks_handler.h"
#include "menus/perks/perk_entry_handler.h"
#include "menus/perks/perk_record_order.h"
#include "menus/testing/hero_details_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"

namespace menus {
namespace {

using engine::testing::The;
using Record = HeroVariantDef::HeroPerkUnlockInfo;

// The helpers read the built panel back as plain lists of ids, so that one comparison covers
// contents, order and marks together.
class PerksPanel : public menus_testing::HeroDetailsFixture {
 protected:
  static const PerkDef& Perk(const std::string& id) { return GameUtils::GameData().GetPerkById(id); }
  // Replaces the perks of the sample player's first hero only. The position in `perks` is the slot
  // index: the first id belongs to the first slot.
  static nlohmann::json WithPerks(const std::vector<std::string>& perks) {
    nlohmann::json player = WithHeroes();
    player["m_Heroes"][0]["m_Perks"] = {{"m_Equipment", perks}};
    return player;
  }
  // The hero must be open before its panel is shown. The two frames afterwards let the panel build
  // its entries before a test reads them.
  PanelPerksHandler& OpenPanel(const std::string& heroId) {
    Open(heroId);
    Details().ShowPerksPanel();
    harness_.Step(2);
    return The(Details().m_PanelPerks.Get());
  }
  // The list's perk ids in order, "*" after an equipped one.
  static std::vector<std::string> List(const PanelPerksHandler& panel) {
    std::vector<std::string> ids;
    const engine::Object& container = The(panel.m_ContainerPerkEntries.Get());
    for (std::size_t i = 0; i < container.ChildCount(); ++i) {
      const PerkEntryHandler& entry = The(container.Child(i).Get<PerkEntryHandler>());
      const PerkDef* perk = The(entry.m_PerkSlot.Get()).m_PerkDef;
      // The mark is read from the image's active state, so it tests what the player sees and not
      // what the loadout holds.
      ids.push_back((perk != nullptr ? perk->m_Id : "-") + (The(entry.m_EquippedImage.Get()).ActiveSelf() ? "*" : ""));
    }
    return ids;
  }
  // Gives one element per slot, with "-" for a slot that holds nothing, so the index in the result
  // is the slot's index.
  static std::vector<std::string> Held(const PanelPerksHandler& panel) {
    std::vector<std::string> held;
    for (const engine::Ref<EquipablePerkSlotHandler>& slot : panel.m_PerkSlots) {
      const PerkDef* perk = The(slot.Get()).HeldPerk();
      held.push_back(perk != nullptr ? perk->m_Id : "-");
    }
    return held;
  }
  // Leaves m_IsUnlocked at its default; a test that needs an unlocked record sets the flag
  // afterwards.
  static Record Locked(const PerkDef& perk, int current, int required) {
    Record record;
    record.m_PerkDef = &perk;
    record.m_CurrentAmount = current;
    record.m_RequiredAmount = required;
    return record;
  }
};

// A comparator for sorting must never put two records each before the other, nor one before
// itself, so the loop checks every pair both ways and the first record against itself.
TEST_F(PerksPanel, TheListOrderIsStrict) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  const PerkDef& common = Perk("perk_0001");
  const PerkDef& otherCommon = Perk("perk_0002");
  const PerkDef& rare = Perk("perk_0004");
  Record unlocked = Locked(common, 1, 1);
  unlocked.m_IsUnlocked = true;
  struct Case {
    const char* name;
    Record first;
    Record second;
  };
  const std::string commonName = GameUtils::GetTranslationOrTerm(common.m_NameTID);
  const std::string otherName = GameUtils::GetTranslationOrTerm(otherCommon.m_NameTID);
  // Works out the expected order of the two common perks from their translated names, so the case
  // holds whatever the texts say. The ids decide only when the names are equal.
  const bool commonFirst = commonName < otherName || (commonName == otherName && common.m_Id < otherCommon.m_Id);
  // Each row isolates one rule by making the later rules point the other way where it can. 2 of 4
  // (0.5) beats 1 of 4 (0.25) although the second perk is rarer, while 1 of 2 and 2 of 4 are both
  // 0.5, so there rarity decides.
  const Case cases[] = {
      {"unlocked before locked", unlocked, Locked(rare, 3, 4)},
      {"2 of 4 before 1 of 4", Locked(common, 2, 4), Locked(rare, 1, 4)},
      {"a ratio before none of an amount of 0", Locked(common, 1, 4), Locked(rare, 0, 0)},
      {"equal ratios: the rarer first", Locked(rare, 1, 2), Locked(common, 2, 4)},
      {"equal rarity: by name, then by id", Locked(commonFirst ? common : otherCommon, 0, 1),
       Locked(commonFirst ? otherCommon : common, 0, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(PerkRecordBefore(c.first, c.second));
    EXPECT_FALSE(PerkRecordBefore(c.second, c.first));
    EXPECT_FALSE(PerkRecordBefore(c.first, c.first)) << "no record goes before itself";
  }
}

TEST_F(PerksPanel, AHeroNotOwnedListsEveryPerkLockedAndSavesNothing) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  PanelPerksHandler& panel = OpenPanel("hero_0007");
  const std::vector<std::string> list = List(panel);
  // The loop below would pass on an empty list without checking anything, so the list must be
  // shown to have entries first.
  EXPECT_FALSE(list.empty());
  const engine::Object& container = The(panel.m_ContainerPerkEntries.Get());
  for (std::size_t i = 0; i < container.ChildCount(); ++i) {
    EXPECT_TRUE(The(The(container.Child(i).Get<PerkEntryHandler>()).m_ContainerLockedPerk.Get()).ActiveSelf()) << i;
  }
  EXPECT_FALSE(The(panel.m_ContainerSlots.Get()).ActiveSelf());
  EXPECT_FALSE(The(panel.m_ClearButton.Get()).ActiveSelf());
  for (const engine::Ref<EquipablePerkSlotHandler>& slot : panel.m_PerkSlots) {
    // With no owned hero behind them the slots carry COUNT and no real rarity.
    EXPECT_EQ(The(slot.Get()).m_SlotRarity, Raid::RarityType::COUNT);
  }
  // Hiding is the moment the panel saves, so a wrongly saved loadout would show up as a pending
  // change right here.
  panel.Show(false);
  EXPECT_FALSE(The(GameUtils::GetPlayerData()).HasPendingSelectionChanges());
}

// The steps build on each other: each one starts from the slots, the filter and the pending
// selection the one before it left, so they can't be reordered freely.
TEST_F(PerksPanel, TheSlotsMarksClearingAndTheSaveFollowTheLoadout) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithPerks({"perk_0010", "perk_0001", "perk_0005"})));
  Model::PlayerData& player = The(GameUtils::GetPlayerData());
  PanelPerksHandler& panel = OpenPanel("hero_0001");
  // Level 3: slot 3 is locked, so its stored perk is not shown.
  EXPECT_EQ(Held(panel), (std::vector<std::string>{"perk_0010", "perk_0001", "-"}));
  // The classic skin's perks at level 3: three unlocked, rarer first, the
  // level 6 one locked; the equipped ones marked.
  EXPECT_EQ(List(panel), (std::vector<std::string>{"perk_0005", "perk_0010*", "perk_0001*", "perk_0009"}));
  driver_.Snapshot("hero_details_perks_panel");

  // A filter keeps the marks; the unlockable one lists only locked perks.
  panel.FilterByRarity(Raid::RarityType::RARE, false, false);
  // The rarity filter does not look at the lock: perk_0009 is still locked and stays in the list,
  // behind the unlocked perk_0010.
  EXPECT_EQ(List(panel), (std::vector<std::string>{"perk_0010*", "perk_0009"}));
  // COUNT names no rarity to filter by here; the first flag asks for the unlockable perks and the
  // second, used next, for all of them.
  panel.FilterByRarity(Raid::RarityType::COUNT, true, false);
  EXPECT_EQ(List(panel), (std::vector<std::string>{"perk_0009"}));
  panel.FilterByRarity(Raid::RarityType::COUNT, false, true);
  // Back to the full list before clearing, so that the loop over the marks below sees all four
  // entries and not just the filtered ones.
  EXPECT_EQ(List(panel).size(), 4u);

  // Clearing empties the open slots and every mark; nothing is saved yet.
  panel.ClearPerkSelection();
  EXPECT_EQ(Held(panel), (std::vector<std::string>{"-", "-", "-"}));
  for (const std::string& id : List(panel)) EXPECT_NE(id.back(), '*') << id;
  // Index 2 is the third slot, which this hero's level keeps locked. Clearing must empty slots
  // without opening it.
  EXPECT_TRUE(The(The(The(panel.m_PerkSlots[2].Get()).PerkSlot()).m_ContainerLocked.Get()).ActiveSelf());
  EXPECT_FALSE(player.HasPendingSelectionChanges());

  // One perk back, then back out of the panel: saved once, into the
  // pending selection and the visor.
  The(panel.m_PerkSlots[1].Get()).Equip(&Perk("perk_0003"), std::nullopt);
  // Closing the whole details screen must hide the panel as well, and that hiding is what triggers
  // the save.
  Details().CloseCharacterDetails();
  EXPECT_FALSE(panel.IsShown());
  const std::optional<std::vector<std::string>> pending = player.GetEquippedPerks(Details().m_CurrentHero);
  // The saved list keeps one element per slot, so perk_0003 stays at index 1 although the slot
  // before it is empty.
  EXPECT_EQ(pending.value_or(std::vector<std::string>{}), (std::vector<std::string>{"", "perk_0003", ""}));
  panel.Show(false);
  // Drops the changes left by the real save. Without this the flag would still be set, and the
  // check below could not tell whether the second hide saved again.
  player.ResetSelectionRequest();
  panel.Show(false);
  EXPECT_FALSE(player.HasPendingSelectionChanges()) << "hiding a hidden panel saves nothing";

  // The pending selection wins when the panel opens again.
  ASSERT_TRUE(Details().m_CurrentHero.has_value());
  // This id differs from the stored perk_0010 in the first slot, so the result shows which source
  // was used. The list is shorter than the row of slots, and the slots beyond it come out empty.
  player.SetHeroPerks(*Details().m_CurrentHero, {"perk_0001"});
  Details().ShowPerksPanel();
  EXPECT_EQ(Held(panel), (std::vector<std::string>{"perk_0001", "-", "-"}));
  player.ResetSelectionRequest();
}

}  // namespace
}  // namespace menus
