#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/defs/power_def.h"
#include "core/testing/recording_slots.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/testing/the.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"
#include "sim/combat/skill.h"
#include "ui/testing/card_stand_ins.h"
#include "ui/testing/fight_stand_ins.h"
#include "ui/toolkit/player_data_access.h"
#include "ui/tooltips/tolk_tooltip_manager.h"
#include "ui/tooltips/tooltip_handler.h"

namespace ui {

namespace {

using engine::testing::The;

Raid::SkillPtr SkillWithId(const std::string& id) {
  auto skill = std::make_shared<Raid::Skill>();
  skill->m_SkillDefId = id;
  return skill;
}

// One shared event will do, as the tests set nothing in it.
engine::PointerEvent& AnyEvent() {
  static engine::PointerEvent event;
  return event;
}

// How the manager's world is set up: a phone or a desktop, the screen's
// height (16:9), the keyword effect cards of a skill card, and where the
// cards' container stands (on the persistent root, or in the active scene,
// which a scene change takes).
struct CardsSetup {
  bool mobile = false;
  int screenHeight = 1080;
  int effects = 2;
  bool containerInScene = false;
};

// The card tooltip manager on the persistent root, on a 1920 × 1080 screen
// (spacing 20, margin 10, delay 0.5 s), with stand-in cards of 300 × 400
// and sources of 100 × 150 in the active scene.
struct Cards {
  // Slots and templates are filled before the manager is added, and the container is bound before
  // the set-up task starts, since the set-up makes the cards that belong there.
  explicit Cards(engine::Harness& harness, CardsSetup setup = {}) : h(harness) {
    // Multiplying first keeps the whole numbers exact: 720 gives 1280 and 2160 gives 3840.
    h.SetScreen(setup.screenHeight * 16 / 9, setup.screenHeight);
    // At 0.05 s a frame the delay of 0.5 s spans ten frames.
    h.SetFrameTime(0.05f);
    slots.orientation.mobile = setup.mobile;
    slots.FillAll(h.GetEngine());
    ui::GameManagerSlot(h.GetEngine()).Fill(fight);
    ui_testing::FillCardTooltipTemplates(h.GetEngine(), setup.effects);
    engine::Object& persistent = h->GetScenes().Persistent().CreateRoot("Persistent");
    TolkTooltipManagerServices services;
    services.m_Seat = &ui::TolkTooltipManagerSlot(h.GetEngine());
    services.m_Fight = &ui::GameManagerSlot(h.GetEngine());
    services.m_Player = &ui::CurrentPlayerData;
    manager = &persistent.Add<TolkTooltipManager>(services);
    manager->m_TooltipContainer =
        setup.containerInScene ? &h->CreateObject("Tooltips") : &h->CreateObject("Tooltips", &persistent);
    engine::StartTask(*manager, manager->Setup());
    h.Step();
  }

  // The source gets a parent of its own, so a test can switch it off from above. Its alpha of 0.8
  // differs from both 0 and 1, which shows whether the old value is put back or just full opacity.
  // An empty `skillId` leaves the skill unset.
  TooltipHandler& Source(const std::string& name, engine::Vec3 at, const std::string& skillId = "SKILL_A") {
    engine::Object& object = h->CreateObject(name, &h->CreateObject(name + "Hand"));
    object.Add<engine::RectNode>().SetSizeDelta({100, 150});
    object.GetTransform().SetPosition(at);
    object.Add<engine::UiGroup>().SetAlpha(0.8f);
    auto& source = object.Add<TooltipHandler>();
    source.m_CanShow = true;
    if (!skillId.empty()) source.m_RaidSkill = SkillWithId(skillId);
    h.Step();
    return source;
  }

  engine::RectNode& Card() const { return The(manager->CardTransform()); }
  engine::Vec3 CardAt() const { return Card().GetObject().GetTransform().Position(); }
  bool CardShown() const { return Card().GetObject().ActiveSelf(); }
  engine::UiGroup& CardGroup() const { return The(The(manager->Card()).GetCanvasGroup()); }
  engine::RectNode& PowerCard() const { return The(manager->PowerCardTransform()); }
  bool PowerShown() const { return PowerCard().GetObject().ActiveSelf(); }
  ui_testing::StandInPowerCard& PowerStandIn() const {
    return The(PowerCard().GetObject().Get<ui_testing::StandInPowerCard>());
  }

  // Held by reference, so the harness must outlive this fixture.
  engine::Harness& h;
  core_testing::RecordingSlots slots;
  ui_testing::StandInGameManager fight;
  TolkTooltipManager* manager = nullptr;
};

TEST(TolkTooltipManager, SetUpMakesTheTwoCardsHidden) {
  engine::Harness h;
  Cards c(h);
  EXPECT_TRUE(c.manager->m_IsLoaded);
  EXPECT_FALSE(c.CardShown());
  EXPECT_FALSE(c.PowerShown());
  EXPECT_NE(c.manager->EffectColumn(), nullptr);
}

// A card is centred 75 + 20 + 200 = 295 above its source: 300 gives 595. At 900 that would pass
// the top of the screen, so it goes below, to 605. At x = 60 it is pushed in to 10 + 150 = 160 to
// keep the margin. With `m_MoveToSide` it stands 245 to the right at 500 and 245 to the left at
// 1500.
TEST(TolkTooltipManager, TheCardGoesAboveBelowOrBesideItsSourceInsideTheMargin) {
  const struct {
    engine::Vec3 source;
    bool toSide;
    engine::Vec2 card;
  } cases[] = {
      {{500, 300, 0}, false, {500, 595}},   {{500, 300, 0}, true, {745, 300}},   {{60, 300, 0}, false, {160, 595}},
      {{1500, 900, 0}, false, {1500, 605}}, {{1500, 300, 0}, true, {1255, 300}},
  };
  for (const auto& row : cases) {
    engine::Harness h;
    Cards c(h);
    TooltipHandler& source = c.Source("Card", row.source);
    source.m_MoveToSide = row.toSide;
    source.OnPointerEnter(AnyEvent());
    // The two waits of 0.3 s end on either side of the 0.5 s delay.
    h.StepFor(0.3f);
    EXPECT_FALSE(c.CardShown()) << "still within the delay";
    h.StepFor(0.3f);
    ASSERT_TRUE(c.CardShown());
    EXPECT_FLOAT_EQ(c.CardAt().x, row.card.x) << row.source.x << " side " << row.toSide;
    EXPECT_FLOAT_EQ(c.CardAt().y, row.card.y) << row.source.x << " side " << row.toSide;
    h.StepFor(0.6f);
    EXPECT_FLOAT_EQ(c.CardGroup().GetAlpha(), 1.0f);
  }
}

// From 900 the card lands at 605, as in the placement cases, and the column stands 400 lower, at
// 205. A list pivot of 0 in y keeps the bottom edge in place, so added height goes up.
TEST(TolkTooltipManager, AnEffectListThatWouldLeaveTheBottomGrowsUpwards) {
  engine::Harness h;
  Cards c(h, {.effects = 3});
  dynamic_cast<ui_testing::StandInSkillCard&>(The(c.manager->Card())).effectHeight = 250.0f;
  TooltipHandler& source = c.Source("Card", {500, 900, 0});
  source.ShowCard();
  h.StepFor(0.6f);
  const engine::RectNode& column = The(c.manager->EffectColumn());
  const engine::Object& list = column.GetObject().Child(0);
  EXPECT_FLOAT_EQ(column.GetObject().GetTransform().Position().y, 605.0f - 400.0f);
  EXPECT_EQ(The(list.Get<engine::RectNode>()).Pivot().y, 0.0f);
}

TEST(TolkTooltipManager, LeavingBeforeTheDelayShowsNothing) {
  engine::Harness h;
  Cards c(h);
  TooltipHandler& source = c.Source("Card", {500, 300, 0});
  source.OnPointerEnter(AnyEvent());
  h.StepFor(0.2f);
  source.OnPointerExit(AnyEvent());
  h.StepFor(1.0f);
  EXPECT_FALSE(c.CardShown());
  // The journal would also reveal a card that showed and went again during the wait.
  EXPECT_EQ(h.GetJournal().Count("ui.tooltips", "show"), 0u);
}

// In a fight a hand card skips the delay: its tooltip is there with no frame stepped, and the
// source turns invisible under it. The height starts at 300 + 30 + 10 = 340 and rises by another
// 10 to 350. Leaving hides the card at once and gives the source its 0.8 back.
TEST(TolkTooltipManager, AHandCardIsCoveredAtOnceAndTheCardRises) {
  engine::Harness h;
  Cards c(h);
  h->GetScenes().CreateEmpty("Gameplay-Logic_Desktop");
  TooltipHandler& source = c.Source("Card", {500, 300, 0});
  source.m_IsGameplayCard = true;
  source.GetObject().Add<ui_testing::StandInSkillHandler>().cardOffsetY = 30.0f;
  source.OnPointerEnter(AnyEvent());
  ASSERT_TRUE(c.CardShown());
  EXPECT_FLOAT_EQ(c.CardGroup().GetAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(The(source.GetObject().Get<engine::UiGroup>()).GetAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(c.CardAt().y, 340.0f) << "the hover lift and 10 at once";
  h.StepFor(0.3f);
  EXPECT_FLOAT_EQ(c.CardAt().y, 350.0f);
  EXPECT_EQ(c.Card().Pivot().y, 0.0f);
  source.OnPointerExit(AnyEvent());
  EXPECT_FALSE(c.CardShown());
  EXPECT_FLOAT_EQ(The(source.GetObject().Get<engine::UiGroup>()).GetAlpha(), 0.8f);
}

// Tried both by hover and by a direct ShowCard, so a check in the pointer handler alone would not
// be enough.
TEST(TolkTooltipManager, HoveringWhileAnotherCardIsDraggedShowsNothing) {
  engine::Harness h;
  Cards c(h);
  h->GetScenes().CreateEmpty("Gameplay-Logic_Desktop");
  c.fight.draggingSkill = true;
  TooltipHandler& source = c.Source("Card", {500, 300, 0});
  source.m_IsGameplayCard = true;
  source.OnPointerEnter(AnyEvent());
  source.ShowCard();
  h.StepFor(1.0f);
  EXPECT_FALSE(c.CardShown());
}

// The gap is 20 for each full 1080 of screen height: 720 holds none and gives 0, 1080 holds one,
// and 2160 holds two and gives 40.
TEST(TolkTooltipManager, ThePowerCardsGapGrowsInWholeStepsOfTheScreenHeight) {
  const struct {
    int height;
    float gap;
  } cases[] = {{720, 0.0f}, {1080, 20.0f}, {2160, 40.0f}};
  for (const auto& row : cases) {
    engine::Harness h;
    Cards c(h, {.screenHeight = row.height});
    PowerDef power;
    power.m_Id = "POWER_A";
    TooltipHandler& source = c.Source("Power", {500, 300, 0}, "");
    source.SetUpPower(&power);
    source.OnPointerEnter(AnyEvent());
    h.StepFor(0.6f);
    ASSERT_TRUE(c.PowerShown());
    EXPECT_FLOAT_EQ(c.PowerStandIn().lastGap, row.gap) << row.height;
    h.StepFor(0.6f);
    EXPECT_FLOAT_EQ(The(c.PowerStandIn().GetCanvasGroup()).GetAlpha(), 1.0f);
  }
}

// ShowCard is called directly, because hovering on the phone layout in a fight shows nothing. A
// hand card is enlarged more, 1.7 against 1.25, while its effect column is smaller, 0.75 against
// 0.9.
TEST(TolkTooltipManager, PhoneScalesDependOnTheSource) {
  const struct {
    bool handCard;
    float card;
    float effects;
  } cases[] = {{true, 1.7f, 0.75f}, {false, 1.25f, 0.9f}};
  for (const auto& row : cases) {
    engine::Harness h;
    Cards c(h, {.mobile = true});
    if (row.handCard) h->GetScenes().CreateEmpty("Gameplay-Logic_Mobile");
    TooltipHandler& source = c.Source("Card", {500, 300, 0});
    source.m_IsGameplayCard = row.handCard;
    source.m_MoveToSide = !row.handCard;
    source.ShowCard();
    h.StepFor(0.6f);
    ASSERT_TRUE(c.CardShown());
    EXPECT_FLOAT_EQ(c.Card().GetObject().GetTransform().LocalScale().x, row.card);
    EXPECT_FLOAT_EQ(The(c.manager->EffectColumn()).GetObject().GetTransform().LocalScale().x, row.effects);
  }
}

TEST(TolkTooltipManager, ASourceSwitchedOffLosesItsTooltipOnTheNextFrame) {
  engine::Harness h;
  Cards c(h);
  TooltipHandler& source = c.Source("Card", {500, 300, 0});
  source.ShowCard();
  h.StepFor(0.6f);
  ASSERT_TRUE(c.CardShown());
  // The parent is switched off, so the source's own active flag stays true. The manager has to
  // notice the state of the whole chain, with no exit event to help.
  source.GetObject().Parent()->SetActive(false);
  h.Step();
  EXPECT_FALSE(c.CardShown());
}

// A scene change while a tooltip waits for its delay or fades in takes its
// source, and the cards too when their container stood in that scene. The
// tooltip goes; the next scene's source then shows its card, or, once the
// cards are gone, nothing but a warning: no card that went with the scene
// is touched.
TEST(TolkTooltipManager, ASceneChangeWithATooltipUnderWayLeavesTheNextShowSound) {
  const struct {
    bool containerInScene;
    bool power;
    float hovered;  // seconds before the change: 0.2 within the delay, 0.6 fading in
  } cases[] = {{false, false, 0.6f}, {false, true, 0.6f}, {true, false, 0.6f},
               {true, true, 0.6f},   {true, false, 0.2f}, {true, true, 0.2f}};
  for (const auto& row : cases) {
    SCOPED_TRACE(std::string(row.power ? "power" : "skill") + (row.containerInScene ? ", cards in the scene" : "") +
                 " after " + std::to_string(row.hovered) + " s");
    engine::Harness h;
    Cards c(h, {.containerInScene = row.containerInScene});
    PowerDef power;
    power.m_Id = "POWER_A";
    const auto source = [&](const std::string& name, engine::Vec3 at) -> TooltipHandler& {
      TooltipHandler& made = c.Source(name, at, row.power ? "" : "SKILL_A");
      if (row.power) made.SetUpPower(&power);
      return made;
    };
    // Asks the tracked handles first, since they read null once a card has gone with its scene.
    const auto shown = [&] {
      const engine::Object* card = (row.power ? c.manager->m_PowerCard : c.manager->m_Card).Get();
      return card != nullptr && card->ActiveSelf();
    };
    source("First", {500, 300, 0}).OnPointerEnter(AnyEvent());
    h.StepFor(row.hovered);
    ASSERT_EQ(shown(), row.hovered > 0.5f);

    engine::Scenes& scenes = h->GetScenes();
    // Taken before the switch, as Active() then names the new scene.
    engine::Scene& first = The(scenes.Active());
    scenes.SetActive(scenes.CreateEmpty("Next"));
    scenes.Unload(first);
    h.Step(3);
    EXPECT_FALSE(shown()) << "gone with its source";
    EXPECT_EQ(c.manager->m_CurrentContentProvider.Get(), nullptr);

    TooltipHandler& next = source("Next", {900, 300, 0});
    next.OnPointerEnter(AnyEvent());
    h.StepFor(1.2f);
    if (row.containerInScene) {
      EXPECT_FALSE(shown());
      EXPECT_EQ(c.manager->Card(), nullptr) << "no view of a card that is gone";
      EXPECT_EQ(c.manager->PowerCard(), nullptr);
      // The first hover logged its show if it lasted past the delay; the second must add none.
      EXPECT_EQ(h.GetJournal().Count("ui.tooltips", "show"), row.hovered > 0.5f ? 1u : 0u);
      EXPECT_EQ(h.GetJournal().Count("ui.tooltips", "card is gone"), 1u);
    } else {
      ASSERT_TRUE(shown()) << "the cards outlived the scene";
      engine::UiGroup* group = row.power ? c.PowerStandIn().GetCanvasGroup() : The(c.manager->Card()).GetCanvasGroup();
      EXPECT_FLOAT_EQ(The(group).GetAlpha(), 1.0f);
    }
    next.OnPointerExit(AnyEvent());
    h.Step(2);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(c.manager->m_MouseHovering);
  }
}

// The cases share one world, so state carries over: B's skill tooltip is still open when the empty
// source is entered, and that gives the last check something to hide.
TEST(TooltipHandler, ShowsOnlyWhatItMayAndWithdrawsOnlyItsOwn) {
  engine::Harness h;
  Cards c(h);
  PowerDef power;
  power.m_Id = "POWER_A";

  TooltipHandler& locked = c.Source("Locked", {500, 300, 0}, "");
  locked.m_PowerDef = &power;
  // A source that may not show must not count as hovered either.
  locked.m_CanShow = false;
  locked.OnPointerEnter(AnyEvent());
  h.StepFor(0.6f);
  EXPECT_FALSE(c.PowerShown());
  EXPECT_FALSE(c.manager->m_MouseHovering);

  TooltipHandler& fallback = c.Source("Fallback", {500, 300, 0}, "");
  // The skill exists but has no id, so it must not win over the power.
  fallback.m_RaidSkill = SkillWithId("");
  fallback.SetUpPower(&power);
  fallback.OnPointerEnter(AnyEvent());
  h.StepFor(0.6f);
  EXPECT_TRUE(c.PowerShown()) << "an empty skill id falls back to the power";
  fallback.OnPointerExit(AnyEvent());
  h.Step();
  EXPECT_FALSE(c.PowerShown());

  TooltipHandler& a = c.Source("A", {500, 300, 0}, "SKILL_A");
  TooltipHandler& b = c.Source("B", {900, 300, 0}, "SKILL_B");
  b.OnPointerEnter(AnyEvent());
  h.StepFor(0.6f);
  ASSERT_TRUE(c.CardShown());
  a.OnPointerExit(AnyEvent());
  EXPECT_TRUE(c.CardShown()) << "leaving A leaves B's tooltip";
  // Setting up the source whose tooltip is open casts it again, while the same call on A must
  // leave B's tooltip alone.
  b.SetUpSkill(SkillWithId("SKILL_B"), {}, {}, {}, {}, 3, false, true, false, false);
  EXPECT_EQ(c.manager->m_CurrentContentProvider.Get(), &b) << "its own open tooltip is cast again";
  a.SetUpSkill(SkillWithId("SKILL_A"), {}, {}, {}, {}, 3, false, true, false, false);
  EXPECT_EQ(c.manager->RaidSkill()->m_SkillDefId, "SKILL_B") << "another's set-up changes nothing";

  TooltipHandler& empty = c.Source("Empty", {500, 300, 0}, "");
  empty.OnPointerEnter(AnyEvent());
  // The hover is noted even with nothing to show, and the exit must undo it.
  EXPECT_TRUE(c.manager->m_MouseHovering);
  h.StepFor(0.6f);
  empty.OnPointerExit(AnyEvent());
  EXPECT_FALSE(c.manager->m_MouseHovering);
  EXPECT_FALSE(c.CardShown()) << "a source with neither hides whatever shows";
}

// Here a hover is not even noted, so nothing can show after the delay; a direct ShowCard still
// works on this layout.
TEST(TooltipHandler, InAFightThePhoneLayoutShowsNoHoverTooltip) {
  engine::Harness h;
  Cards c(h, {.mobile = true});
  h->GetScenes().CreateEmpty("Gameplay-Logic_Mobile");
  TooltipHandler& source = c.Source("Card", {500, 300, 0});
  source.OnPointerEnter(AnyEvent());
  h.StepFor(1.0f);
  EXPECT_FALSE(c.CardShown());
  EXPECT_FALSE(c.manager->m_MouseHovering);
}

}  // namespace

}  // namespace ui
