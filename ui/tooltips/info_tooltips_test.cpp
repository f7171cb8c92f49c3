#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/defs/power_def.h"
#include "content/defs/status_effect_def.h"
#include "content/tables/exp_data.h"
#include "core/testing/recording_slots.h"
#include "core/testing/shipped_files.h"
#include "core/text/text_table.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/testing/the.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "ui/testing/fight_stand_ins.h"
#include "ui/tooltips/info_tooltip_handler.h"
#include "ui/tooltips/info_tooltip_manager.h"
#include "ui/tooltips/info_tooltip_provider.h"
#include "ui/tooltips/info_tooltip_texts.h"

namespace ui {

namespace {

using engine::testing::The;

// One tooltip template: the box with its text and the four arrows.
engine::Object& MakeTemplate(engine::Harness& h, const std::string& name) {
  engine::Object& root = h->CreateTemplate(name);
  auto& handler = root.Add<InfoTooltipHandler>();
  engine::Object& box = h->CreateObject("Box", &root);
  handler.m_TextBox = &box.Add<engine::RectNode>();
  handler.m_TooltipText = &h->CreateObject("Text", &box).Add<engine::Label>();
  handler.TLArrow = &h->CreateObject("TL", &box);
  handler.TRArrow = &h->CreateObject("TR", &box);
  handler.BLArrow = &h->CreateObject("BL", &box);
  handler.BRArrow = &h->CreateObject("BR", &box);
  return root;
}

// The persistent manager set up from four templates, with translations and
// the layout chosen per test.
struct Tooltips {
  explicit Tooltips(engine::Harness& harness, bool mobile = false) : h(harness) {
    // The layout has to be settled before Setup runs, since the desktop or mobile templates are
    // picked by it.
    slots.orientation.mobile = mobile;
    slots.FillAll(h.GetEngine());
    ui::GameManagerSlot(h.GetEngine()).Fill(fight);
    engine::Localization& table = h->Facility<core::TextTable>().Table();
    table.LoadJson(R"({"languages":[{"name":"Test","code":"xt"}],"terms":{
        "MISC/TID_HELLO":{"xt":"Hello {nb}there{/nb}"},
        "MISC/TID_TAG":{"xt":"odd <wobble> tag"}}})",
                   "tooltips");
    table.SetCurrentLanguage("Test");
    engine::Object& persistent = h->CreateObject("Persistent");
    InfoTooltipManagerServices services;
    services.m_Fight = &ui::GameManagerSlot(h.GetEngine());
    manager = &persistent.Add<InfoTooltipManager>(services);
    // Providers look the manager up when they start, so the seat is filled before any provider
    // exists.
    InfoTooltipManagerSlot(h.GetEngine()).Fill(*manager);
    manager->m_TooltipContainer = &h->CreateObject("Tooltips", &persistent);
    manager->m_TooltipCameraSpaceContainer = &h->CreateObject("CameraSpace", &persistent);
    manager->m_InfoTooltipPrefab = &MakeTemplate(h, "Default");
    manager->m_InfoTooltipPrefab_Mobile = &MakeTemplate(h, "DefaultMobile");
    manager->m_InfoTooltipPrefab_Black = &MakeTemplate(h, "Black");
    manager->m_InfoTooltipPrefab_Black_Mobile = &MakeTemplate(h, "BlackMobile");
    // Setup is a task; the step lets it finish, so each test starts with a loaded manager and its
    // instances made.
    setup = engine::StartTask(*manager, manager->Setup());
    h.Step();
  }

  InfoTooltipProvider& Provider(const std::string& name, engine::Vec3 at, const std::string& tid = "MISC/TID_HELLO") {
    // The provider sits under a parent of its own, which lets a test switch off the parent and
    // leave the provider's own flag alone.
    engine::Object& object = h->CreateObject(name, &h->CreateObject(name + "Screen"));
    object.Add<engine::RectNode>();
    object.GetTransform().SetPosition(at);
    auto& provider = object.Add<InfoTooltipProvider>();
    provider.m_TidTag = tid;
    provider.m_UseScreenPosToLocate = true;
    h.Step();  // started: it has found the manager
    return provider;
  }

  InfoTooltipHandler& Default() const { return The(manager->m_InfoTooltip); }
  InfoTooltipHandler& Black() const { return The(manager->m_InfoTooltip_Black); }
  static std::string Text(const InfoTooltipHandler& t) { return The(t.m_TooltipText).Text(); }
  static engine::RectNode& Box(const InfoTooltipHandler& t) { return The(t.m_TextBox); }
  // Joins the names of the active arrows in a fixed order, so comparing with a single name such as
  // "BL" also proves that the other three are off.
  static std::string Arrows(const InfoTooltipHandler& t) {
    std::string shown;
    if (The(t.TLArrow).ActiveSelf()) shown += "TL";
    if (The(t.TRArrow).ActiveSelf()) shown += "TR";
    if (The(t.BLArrow).ActiveSelf()) shown += "BL";
    if (The(t.BRArrow).ActiveSelf()) shown += "BR";
    return shown;
  }

  engine::Harness& h;
  core_testing::RecordingSlots slots;
  ui_testing::StandInGameManager fight;
  InfoTooltipManager* manager = nullptr;
  engine::TaskHandle setup;
};

engine::PointerEvent& AnyPointerEvent() {
  static engine::PointerEvent event;
  return event;
}

TEST(InfoTooltipManager, SetUpMakesThreeInstancesFromTheLayoutsTemplates) {
  // Each layout gets its own harness, since the instances are made once, during setup.
  for (const bool mobile : {false, true}) {
    engine::Harness h;
    Tooltips t(h, mobile);
    EXPECT_TRUE(t.manager->m_IsLoaded);
    ASSERT_TRUE(t.manager->m_InfoTooltip && t.manager->m_InfoTooltip_Black && t.manager->m_InfoTooltip_CameraSpace);
    EXPECT_EQ(t.Default().GetObject().Name(), mobile ? "DefaultMobile(Clone)" : "Default(Clone)");
    EXPECT_EQ(t.Black().GetObject().Name(), mobile ? "BlackMobile(Clone)" : "Black(Clone)");
    EXPECT_EQ(The(t.manager->m_InfoTooltip_CameraSpace).GetObject().Parent(),
              t.manager->m_TooltipCameraSpaceContainer.Get());
    EXPECT_FALSE(t.Default().IsShown());
  }
}

TEST(InfoTooltipManager, ATooltipShowsOneFrameLaterAndOnlyTheLastRequestOfAFrame) {
  engine::Harness h;
  Tooltips t(h);
  InfoTooltipProvider& first = t.Provider("First", {400, 300, 0});
  InfoTooltipProvider& second = t.Provider("Second", {1500, 800, 0}, "MISC/TID_TAG");
  // Both requests fall in one frame, so the second replaces the first before either is shown.
  first.OnPointerEnter(AnyPointerEvent());
  second.OnPointerEnter(AnyPointerEvent());
  EXPECT_FALSE(t.Default().IsShown());
  h.Step();
  EXPECT_TRUE(t.Default().IsShown());
  EXPECT_EQ(Tooltips::Text(t.Default()), "odd <wobble> tag");
  // Text returns the string as it was set, VisibleText what is left after tag handling; both must
  // keep the unknown tag.
  EXPECT_EQ(The(t.Default().m_TooltipText).VisibleText(), "odd <wobble> tag");
  EXPECT_EQ(t.manager->m_CurrentProvider.Get(), &second);
  EXPECT_EQ(h.GetJournal().Count("ui.tooltips", "show"), 1u);
  EXPECT_EQ(h.GetJournal().Count("rich-text"), 1u) << "the unknown tag stays literal, reported once";
}

TEST(InfoTooltipManager, TextIdsAreReadFromTheTableAsTheyStand) {
  engine::Harness h;
  Tooltips t(h);
  t.Provider("P", {400, 300, 0}).ShowTooltip();
  h.Step();
  EXPECT_EQ(Tooltips::Text(t.Default()), "Hello {nb}there{/nb}");
  t.Provider("Q", {400, 300, 0}, "MISC/TID_NOT_THERE").ShowTooltip();
  h.Step();
  // An id missing from the table gives a blank text, and the previous tooltip's text does not
  // linger.
  EXPECT_EQ(Tooltips::Text(t.Default()), "");
}

TEST(InfoTooltipManager, ARequestWhileDraggingOrTargetingIsDropped) {
  // One pass sets only the dragging flag, the other only the targeting flag, so each must block
  // the tooltip by itself.
  for (const bool dragging : {true, false}) {
    engine::Harness h;
    Tooltips t(h);
    h->GetScenes().CreateEmpty("Gameplay-Logic_Desktop");
    t.fight.draggingSkill = dragging;
    t.fight.selectingTarget = !dragging;
    InfoTooltipProvider& provider = t.Provider("P", {400, 300, 0});
    provider.OnPointerEnter(AnyPointerEvent());
    h.Step(2);
    EXPECT_FALSE(t.Default().IsShown());
    // The manager drops the request, yet the provider still counts its tooltip as shown.
    EXPECT_TRUE(provider.IsTooltipShown());
  }
}

TEST(InfoTooltipManager, ASwitchedOffProviderLosesItsTooltipOnTheNextFrame) {
  engine::Harness h;
  Tooltips t(h);
  InfoTooltipProvider& provider = t.Provider("P", {400, 300, 0});
  provider.ShowTooltip();
  h.Step();
  ASSERT_TRUE(t.Default().IsShown());
  // Only the parent is switched off, so the provider must be recognised as inactive through its
  // hierarchy.
  provider.GetObject().Parent()->SetActive(false);
  h.Step();
  EXPECT_FALSE(t.Default().IsShown());
  EXPECT_EQ(Tooltips::Text(t.Default()), "");
  EXPECT_EQ(h.GetJournal().Count("ui.tooltips", "hide"), 1u);
}

TEST(InfoTooltipHandler, TheBoxTakesTheSideOfTheScreenHalfTheProviderIsIn) {
  // On a 1920 x 1080 screen the halves split at x 960 and y 540, and a provider exactly on the
  // split counts as right or upper. In the lower half the box goes 10 above the provider (300
  // becomes 310), in the upper half 20 below it (800 becomes 780, 540 becomes 520). The pivot's x
  // is 0.1875 on the left and 1 - 0.1875 = 0.8125 on the right, and the one arrow shown is at the
  // box corner on the provider's side.
  const struct {
    engine::Vec3 at;
    engine::Vec2 pivot;
    float boxY;
    const char* arrow;
  } cases[] = {
      {{400, 300, 0}, {0.1875f, 0}, 310, "BL"}, {{1500, 800, 0}, {0.8125f, 1}, 780, "TR"},
      {{959, 300, 0}, {0.1875f, 0}, 310, "BL"}, {{960, 300, 0}, {0.8125f, 0}, 310, "BR"},
      {{400, 540, 0}, {0.1875f, 1}, 520, "TL"},
  };
  for (const auto& c : cases) {
    engine::Harness h;
    h.SetScreen(1920, 1080);
    Tooltips t(h);
    t.Provider("P", c.at).ShowTooltip();
    h.Step();
    const engine::RectNode& box = Tooltips::Box(t.Default());
    // Exact comparison works because 0.1875 and 0.8125 are 3/16 and 13/16, which a float holds
    // without rounding.
    EXPECT_EQ(box.Pivot().x, c.pivot.x) << c.at.x;
    EXPECT_EQ(box.Pivot().y, c.pivot.y) << c.at.y;
    EXPECT_FLOAT_EQ(box.GetObject().GetTransform().Position().x, c.at.x);
    EXPECT_FLOAT_EQ(box.GetObject().GetTransform().Position().y, c.boxY);
    EXPECT_EQ(Tooltips::Arrows(t.Default()), c.arrow);
  }
}

TEST(InfoTooltipHandler, TheAlternativeAnchorIsUsedOnlyAbove) {
  // "Above" refers to the box: a provider low on the screen (y 300) has its box above it and takes
  // the alternative anchor, while one at y 800 takes the normal anchor.
  for (const bool above : {true, false}) {
    engine::Harness h;
    Tooltips t(h);
    InfoTooltipProvider& provider = t.Provider("P", {400, above ? 300.0f : 800.0f, 0});
    engine::Object& anchor = h->CreateObject("Anchor");
    engine::Object& alternative = h->CreateObject("Alternative");
    // The anchors have the same positions in both passes, so only the provider's own height can
    // change the answer.
    anchor.GetTransform().SetPosition({100, 100, 0});
    alternative.GetTransform().SetPosition({200, 200, 0});
    provider.m_TooltipPosition = &anchor.Add<engine::RectNode>();
    provider.m_AlternativeTooltipPosition = &alternative.Add<engine::RectNode>();
    EXPECT_FLOAT_EQ(provider.GetTooltipPosition().x, above ? 200.0f : 100.0f);
  }
}

TEST(InfoTooltipProvider, PointerHandlingFollowsTheLayout) {
  {
    engine::Harness h;
    Tooltips t(h, false);
    InfoTooltipProvider& provider = t.Provider("P", {400, 300, 0});
    provider.OnPointerClick(AnyPointerEvent());
    h.Step();
    EXPECT_FALSE(t.Default().IsShown()) << "a desktop click does not show";
    provider.OnPointerEnter(AnyPointerEvent());
    h.Step();
    provider.OnPointerClick(AnyPointerEvent());
    h.Step();
    EXPECT_TRUE(t.Default().IsShown()) << "a desktop click does not hide";
    provider.OnPointerExit(AnyPointerEvent());
    // Checked without a step: leaving hides at once, while showing waits a frame.
    EXPECT_FALSE(t.Default().IsShown());
  }
  {
    engine::Harness h;
    Tooltips t(h, true);
    InfoTooltipProvider& provider = t.Provider("P", {400, 300, 0});
    provider.OnPointerEnter(AnyPointerEvent());
    h.Step();
    EXPECT_FALSE(t.Default().IsShown()) << "entering shows nothing on the phone";
    // On the phone a tap toggles: the first one shows on the next frame, the second hides at once.
    provider.OnPointerClick(AnyPointerEvent());
    h.Step();
    EXPECT_TRUE(t.Default().IsShown());
    provider.OnPointerExit(AnyPointerEvent());
    EXPECT_TRUE(t.Default().IsShown()) << "leaving hides nothing on the phone";
    provider.OnPointerClick(AnyPointerEvent());
    EXPECT_FALSE(t.Default().IsShown()) << "a second tap hides";

    provider.OnPointerClick(AnyPointerEvent());
    h.Step();
    ASSERT_TRUE(t.Default().IsShown());
    // The press lands at (1700, 900), far from the provider at (400, 300), and a frame runs before
    // the release.
    h.PointerDown(0, {1700, 900});
    h.Step();
    h.PointerUp(0);
    h.Step();
    EXPECT_FALSE(t.Default().IsShown()) << "a press elsewhere hides";
  }
}

TEST(InfoTooltipProvider, TapsWaitForTheTrainingTutorial) {
  engine::Harness h;
  Tooltips t(h, true);
  h->GetScenes().CreateEmpty("Gameplay-Logic_Mobile");
  t.fight.training = true;
  t.fight.tutorialHoldsTaps = true;
  InfoTooltipProvider& provider = t.Provider("P", {400, 300, 0});
  provider.OnPointerClick(AnyPointerEvent());
  h.Step();
  EXPECT_FALSE(t.Default().IsShown());
  // Unlike a request dropped while dragging, a held tap must not leave the provider counted as
  // shown, or the next tap would be taken as the second one and hide instead of show.
  EXPECT_FALSE(provider.IsTooltipShown());
  t.fight.tutorialHoldsTaps = false;
  provider.OnPointerClick(AnyPointerEvent());
  h.Step();
  EXPECT_TRUE(t.Default().IsShown());
}

TEST(InfoTooltipProvider, IgnoringThePhoneSwitchesTheProviderOff) {
  engine::Harness h;
  Tooltips t(h, true);
  // Built by hand because Provider steps the harness before it returns, and m_IgnoreMobile has to
  // be set before the component starts.
  engine::Object& object = h->CreateObject("P");
  object.Add<engine::RectNode>();
  auto& provider = object.Add<InfoTooltipProvider>();
  provider.m_TidTag = "MISC/TID_HELLO";
  provider.m_IgnoreMobile = true;
  h.Step();
  EXPECT_FALSE(provider.Enabled());
}

TEST(InfoTooltipProvider, ComponentTextsUseTheBlackInstance) {
  engine::Harness h;
  Tooltips t(h);
  InfoTooltipProvider& provider = t.Provider("Power", {400, 300, 0}, "");
  PowerDef power;
  power.Name = "Fury";
  power.m_Description = "Deals <b>2</b> damage";
  // The provider takes its text from the icon component on the same object, so the icon must be in
  // place before ShowTooltip.
  provider.GetObject().Add<ui_testing::StandInPowerIcon>().power = &power;
  provider.ShowTooltip();
  h.Step();
  EXPECT_TRUE(t.Black().IsShown());
  EXPECT_FALSE(t.Default().IsShown());
  EXPECT_EQ(Tooltips::Text(t.Black()), "Fury:\nDeals <b>2</b> damage");
  EXPECT_EQ(t.slots.audio.calls.back(), "PlaySound 1");
}

TEST(InfoTooltipProvider, IconsWithoutWhatTheyShowShowNothing) {
  engine::Harness h;
  Tooltips t(h);
  // Three ways to have nothing to show: no icon at all, a power icon without a power, and an
  // effect icon without an effect. The first two log one error each, the third logs none.
  InfoTooltipProvider& bare = t.Provider("Bare", {400, 300, 0}, "");
  bare.ShowTooltip();
  InfoTooltipProvider& power = t.Provider("Power", {400, 300, 0}, "");
  power.GetObject().Add<ui_testing::StandInPowerIcon>();
  power.ShowTooltip();
  InfoTooltipProvider& effect = t.Provider("Effect", {400, 300, 0}, "");
  effect.GetObject().Add<ui_testing::StandInStatusEffectIcon>();
  // Taken after the first two calls, so their errors are already counted and the later comparison
  // covers the effect icon alone.
  const std::size_t errorsBefore = h.GetJournal().CountAtLeast(engine::Level::Error);
  effect.ShowTooltip();
  h.Step();
  EXPECT_FALSE(t.Black().IsShown());
  EXPECT_TRUE(t.slots.audio.calls.empty());
  EXPECT_EQ(h.GetJournal().CountAtLeast(engine::Level::Error), errorsBefore) << "an effect icon is silent";
  const auto errors = h.GetJournal().AtLeast(engine::Level::Error);
  std::size_t notFound = 0;
  std::size_t powerless = 0;
  for (const auto& e : errors) {
    notFound += e.text == "Component Status Effect handler or power handler not found" ? 1u : 0u;
    powerless += e.text.find("Power") != std::string::npos && e.text.find("without a power") != std::string::npos;
  }
  EXPECT_EQ(notFound, 1u);
  EXPECT_EQ(powerless, 1u);
}

TEST(InfoTooltipTexts, ATwoRoundEffectTellsTheRoundsLeft) {
  // The shipped files supply the wording, such as "turns left", that the endings below expect.
  engine::Harness h(core_testing::WithShippedFiles());
  StatusEffectDef effect;
  effect.m_KeywordIdentifier = "burn";
  const struct {
    Raid::Expiration expiration;
    bool firstRound;
    const char* ending;
  } cases[] = {
      {Raid::Expiration::TWO_ROUNDS, true, "\n<size=75%><color=#636363>2 turns left</color></size>"},
      {Raid::Expiration::TWO_ROUNDS, false, "\n<size=75%><color=#636363>1 turns left</color></size>"},
      {Raid::Expiration::NEVER, true, ""},
  };
  for (const auto& c : cases) {
    effect.m_Expiration = c.expiration;
    const std::string text = ui::StatusEffectText(effect, c.firstRound);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("<b>", 0), 0u) << text;
    const std::string ending = c.ending;
    // The first size tag must begin exactly where the expected ending begins, so nothing follows
    // the rounds line; an effect that never expires must have no such tag.
    EXPECT_EQ(text.find("\n<size"), ending.empty() ? std::string::npos : text.size() - ending.size()) << text;
    if (!ending.empty()) {
      EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
    }
  }
}

TEST(InfoTooltipTexts, TheAccountLevelShowsTheExperienceOfTheLevelOrTheMaxLine) {
  engine::Harness h;
  engine::Localization& table = h->Facility<core::TextTable>().Table();
  table.LoadJson(R"({"languages":[{"name":"Test","code":"xt"}],"terms":{
      "MISC/TID_EXP":{"xt":"XP"},"MISC/TID_MAX_EXP":{"xt":"Max level"}}})",
                 "exp");
  table.SetCurrentLanguage("Test");
  ExpData exp;
  // Each row is the total at which the next level begins: 100 for level 2, 250 for level 3 and 500
  // for level 4. Three rows therefore make level 4 the highest.
  for (const int threshold : {100, 250, 500}) {
    ExpInfoByLevel row;
    row.m_Experience = threshold;
    exp.m_AccountLevelExpTable.push_back(row);
  }
  // Level 3 runs from 250 to 500, so 300 is 50 gained out of 250.
  EXPECT_EQ(ui::AccountLevelText("Level", 3, 300, &exp), "Level\n50 / 250 XP");
  EXPECT_EQ(ui::AccountLevelText("Level", 4, 900, &exp), "Level\nMax level");
  EXPECT_EQ(ui::AccountLevelText("Level", 3, 300, nullptr), "Level");
}

}  // namespace

}  // namespace ui
