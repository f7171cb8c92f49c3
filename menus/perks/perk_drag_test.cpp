// Dragging perks from the perks panel's list with the pointer, over the
// loaded menus: which gestures pick a perk up and which scroll the list,
// a second finger, the copy's snap, the glow, the drop with its sound and
// the slot's answer, and the filter row.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/defs/perk_def.h"
#include "core/text/translation.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/perk_slot_handler.h"
#include "menus/perks/equipable_perk_slot_handler.h"
#include "menus/perks/panel_perks_handler.h"
#include "menus/perks/perk_drag_controller.h"
#include "menus/perks/perk_entry_handler.h"
#include "menus/testing/hero_details_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"

namespace menus {
namespace {

using engine::testing::The;

class PerkDrag : public menus_testing::HeroDetailsFixture {
 protected:
  // The classic copy of hero_0001 at level 3 with no perk equipped: slot 1
  // takes up to RARE, slot 2 up to UNCOMMON, slot 3 is locked. Its list:
  // perk_0005 (EPIC), perk_0010 (a RARE rune), perk_0001 (COMMON), all
  // unlocked, and perk_0009, locked.
  PanelPerksHandler* OpenPanel() {
    nlohmann::json player = WithHeroes();
    player["m_Heroes"][0]["m_Perks"] = {{"m_Equipment", nlohmann::json::array()}};
    StartOnMenus(player);
    if (HasFatalFailure()) return nullptr;
    RecordSounds();
    Open("hero_0001");
    Details().ShowPerksPanel();
    harness_.Step(2);
    return Details().m_PanelPerks.Get();
  }
  engine::Object& EntrySlot(const PanelPerksHandler& panel, const std::string& perk) {
    const engine::Object& container = The(panel.m_ContainerPerkEntries.Get());
    for (std::size_t i = 0; i < container.ChildCount(); ++i) {
      const PerkEntryHandler& entry = The(container.Child(i).Get<PerkEntryHandler>());
      fight::PerkSlotHandler& slot = The(entry.m_PerkSlot.Get());
      if (slot.m_PerkDef != nullptr && slot.m_PerkDef->m_Id == perk) return slot.GetObject();
    }
    ADD_FAILURE() << "no entry of " << perk;
    return The(The(container.Child(0).Get<PerkEntryHandler>()).m_PerkSlot.Get()).GetObject();
  }
  static engine::Object& EquipSlot(const PanelPerksHandler& panel, std::size_t index) {
    return The(panel.m_PerkSlots[index].Get()).GetObject();
  }
  engine::Vec2 Centre(const engine::Object& object) {
    harness_->Facility<engine::LayoutRebuilder>().RebuildQueued();
    return The(object.Get<engine::RectNode>()).ScreenRect().Center();
  }
  // Press on `from`, then one move by `by` (the gesture's first direction),
  // each followed by a frame.
  void Begin(int finger, engine::Vec2 from, engine::Vec2 by) {
    harness_.PointerDown(finger, from);
    harness_.Step();
    harness_.PointerMove(finger, from + by);
    harness_.Step();
  }
  void MoveTo(int finger, engine::Vec2 to) {
    harness_.PointerMove(finger, to);
    harness_.Step();
  }
  void Release(int finger) {
    harness_.PointerUp(finger);
    harness_.Step(2);
  }
  static const PerkEntryHandler& Copy(const PanelPerksHandler& panel) { return The(panel.m_DraggablePerk.Get()); }
  static std::string CopyPerk(const PanelPerksHandler& panel) {
    const PerkDef* perk = The(Copy(panel).m_PerkSlot.Get()).m_PerkDef;
    return perk != nullptr ? perk->m_Id : "-";
  }
  static float CopyAlpha(const PanelPerksHandler& panel) {
    return The(Copy(panel).GetObject().Get<engine::UiGroup>()).GetAlpha();
  }
  static float CopyScale(const PanelPerksHandler& panel) {
    return Copy(panel).GetObject().GetTransform().LocalScale().x;
  }
  static std::vector<bool> Glows(const PanelPerksHandler& panel) {
    std::vector<bool> glows;
    for (const engine::Ref<EquipablePerkSlotHandler>& slot : panel.m_PerkSlots) {
      glows.push_back(The(The(The(slot.Get()).PerkSlot()).m_PerkGlow.Get()).ActiveSelf());
    }
    return glows;
  }
  static std::vector<std::string> Held(const PanelPerksHandler& panel) {
    std::vector<std::string> held;
    for (const engine::Ref<EquipablePerkSlotHandler>& slot : panel.m_PerkSlots) {
      const PerkDef* perk = The(slot.Get()).HeldPerk();
      held.push_back(perk != nullptr ? perk->m_Id : "-");
    }
    return held;
  }
  // The sounds played since the driver's mark, in order.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> sounds;
    for (const std::string& line : driver_.Lines("audio")) {
      const std::size_t at = line.find("PlaySound ");
      if (at != std::string::npos) sounds.push_back(line.substr(at + 10));
    }
    return sounds;
  }
  static bool Scrolling(const PanelPerksHandler& panel) { return The(panel.m_PerksScrollRect.Get()).IsDragging(); }
};

TEST_F(PerkDrag, AGesturePicksThePerkUpOnlyOnAnUnlockedEntryAndFlatterThan25Degrees) {
  PanelPerksHandler* opened = OpenPanel();
  if (HasFatalFailure() || opened == nullptr) return;
  PanelPerksHandler& panel = *opened;
  struct Case {
    const char* name;
    const char* perk;
    engine::Vec2 by;
    bool picked;
  };
  const Case cases[] = {
      {"a locked entry, flat", "perk_0009", {60.0f, 0.0f}, false},
      {"a locked entry, upwards", "perk_0009", {0.0f, 60.0f}, false},
      {"an unlocked entry, 20 degrees from vertical", "perk_0001", {20.0f, 55.0f}, false},
      {"an unlocked entry, 20 degrees from vertical, downwards", "perk_0001", {20.0f, -55.0f}, false},
      {"an unlocked entry, 30 degrees from vertical", "perk_0001", {35.0f, 60.0f}, true},
      {"an unlocked entry, flat", "perk_0001", {-60.0f, 0.0f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Begin(0, Centre(EntrySlot(panel, c.perk)), c.by);
    EXPECT_EQ(Scrolling(panel), !c.picked);
    EXPECT_FLOAT_EQ(CopyAlpha(panel), c.picked ? PerkDragController::kDragAlpha : 0.0f);
    if (c.picked) {
      EXPECT_FLOAT_EQ(CopyScale(panel), PerkDragController::kDragScale);
      EXPECT_EQ(CopyPerk(panel), c.perk);
    }
    // A common perk fits the two open slots; the locked one never glows.
    EXPECT_EQ(Glows(panel), (std::vector<bool>{c.picked, c.picked, false}));
    Release(0);
    EXPECT_FALSE(Scrolling(panel));
    EXPECT_EQ(Glows(panel), (std::vector<bool>{false, false, false}));
    EXPECT_FLOAT_EQ(CopyAlpha(panel), 0.0f);
    EXPECT_EQ(Held(panel), (std::vector<std::string>{"-", "-", "-"})) << "released over the list";
    harness_.Step(30);
  }
}

TEST_F(PerkDrag, ADropEquipsTheFirstSlotUnderThePointerAfterItsSoundOrGetsItsRefusal) {
  PanelPerksHandler* opened = OpenPanel();
  if (HasFatalFailure() || opened == nullptr) return;
  PanelPerksHandler& panel = *opened;
  const engine::Vec2 flat{-60.0f, 0.0f};

  // Outside every slot: gone, silently.
  driver_.Mark();
  Begin(0, Centre(EntrySlot(panel, "perk_0001")), flat);
  MoveTo(0, {200.0f, 900.0f});
  Release(0);
  EXPECT_EQ(Count("audio", "EQUIP_PERK"), 0u);
  EXPECT_EQ(Held(panel), (std::vector<std::string>{"-", "-", "-"}));

  // On a slot that refuses it: the sound, then the slot's refusal.
  driver_.Mark();
  Begin(0, Centre(EntrySlot(panel, "perk_0005")), flat);
  EXPECT_EQ(Glows(panel), (std::vector<bool>{false, false, false})) << "an epic perk fits no slot at level 3";
  MoveTo(0, Centre(EquipSlot(panel, 0)));
  Release(0);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"EQUIP_PERK", "GAMEPLAY_ALERT"}));
  EXPECT_EQ(Count("ui.banner", "show This slot takes perks up to Rare."), 1u);
  EXPECT_EQ(Held(panel), (std::vector<std::string>{"-", "-", "-"}));

  // On a slot that takes it: the copy snaps there and stays at its snap
  // scale after the pointer leaves, until the drop; the list marks it.
  driver_.Mark();
  Begin(0, Centre(EntrySlot(panel, "perk_0001")), flat);
  MoveTo(0, Centre(EquipSlot(panel, 1)));
  MoveTo(0, Centre(EquipSlot(panel, 1)) + engine::Vec2{2.0f, 2.0f});
  EXPECT_FLOAT_EQ(CopyScale(panel), PerkDragController::kSnapScale);
  EXPECT_GE(Count("menus.perks", "snap perk_0001 onto Slot1"), 1u);
  driver_.Snapshot("hero_details_perk_drag");
  MoveTo(0, {200.0f, 900.0f});
  MoveTo(0, Centre(EquipSlot(panel, 1)));
  EXPECT_FLOAT_EQ(CopyScale(panel), PerkDragController::kSnapScale);
  Release(0);
  EXPECT_FLOAT_EQ(CopyScale(panel), 1.0f);
  EXPECT_EQ(Count("audio", "PlaySound EQUIP_PERK"), 1u);
  EXPECT_EQ(Count("ui.banner", "show "), 0u);
  EXPECT_EQ(Held(panel), (std::vector<std::string>{"-", "perk_0001", "-"}));
  const PerkEntryHandler& entry = The(The(EntrySlot(panel, "perk_0001").Parent()).Get<PerkEntryHandler>());
  EXPECT_TRUE(The(entry.m_EquippedImage.Get()).ActiveSelf());

  // Two slots under the pointer (slot 1 nested in slot 2): the first in the
  // hovered list, the inner one, takes it; the other is left alone.
  engine::Object& outer = EquipSlot(panel, 1);
  engine::Object& inner = EquipSlot(panel, 0);
  panel.ClearPerkSelection();
  inner.SetParent(&outer);
  The(inner.Get<engine::RectNode>()).SetAnchoredPosition({0.0f, 0.0f});
  harness_.Step();
  Begin(0, Centre(EntrySlot(panel, "perk_0001")), flat);
  MoveTo(0, Centre(inner));
  Release(0);
  EXPECT_EQ(Held(panel), (std::vector<std::string>{"perk_0001", "-", "-"}));
}

TEST_F(PerkDrag, ASecondFingerScrollsOnlyFromALockedEntryAndAScrollingEntryOpensNoDetails) {
  PanelPerksHandler* opened = OpenPanel();
  if (HasFatalFailure() || opened == nullptr) return;
  PanelPerksHandler& panel = *opened;
  const engine::Vec2 flat{60.0f, 0.0f};
  // While finger 0 drags a perk, finger 1 on another unlocked entry does
  // nothing, and on a locked one scrolls the list.
  Begin(0, Centre(EntrySlot(panel, "perk_0001")), flat);
  ASSERT_FLOAT_EQ(CopyAlpha(panel), PerkDragController::kDragAlpha);
  Begin(1, Centre(EntrySlot(panel, "perk_0010")), flat);
  EXPECT_FALSE(Scrolling(panel));
  EXPECT_EQ(CopyPerk(panel), "perk_0001") << "the copy keeps finger 0's perk";
  Release(1);
  Begin(1, Centre(EntrySlot(panel, "perk_0009")), {0.0f, 60.0f});
  EXPECT_TRUE(Scrolling(panel));
  Release(1);
  Release(0);
  harness_.Step(30);

  // A tap on an entry's slot while its own gesture scrolls the list opens
  // no details; once the gesture ends it does.
  const engine::Object& slot = EntrySlot(panel, "perk_0001");
  Begin(0, Centre(slot), {0.0f, 60.0f});
  ASSERT_TRUE(Scrolling(panel));
  driver_.Mark();
  harness_.PointerDown(1, Centre(slot));
  harness_.Step();
  harness_.PointerUp(1);
  harness_.Step(2);
  EXPECT_EQ(Count("ui.popups", "show PERK_DETAILS"), 0u);
  Release(0);
  harness_.Step(30);
  driver_.Mark();
  harness_.Tap(Centre(EntrySlot(panel, "perk_0001")));
  harness_.Step(2);
  EXPECT_EQ(Count("ui.popups", "show PERK_DETAILS"), 1u);
}

TEST_F(PerkDrag, TheFilterRowRebuildsTheListWithItsFilter) {
  PanelPerksHandler* opened = OpenPanel();
  if (HasFatalFailure() || opened == nullptr) return;
  PanelPerksHandler& panel = *opened;
  const auto listed = [&] {
    std::vector<std::string> ids;
    const engine::Object& container = The(panel.m_ContainerPerkEntries.Get());
    for (std::size_t i = 0; i < container.ChildCount(); ++i) {
      const fight::PerkSlotHandler& slot = The(The(container.Child(i).Get<PerkEntryHandler>()).m_PerkSlot.Get());
      ids.push_back(slot.m_PerkDef != nullptr ? slot.m_PerkDef->m_Id : "-");
    }
    return ids;
  };
  const std::vector<std::string> all = listed();
  struct Case {
    const char* button;
    std::vector<std::string> perks;
  };
  const Case cases[] = {
      {"Filters/Rare", {"perk_0010", "perk_0009"}}, {"Filters/Epic", {"perk_0005"}},       {"Filters/Legendary", {}},
      {"Filters/Unlockable", {"perk_0009"}},        {"Filters/Unlockable", {"perk_0009"}}, {"Filters/All", all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(driver_.Tap(c.button));
    harness_.Step(2);
    EXPECT_EQ(listed(), c.perks);
  }
  EXPECT_EQ(all.size(), 4u);

  // At level 10 the classic skin has unlocked every perk: nothing to unlock.
  for (Raid::SkinInstanceData& hero : The(GameUtils::GetPlayerData()).m_Heroes) {
    if (hero.m_Id == "b-classic") hero.m_Level = 10;
  }
  Details().ShowPerksPanel();
  harness_.Step(2);
  ASSERT_TRUE(driver_.Tap("Filters/Unlockable"));
  harness_.Step(2);
  EXPECT_TRUE(listed().empty());
  ASSERT_TRUE(driver_.Tap("Filters/All"));
  harness_.Step(2);
  EXPECT_EQ(listed().size(), all.size());
}

TEST_F(PerkDrag, TheScrollToTopRunsTheListFromItsBottomToItsTopInASecondAndAHalf) {
  PanelPerksHandler* opened = OpenPanel();
  if (HasFatalFailure() || opened == nullptr) return;
  PanelPerksHandler& panel = *opened;
  engine::ScrollView& scroll = The(panel.m_PerksScrollRect.Get());
  // A list longer than its view, so that it has somewhere to scroll.
  The(The(panel.m_ContainerPerkEntries.Get()).Get<engine::RectNode>()).SetSizeDelta({660.0f, 1600.0f});
  harness_.Step();
  bool done = false;
  engine::StartTask(panel, [](PanelPerksHandler& p, bool& finished) -> engine::Task {
    co_await p.ScrollUpPerksCoroutine();
    finished = true;
  }(panel, done));
  harness_.Step();
  EXPECT_LT(scroll.VerticalNormalizedPosition(), 0.1f) << "it starts at the bottom";
  harness_.StepFor(0.75f);
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.5f, 0.1f) << "half way at half the time";
  EXPECT_FALSE(done);
  harness_.StepFor(0.85f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
}

}  // namespace
}  // namespace menus
