// The perk list entry with the sample perks: the locked looks by the kind
// of unlock and its progress, the unlocked look after a locked one, a
// record without a perk, and the read-only card the fight's raid shop makes
// from the registered template.
#include <string>

#include <gtest/gtest.h>

#include "content/defs/perk_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/perk_slot_handler.h"
#include "fight/cards/perk_views.h"
#include "menus/perks/perk_entry_handler.h"
#include "menus/perks/perk_slot_layout.h"
#include "menus/testing/hero_details_fixture.h"

namespace menus {
namespace {

using engine::testing::The;
using Record = HeroVariantDef::HeroPerkUnlockInfo;

// Gives both tests an entry built by the layout function, records filled in by hand, and short
// readers for what the entry shows.
class PerkEntry : public menus_testing::HeroDetailsFixture {
 protected:
  static const PerkDef& Perk(const std::string& id) { return GameUtils::GameData().GetPerkById(id); }
  // BuildPerkEntry passes no drag services, so m_PerkDragController stays unbound here, which
  // kOptional allows.
  PerkEntryHandler& MakeEntry() {
    engine::Object& object = harness_->CreateObject("Entry");
    BuildPerkEntry(object);
    return The(object.Get<PerkEntryHandler>());
  }
  // Leaves m_IsUnlocked at the record's default, which the locked cases need to be false. Nothing
  // is derived from the amounts either, so a record at 5 of 5 still has to be marked unlocked by
  // the caller.
  static Record Locked(const PerkDef* perk, const char* condition, int current, int required, bool starter) {
    Record record;
    record.m_PerkDef = perk;
    record.m_UnlockDescription = condition;
    record.m_IsStarter = starter;
    record.m_CurrentAmount = current;
    record.m_RequiredAmount = required;
    return record;
  }
  static bool Shown(const engine::Ref<engine::Object>& part) { return The(part.Get()).ActiveSelf(); }
  // The locked look is recognised by a material on the perk's picture; the unlocked look must
  // leave that material null.
  static bool Grey(const PerkEntryHandler& entry) {
    return The(The(entry.m_PerkSlot.Get()).m_ImagePerk.Get()).Material() != nullptr;
  }
};

// One entry is set up again for every case, so each Setup has to overwrite all that the one before
// it left behind. A new case therefore also tests the change from its predecessor, and the order
// of the steps matters.
TEST_F(PerkEntry, ALockedPerkShowsItsConditionAndProgress) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  PerkEntryHandler& entry = MakeEntry();
  const PerkDef& perk = Perk("perk_0003");
  struct Case {
    const char* name;
    Record record;
    bool bar;
    const char* progress;
    float fill;
  };
  // The expected fill is current divided by required, so 3 of 5 gives 0.6 and 4 of 10 gives 0.4.
  // With 0 of 0 the fill has to be 0 and not the NaN a plain division would give. The starter case
  // comes last, after cases that showed the bar, so it proves that Setup hides the bar again.
  const Case cases[] = {
      {"a level perk at 5 for a hero at 3", Locked(&perk, "Unlocks at level 5", 3, 5, false), true, "3/5", 0.6f},
      {"a quest perk 4 of 10", Locked(&perk, "Win 10 raids", 4, 10, false), true, "4/10", 0.4f},
      {"a quest without progress", Locked(&perk, "Win 10 raids", 0, 10, false), true, "0/10", 0.0f},
      {"a quest of no amount", Locked(&perk, "Win no raid", 0, 0, false), true, "0/0", 0.0f},
      {"a starter perk of a hero not owned", Locked(&perk, "Starter", 0, 1, true), false, "0/1", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    entry.Setup(c.record);
    EXPECT_TRUE(Shown(entry.m_ContainerLockedPerk));
    EXPECT_FALSE(Shown(entry.m_ContainerUnlockedPerk));
    EXPECT_EQ(Shown(entry.m_ContainerProgressBar), c.bar);
    EXPECT_EQ(The(entry.m_TextQuestDescription).Text(), c.record.m_UnlockDescription);
    // Text and fill are compared even for the starter perk, whose bar is hidden: they are written
    // whether or not the bar shows.
    EXPECT_EQ(The(entry.m_TextQuestProgress).Text(), c.progress);
    EXPECT_FLOAT_EQ(The(entry.m_ImageQuestProgress.Get()).FillAmount(), c.fill);
    EXPECT_EQ(The(entry.m_PerkNameQuest).Text(), perk.GetDisplayName());
    EXPECT_TRUE(Grey(entry));
  }
  // The same entry drawn unlocked gets its colours back.
  Record unlocked = Locked(&perk, "", 5, 5, false);
  // Set by hand because Locked() does not touch the flag, although the amounts are already 5 of 5.
  unlocked.m_IsUnlocked = true;
  entry.Setup(unlocked);
  EXPECT_TRUE(Shown(entry.m_ContainerUnlockedPerk));
  EXPECT_FALSE(Shown(entry.m_ContainerLockedPerk));
  EXPECT_FALSE(Grey(entry));
  EXPECT_EQ(The(entry.m_PerkName).Text(), perk.GetDisplayName());
  EXPECT_EQ(The(entry.m_PerkDescription).Text(), perk.GetTooltipText(false));
  // COUNT means no rarity here: a list entry keeps the neutral frame whatever the rarity of its
  // perk.
  EXPECT_EQ(The(entry.m_PerkSlot.Get()).m_SlotRarity, Raid::RarityType::COUNT);

  // A record without a perk says so and shows an empty slot.
  entry.Setup(Record{});
  // The labels show the literal word NULL; it is text, not a missing label.
  EXPECT_EQ(The(entry.m_PerkName).Text(), "NULL");
  EXPECT_EQ(The(entry.m_PerkDescription).Text(), "NULL");
  // The slot held perk_0003 a moment ago, so Setup must clear the pointer, not merely skip a
  // missing perk.
  EXPECT_EQ(The(entry.m_PerkSlot.Get()).m_PerkDef, nullptr);
}

// Takes the route the fight uses: the widget is made from the template key and reached through the
// fight's interface only. It depends on the menus having registered their templates, hence the
// start on the menus first.
TEST_F(PerkEntry, TheFightsRaidShopMakesAReadOnlyCardFromTheRegisteredTemplate) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  engine::Object& holder = harness_->CreateObject("Offer");
  fight::PerkEntryView* view = fight::PerkWidgetIn<fight::PerkEntryView>(holder, fight::PerkTemplates::kPerkEntry);
  ASSERT_NE(view, nullptr) << "the menus register the perk entry's template";
  const PerkDef& perk = Perk("perk_0005");
  view->SetupRaidShop(perk);
  // The interface shows none of the bound parts, so the concrete handler is looked up below the
  // holder.
  const PerkEntryHandler& entry = The(holder.GetInChildren<PerkEntryHandler>(true));
  const fight::PerkSlotHandler& slot = The(entry.m_PerkSlot.Get());
  // Compares addresses: the slot points at the definition in the game data and holds no copy of
  // it.
  EXPECT_EQ(slot.m_PerkDef, &perk);
  EXPECT_EQ(slot.m_SlotRarity, Raid::RarityType::COUNT) << "no rarity frame";
  EXPECT_FALSE(slot.m_UnlockPerkData.has_value()) << "a press opens nothing";
  EXPECT_EQ(The(entry.m_PerkName).Text(), perk.GetDisplayName());
  // The card's holders keep the template's state.
  EXPECT_TRUE(Shown(entry.m_ContainerUnlockedPerk));
  // BuildEntry creates the locked holder and the equipped mark inactive and the unlocked holder
  // active, and SetupRaidShop switches none of them.
  EXPECT_FALSE(Shown(entry.m_ContainerLockedPerk));
  EXPECT_FALSE(Shown(entry.m_EquippedImage));

  // Red for the name and blue for the description, so that swapped arguments would fail both
  // checks.
  view->ChangeTextsColor(engine::Color{1.0f, 0.0f, 0.0f, 1.0f}, engine::Color{0.0f, 0.0f, 1.0f, 1.0f});
  EXPECT_FLOAT_EQ(The(entry.m_PerkName).GetColor().r, 1.0f);
  EXPECT_FLOAT_EQ(The(entry.m_PerkDescription).GetColor().b, 1.0f);
}

}  // namespace
}  // namespace menus
