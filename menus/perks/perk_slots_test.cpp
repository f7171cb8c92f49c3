// The perk slot widget and the equip slots on the loaded menus with the
// sample perks: the widget's looks, the slot caps by hero level, the drop
// refusals, the equipped perks' stats and the template the fight uses.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/defs/element_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/level_text.h"
#include "core/text/translation.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/perk_slot_handler.h"
#include "fight/cards/perk_views.h"
#include "menus/links/hero_shell_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/perks/equipable_perk_slot_handler.h"
#include "menus/perks/mastery_slot.h"
#include "menus/perks/perk_slot_caps.h"
#include "menus/perks/perk_slot_layout.h"
#include "menus/testing/hero_details_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace menus {
namespace {

using engine::testing::The;
using Rarity = Raid::RarityType;

// Puts bare slot widgets on the loaded menus, without opening the perks panel. Tests set slots
// through their handlers and compare a whole row at once as the strings `Looks` returns.
class PerkSlots : public menus_testing::HeroDetailsFixture {
 protected:
  // Hands back the loaded definition itself, not a copy, so tests can compare a slot's perk with
  // `&Perk(id)` by address.
  static const PerkDef& Perk(const std::string& id) { return GameUtils::GameData().GetPerkById(id); }
  fight::PerkSlotHandler& MakeSlot(const std::string& name) {
    engine::Object& object = harness_->CreateObject(name);
    BuildPerkSlot(object, 100.0f);
    return The(object.Get<fight::PerkSlotHandler>());
  }
  // Three equip slots of one panel, each knowing the two others.
  std::vector<EquipablePerkSlotHandler*> MakePanelSlots() {
    // The menus' banner and hero details, as the panel's slots are handed them.
    EquipablePerkSlotServices services;
    services.m_Shell = &MenusShellSlot(harness_.GetEngine());
    services.m_Heroes = &HeroShellSlot(harness_.GetEngine());
    std::vector<EquipablePerkSlotHandler*> slots;
    for (int i = 0; i < 3; ++i) {
      fight::PerkSlotHandler& widget = MakeSlot("EquipSlot" + std::to_string(i));
      // The equip handler goes on the same object as the widget it drives, one widget for each
      // handler.
      slots.push_back(&widget.GetObject().Add<EquipablePerkSlotHandler>(services));
    }
    // Linking takes a second pass because a slot needs pointers to the slots made after it: slot 0
    // gets 1 and 2, slot 1 gets 0 and 2. A slot is left out of its own list, so its own perk is
    // not counted among the others'.
    for (EquipablePerkSlotHandler* slot : slots) {
      for (EquipablePerkSlotHandler* other : slots) {
        if (other != slot) slot->m_OtherPerks.emplace_back(other);
      }
    }
    harness_.Step();
    return slots;
  }
  // Expects at least three slots. `perks` goes by position and may be shorter than the row or hold
  // nulls: {nullptr, rare} leaves slot 0 empty, puts `rare` in slot 1, and slot 2, past the end,
  // gets null. Calling it again resets the row between cases.
  static void SetUpAtLevel(const std::vector<EquipablePerkSlotHandler*>& slots, int level,
                           const std::vector<const PerkDef*>& perks = {}) {
    const PerkSlotCaps caps = PerkSlotCapsAtLevel(level);
    for (int i = 0; i < 3; ++i) {
      const PerkDef* perk = i < static_cast<int>(perks.size()) ? perks[static_cast<std::size_t>(i)] : nullptr;
      slots[static_cast<std::size_t>(i)]->InitialSetup(i, caps[static_cast<std::size_t>(i)], perk, std::nullopt);
    }
  }
  // "locked N", "open RARITY" or "PERK in RARITY" for each slot.
  static std::vector<std::string> Looks(const std::vector<EquipablePerkSlotHandler*>& slots) {
    std::vector<std::string> looks;
    for (const EquipablePerkSlotHandler* slot : slots) {
      const fight::PerkSlotHandler& widget = The(slot->PerkSlot());
      // The lock is tested first because a locked slot's rarity is COUNT, which would otherwise be
      // reported as an open slot of that number.
      if (The(widget.m_ContainerLocked.Get()).ActiveSelf()) {
        const engine::Label& level = The(widget.m_TextUnlockLevel);
        // A lock without a level hides its label, whose text may be left from an earlier set-up,
        // so "-" stands in for it.
        looks.push_back("locked " + (level.GetObject().ActiveSelf() ? level.Text() : std::string("-")));
        continue;
      }
      // The rarity is written as its enum number, so an expectation such as "perk_0004 in 3"
      // depends on the enum's order.
      const std::string rarity = std::to_string(static_cast<int>(widget.m_SlotRarity));
      looks.push_back(widget.m_PerkDef != nullptr ? widget.m_PerkDef->m_Id + " in " + rarity : "open " + rarity);
    }
    return looks;
  }
  static std::string Open(Rarity rarity) { return "open " + std::to_string(static_cast<int>(rarity)); }
  static std::string Locked(int level) { return "locked " + GameUtils::LevelText(level); }
};

// One widget goes through all its looks in turn, so each step also checks that the set-up before
// it leaves nothing behind. COUNT as the slot rarity means that the slot has none.
TEST_F(PerkSlots, TheWidgetsLooksFollowWhatItIsGiven) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  fight::PerkSlotHandler& slot = MakeSlot("Slot");
  const auto shown = [](const engine::Ref<engine::Object>& part) { return The(part.Get()).ActiveSelf(); };
  const auto markerShown = [&] { return The(slot.m_ImageRarity.Get()).GetObject().ActiveSelf(); };

  // A perk on a screen without a slot rarity: the neutral frame.
  slot.Setup(&Perk("perk_0004"), std::nullopt, Rarity::COUNT);
  EXPECT_TRUE(shown(slot.m_ContainerUnlocked));
  EXPECT_FALSE(shown(slot.m_ContainerLocked));
  EXPECT_TRUE(markerShown());
  EXPECT_FALSE(shown(slot.m_ContainerRune)) << "an item perk has no rune badge";
  EXPECT_TRUE(The(slot.m_TooltipProvider.Get()).Enabled());
  EXPECT_EQ(slot.m_SlotRarity, Rarity::COUNT);
  // Without a slot rarity, emptying keeps the perk.
  slot.RemovePerk();
  EXPECT_EQ(slot.m_PerkDef, &Perk("perk_0004"));

  // With a real slot rarity, `RemovePerk` does empty the slot: perk, marker, rune badge and
  // tooltip go, while the rarity and its frame remain for the next perk.
  slot.Setup(&Perk("perk_0009"), std::nullopt, Rarity::RARE);
  EXPECT_TRUE(shown(slot.m_ContainerRune)) << "a rune perk shows its badge";
  slot.RemovePerk();
  EXPECT_EQ(slot.m_PerkDef, nullptr);
  EXPECT_FALSE(markerShown());
  EXPECT_FALSE(shown(slot.m_ContainerRune));
  EXPECT_FALSE(The(slot.m_TooltipProvider.Get()).Enabled());
  EXPECT_EQ(slot.m_SlotRarity, Rarity::RARE) << "the frame stays";

  // A null perk with a rarity is the open, empty slot; the marker belongs to the perk, so it stays
  // hidden.
  slot.Setup(nullptr, std::nullopt, Rarity::EPIC);
  EXPECT_TRUE(shown(slot.m_ContainerUnlocked));
  EXPECT_FALSE(markerShown());
  EXPECT_EQ(slot.m_SlotRarity, Rarity::EPIC);

  struct Locked {
    int level;
    bool levelShown;
  };
  // Only a level above zero is worth showing: 0 and -2 lock the slot with the label hidden. Level
  // 3 comes last because the text check after the loop reads the label it leaves.
  for (const Locked& c : {Locked{0, false}, Locked{-2, false}, Locked{3, true}}) {
    SCOPED_TRACE(c.level);
    slot.SetupLocked(c.level);
    EXPECT_TRUE(shown(slot.m_ContainerLocked));
    EXPECT_FALSE(shown(slot.m_ContainerUnlocked));
    EXPECT_EQ(The(slot.m_TextUnlockLevel).GetObject().ActiveSelf(), c.levelShown);
    // Locking also drops the slot's rarity, here the EPIC left by the set-up above, which is how
    // other code can tell a locked slot.
    EXPECT_EQ(slot.m_SlotRarity, Rarity::COUNT);
  }
  EXPECT_EQ(The(slot.m_TextUnlockLevel).Text(), GameUtils::LevelText(3));
  // A locked slot stays locked.
  slot.RemovePerk();
  EXPECT_TRUE(shown(slot.m_ContainerLocked));
}

// The same three handlers serve all the cases, so a set-up must fully replace the one before:
// level 10 has to open slots that were locked and clear perk_0004 from the first.
TEST_F(PerkSlots, EachSlotsCapFollowsTheHeroLevel) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  const std::vector<EquipablePerkSlotHandler*> slots = MakePanelSlots();
  struct Case {
    const char* name;
    int level;
    std::vector<const PerkDef*> perks;
    std::vector<std::string> looks;
  };
  // The slots open at hero levels 1, 3 and 8, and level 0 stands for a hero not owned. At level 3
  // the first slot holds its perk, the second is open up to UNCOMMON and the third still names
  // level 8.
  const Case cases[] = {
      {"not owned", 0, {}, {Locked(1), Locked(3), Locked(8)}},
      {"level 2", 2, {}, {Open(Rarity::RARE), Locked(3), Locked(8)}},
      {"level 3 with one perk", 3, {&Perk("perk_0004")}, {"perk_0004 in 3", Open(Rarity::UNCOMMON), Locked(8)}},
      {"level 10", 10, {}, {Open(Rarity::LEGENDARY), Open(Rarity::EPIC), Open(Rarity::EPIC)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpAtLevel(slots, c.level, c.perks);
    EXPECT_EQ(Looks(slots), c.looks);
  }
  // No slot ever takes a mythic perk, and a locked slot takes nothing.
  const PerkDef& mythic = Perk("perk_0007");
  // Checks the sample data first: if this perk were of a lower rarity, the refusals below would
  // not show that mythic perks are kept out.
  ASSERT_EQ(mythic.m_Rarity, Rarity::MYTHIC);
  for (int level = 0; level <= 10; ++level) {
    SetUpAtLevel(slots, level);
    for (std::size_t i = 0; i < slots.size(); ++i) {
      EXPECT_FALSE(slots[i]->CanBeEquipped(mythic)) << "level " << level << " slot " << i;
      // COUNT marks a slot still locked at this level. perk_0001 is a common perk, so its refusal
      // comes from the lock and not from a rarity cap.
      if (slots[i]->m_SlotRarity == Rarity::COUNT) {
        EXPECT_FALSE(slots[i]->CanBeEquipped(Perk("perk_0001"))) << "level " << level << " slot " << i;
      }
    }
  }
}

// Each case sets the row up afresh, drops one perk on one slot, then checks the answer, the held
// perk and the banner. `CanBeEquipped` and `Equip` have to agree on every case.
TEST_F(PerkSlots, ADropIsRefusedWithItsReasonAndTheSlotKeepsItsPerk) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  const std::vector<EquipablePerkSlotHandler*> slots = MakePanelSlots();
  // A second rune perk on the skill of perk_0009.
  auto sameSkill = std::make_unique<PerkDef>();
  sameSkill->m_Id = "perk_same_skill";
  sameSkill->m_Type = Raid::PerkType::RUNE;
  sameSkill->m_Rarity = Rarity::RARE;
  // Sharing the skill is what makes the two runes clash; the ids differ, so the refusal cannot
  // come from the check for a perk already equipped.
  sameSkill->m_Skill = Perk("perk_0009").m_Skill;
  struct Case {
    const char* name;
    int level;
    std::vector<const PerkDef*> held;
    // Counted from zero, while the case names count from one: "slot 3" is 2 here.
    int slot;
    const PerkDef* dropped;
    // The loop only asks whether this is null; the wording is checked against `shown`.
    const char* refusal;  // none: no message
    bool taken;           // the slot holds the dropped perk after the drop
    const char* shown;    // the banner's text
  };
  const PerkDef* rare = &Perk("perk_0004");
  const PerkDef* epic = &Perk("perk_0005");
  const PerkDef* common = &Perk("perk_0001");
  const PerkDef* rune = &Perk("perk_0009");
  const PerkDef* otherRune = &Perk("perk_0010");
  // The locked case sits one level short of the third slot's opening at 8, and uses a common perk
  // so that rarity plays no part. The same-skill rune is refused beside perk_0009 but accepted on
  // top of it, since the clash leaves with the perk it replaces.
  const Case cases[] = {
      {"an epic perk on slot 1 at level 4",
       4,
       {},
       0,
       epic,
       "HERO/TID_PERK_SLOT_RARITY",
       false,
       "This slot takes perks up to Rare."},
      {"any perk on slot 3 at level 7",
       7,
       {},
       2,
       common,
       "HERO/TID_PERK_SLOT_LOCKED",
       false,
       "This perk slot is locked."},
      {"slot 2's perk on slot 1",
       4,
       {nullptr, rare},
       0,
       rare,
       "HERO/TID_PERK_ALREADY_EQUIPPED",
       false,
       "That perk is already equipped."},
      {"slot 2's perk on slot 2 itself: nothing happens", 4, {nullptr, rare}, 1, rare, nullptr, true, ""},
      {"a second rune for the same skill",
       4,
       {rune},
       1,
       sameSkill.get(),
       "HERO/TID_PERK_SAME_SPELL",
       false,
       "That perk works on a skill another perk already boosts."},
      {"a rune replacing the same skill's rune in its slot", 4, {rune}, 0, sameSkill.get(), nullptr, true, ""},
      {"an item beside a rune", 4, {rune}, 1, rare, nullptr, true, ""},
      {"runes of two skills", 4, {rune}, 1, otherRune, nullptr, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpAtLevel(slots, c.level, c.held);
    EquipablePerkSlotHandler& target = *slots[static_cast<std::size_t>(c.slot)];
    // Read before the drop changes anything. In each refused case the target starts empty, so the
    // slot must still be empty afterwards.
    const PerkDef* before = target.HeldPerk();
    EXPECT_EQ(target.CanBeEquipped(*c.dropped), c.taken);
    // Marked after the set-up and the `CanBeEquipped` question, so that the banners counted below
    // are the drop's own.
    driver_.Mark();
    target.Equip(c.dropped, std::nullopt);
    EXPECT_EQ(target.HeldPerk(), c.taken ? c.dropped : before);
    const std::size_t banners = Count("ui.banner", "show ");
    if (c.refusal == nullptr) {
      EXPECT_EQ(banners, 0u);
      continue;
    }
    // The two counts work together: exactly one banner appears, and it is the one with the
    // expected text.
    EXPECT_EQ(banners, 1u);
    EXPECT_EQ(Count("ui.banner", "show " + std::string(c.shown)), 1u);
  }
}

TEST_F(PerkSlots, TheEquippedStatsSkipRunesAndTakeTheAccountLevel) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  Model::PlayerData& player = The(GameUtils::GetPlayerData());
  const std::vector<EquipablePerkSlotHandler*> slots = MakePanelSlots();
  // The hero's level (10) would take the last row; the account's is 2.
  player.m_Level = 2;
  SetUpAtLevel(slots, 10, {&Perk("perk_0001"), &Perk("perk_0009")});
  // Asked of the second slot, which holds the rune, so the 15 health and 7 crit chance come from
  // perk_0001 in the slot beside it: the sum covers the whole row, whichever slot is asked.
  const Raid::CharacterStats stats = slots[1]->GetEquippedPerkStats();
  EXPECT_EQ(stats.m_Health, 15);
  EXPECT_EQ(stats.m_CritChance, 7);
  EXPECT_EQ(stats.m_Attack, 0);
}

TEST_F(PerkSlots, TheFightMakesItsSlotFromTheRegisteredTemplate) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  engine::Object& holder = harness_->CreateObject("LegendaryPerk");
  // The test registers no template itself, so a null view here means that starting the menus did
  // not register one.
  fight::PerkSlotView* view = fight::PerkWidgetIn<fight::PerkSlotView>(holder, fight::PerkTemplates::kPerkSlot);
  ASSERT_NE(view, nullptr) << "the menus register the perk slot's template";
  const PerkDef& legendary = Perk("perk_0006");
  view->Setup(legendary, std::nullopt, Rarity::LEGENDARY);
  const fight::PerkSlotHandler& slot = The(holder.GetInChildren<fight::PerkSlotHandler>(true));
  EXPECT_EQ(slot.m_PerkDef, &legendary);
  EXPECT_EQ(slot.m_SlotRarity, Rarity::LEGENDARY);
  // The same holder keeps its one slot.
  EXPECT_EQ(fight::PerkWidgetIn<fight::PerkSlotView>(holder, fight::PerkTemplates::kPerkSlot), view);
}

// One slot goes from locked to ultimate to perk to empty, so each set-up also has to undo the look
// before it.
TEST_F(PerkSlots, AMasterySlotShowsTheUltimateAPerkOrItsLock) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  engine::Object& object = harness_->CreateObject("Mastery");
  BuildMasterySlot(object, 80.0f);
  MasterySlot& slot = The(object.Get<MasterySlot>());
  const auto shown = [](const engine::Ref<engine::Object>& part) { return The(part.Get()).ActiveSelf(); };
  const auto picture = [&](const engine::Ref<engine::Image>& image) {
    // Frames run before the sprite is read, and a missing sprite gives an empty name, so a
    // mismatch fails the comparison instead of reading through null.
    harness_.Step(2);
    const engine::SpritePtr& sprite = The(image.Get()).GetSprite();
    return sprite != nullptr ? sprite->name : std::string();
  };
  const HeroVariantDef& variant = GameUtils::GameData().GetHeroVariantById("hero_0001_variant_01");

  // An unlockable slot is still a locked one: the flag shows the unlockable holder together with
  // the locked holder, not in its place.
  slot.SetupLocked(nullptr, true, 4);
  EXPECT_TRUE(shown(slot.m_ContainerLocked));
  EXPECT_TRUE(shown(slot.m_ContainerUnlockable));
  EXPECT_FALSE(shown(slot.m_ContainerUnlocked));
  EXPECT_TRUE(slot.m_IsLocked);
  EXPECT_EQ(slot.m_UnlockLevel, 4);

  slot.SetupUltimate(variant, nullptr);
  EXPECT_TRUE(shown(slot.m_ContainerUnlocked));
  EXPECT_FALSE(shown(slot.m_ContainerLocked));
  EXPECT_FALSE(shown(slot.m_ContainerUnlockable));
  EXPECT_FALSE(slot.m_IsLocked);
  EXPECT_FALSE(slot.m_IsUnlockable);
  EXPECT_EQ(slot.m_UltimateVariantId, "hero_0001_variant_01");
  EXPECT_EQ(picture(slot.m_ImageMain), The(variant.m_Ultimate.Get()).m_SquaredImage);
  EXPECT_EQ(picture(slot.m_ImageFrame),
            The(GameUtils::GameData().GetElementDef(variant.m_Element)).m_TimelineFrameUltimate);

  const PerkDef& epic = Perk("perk_0005");
  // A perk tints the frame with its rarity's marker colour. Emptying the slot has to put the tint
  // back to white, or the last perk's colour would stay.
  slot.SetupPerk(&epic);
  EXPECT_EQ(picture(slot.m_ImageMain), epic.GetIcon());
  EXPECT_EQ(The(slot.m_ImageFrame.Get()).GetColor(),
            The(GameUtils::GameData().GetRarityById(Rarity::EPIC)).m_SpellMarkerColor);
  slot.SetupPerk(nullptr);
  // The empty perk picture is not among the sample sprites: the perk's goes.
  EXPECT_NE(picture(slot.m_ImageMain), epic.GetIcon());
  EXPECT_EQ(The(slot.m_ImageFrame.Get()).GetColor(), engine::Color::White());
}

}  // namespace
}  // namespace menus
