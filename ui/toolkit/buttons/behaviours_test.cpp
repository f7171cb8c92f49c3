#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/defs/rarity_def.h"
#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "core/text/text_table.h"
#include "engine/core/harness.h"
#include "engine/input/selection.h"
#include "engine/testing/ui_test_support.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/testing/fight_stand_ins.h"
#include "ui/toolkit/buttons/close_popup_when_clicked.h"
#include "ui/toolkit/buttons/on_hover_behaviour.h"
#include "ui/toolkit/buttons/render_texture_preview_focus_handler.h"
#include "ui/toolkit/toolkit_slots.h"
#include "ui/toolkit/widgets/rarity_tag_handler.h"
#include "ui/toolkit/widgets/text_set_account_id.h"
#include "ui/tooltips/fight_views.h"

namespace ui {

namespace {

using engine::testing::MakeNode;

// A popup stack and the timed input block over the recording input, the
// block lifting after its seconds of frame time.
class PopupsAndBlock : public PopupStack, public TimedInputBlock {
 public:
  PopupsAndBlock(engine::Harness& h, core_testing::RecordingInput& input) : h_(h), input_(input) {}
  int shown = 0;
  int closed = 0;
  bool IsAnyPopupShown() const override { return shown > 0; }
  bool CloseLastShownPopup() override {
    // An empty stack also returns true, but `closed` stays as it was, so that it counts only
    // popups that were really showing.
    if (shown == 0) return true;
    --shown;
    ++closed;
    return true;
  }
  void BlockInputDuringSeconds(float seconds) override {
    // A second call replaces the deadline; the seconds do not add up.
    input_.canProcess = false;
    blockedUntil_ = h_.GetEngine().GetTime().SinceStart() + seconds;
  }
  // Called before each frame by the test.
  void Tick() {
    // This also lifts a block that was set by writing `canProcess` directly, since the old
    // deadline has then usually passed. A test that blocks by hand must click before it steps
    // again.
    if (!input_.canProcess && h_.GetEngine().GetTime().SinceStart() >= blockedUntil_) input_.canProcess = true;
  }

 private:
  engine::Harness& h_;
  core_testing::RecordingInput& input_;
  float blockedUntil_ = 0.0f;
};

// The scene holds nothing but a root: the hover tests need its name among the loaded scenes, not
// its content.
void LoadScene(engine::Harness& h, const std::string& name) {
  h->GetScenes().Register(name, name, [](engine::Scene& scene) { scene.CreateRoot("Root"); });
  auto op = h->GetScenes().LoadAdditive(name);
  ASSERT_TRUE(h.StepUntil([&] { return op.IsDone(); }, 10));
}

TEST(OnHoverBehaviour, RunsOutsideFightsAndInFightsWithoutADrag) {
  struct Case {
    const char* name;
    bool gameplay, fight, dragging;
    int runs;
  };
  // One enter and one exit make 2 runs, or 0 when both are suppressed. A missing fight controller
  // silences the callbacks only in a gameplay scene; in the menus case it is missing too, and both
  // run.
  const Case cases[] = {
      {"menus", false, false, false, 2},
      {"fight", true, true, false, 2},
      {"fight during a skill drag", true, true, true, 0},
      {"gameplay scene without fight controller", true, false, false, 0},
  };
  for (const Case& c : cases) {
    engine::Harness h;
    if (c.gameplay) LoadScene(h, "Gameplay-Logic_Desktop");
    ui_testing::StandInGameManager fight;
    fight.draggingSkill = c.dragging;
    if (c.fight) ui::GameManagerSlot(h.GetEngine()).Fill(fight);
    OnHoverBehaviourServices services;
    // The component gets the slot, not the fight, so in the cases without a fight it is built on
    // an empty slot.
    services.m_Fight = &ui::GameManagerSlot(h.GetEngine());
    OnHoverBehaviour& hover = h->CreateObject("Card").Add<OnHoverBehaviour>(services);
    int runs = 0;
    hover.m_EnterCallback.AddListener([&] { ++runs; });
    hover.m_ExitCallback.AddListener([&] { ++runs; });
    engine::PointerEvent event;
    hover.OnPointerEnter(event);
    hover.OnPointerExit(event);
    EXPECT_EQ(runs, c.runs) << c.name;
  }
}

TEST(OnHoverBehaviour, AnExitDuringADragIsLost) {
  engine::Harness h;
  LoadScene(h, "Gameplay-Logic_Mobile");
  ui_testing::StandInGameManager fight;
  ui::GameManagerSlot(h.GetEngine()).Fill(fight);
  OnHoverBehaviourServices services;
  services.m_Fight = &ui::GameManagerSlot(h.GetEngine());
  OnHoverBehaviour& hover = h->CreateObject("Card").Add<OnHoverBehaviour>(services);
  int exits = 0;
  hover.m_ExitCallback.AddListener([&] { ++exits; });
  engine::PointerEvent event;
  fight.draggingSkill = true;
  hover.OnPointerExit(event);
  fight.draggingSkill = false;
  // The frames after the drag show that the exit is dropped and not merely postponed until the
  // drag ends.
  h.Step(3);
  EXPECT_EQ(exits, 0);
}

struct ClickFixture {
  ClickFixture() : popups(h, stand_ins.input) {
    // The same recording input goes into the engine's slot and into `popups`, so a block started
    // by one click is seen by the next.
    SlotsOf(h.GetEngine()).input.Fill(stand_ins.input);
    // Seats of the test's own, filled with the stand-ins.
    ClosePopupWhenClickedServices services;
    services.m_Popups = &seats.popups;
    services.m_InputBlock = &seats.inputBlock;
    seats.popups.Fill(popups);
    seats.inputBlock.Fill(popups);
    close = &h->CreateObject("Background").Add<ClosePopupWhenClicked>(services);
  }
  void Click() {
    engine::PointerEvent event;
    close->OnPointerClick(event);
  }
  // Use this instead of `h.Step` in the click tests: without `Tick` before the frame, a block
  // would never lift.
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      popups.Tick();
      h.Step();
    }
  }
  // The order of these members matters: `popups` keeps references to `h` and `stand_ins.input`,
  // and `seats` needs the engine, so both have to be declared after what they use.
  engine::Harness h;
  core_testing::RecordingSlots stand_ins;
  PopupsAndBlock popups;
  ToolkitSlots seats{h.GetEngine()};
  ClosePopupWhenClicked* close = nullptr;
};

TEST(ClosePopupWhenClicked, ClosesOnePopupPerInputWindow) {
  ClickFixture f;
  f.popups.shown = 2;
  f.Click();
  f.Step(6);  // 0.1 s
  f.Click();
  EXPECT_EQ(f.popups.closed, 1);
  // With the 6 frames before, this makes 13. The last `Tick` runs ahead of the thirteenth frame
  // and so sees about 12 / 60 = 0.2 s gone, enough for the block to lift, while 0.1 s was not.
  f.Step(7);
  f.Click();
  EXPECT_EQ(f.popups.closed, 2);

  // Blocked from elsewhere: nothing.
  f.Step(20);
  // Set after the stepping on purpose: another `Step` before the click would let `Tick` open the
  // input again.
  f.stand_ins.input.canProcess = false;
  f.Click();
  EXPECT_EQ(f.popups.closed, 2);
}

TEST(ClosePopupWhenClicked, WithNoPopupStillBlocksInput) {
  ClickFixture f;
  f.Click();
  // The block starts with the click itself, whether or not there was a popup to close.
  EXPECT_FALSE(f.stand_ins.input.canProcess);
  EXPECT_EQ(f.popups.closed, 0);
  f.Step(13);
  EXPECT_TRUE(f.stand_ins.input.canProcess);
}

TEST(RenderTexturePreviewFocusHandler, SelectAndDeselectRunOnce) {
  struct Case {
    bool withSelect, withDeselect;
  };
  // Each event is optional, and leaving one unset must not keep the other from running.
  const Case cases[] = {{true, true}, {false, true}, {true, false}};
  for (const Case& c : cases) {
    engine::Harness h;
    engine::Object& preview = h->CreateObject("Preview");
    engine::Object& other = h->CreateObject("Other");
    auto& focus = preview.Add<RenderTexturePreviewFocusHandler>();
    int selects = 0;
    int deselects = 0;
    if (c.withSelect) {
      // The event holds nothing until it is emplaced, so this has to come before a listener is
      // added.
      focus.m_OnSelect.emplace();
      focus.m_OnSelect->AddListener([&] { ++selects; });
    }
    if (c.withDeselect) {
      focus.m_OnDeSelect.emplace();
      focus.m_OnDeSelect->AddListener([&] { ++deselects; });
    }
    engine::Selection& selection = h->Facility<engine::Selection>();
    selection.SetSelected(&preview);
    // Moving the selection to another object is what deselects the preview; there is no separate
    // deselect call.
    selection.SetSelected(&other);
    h.Step();
    EXPECT_EQ(selects, c.withSelect ? 1 : 0);
    EXPECT_EQ(deselects, c.withDeselect ? 1 : 0);
  }
}

TEST(RarityTagHandler, NameCaseDoesNotMatterAndColoursFollowTheRarity) {
  const char* names[] = {"Rare", "rare", "RARE"};
  for (const char* name : names) {
    engine::testing::UiFixture f;
    ASSERT_TRUE(core::CurrentTextTable()->Table().LoadJson(
        R"({"languages": [{"name": "English", "code": "en"}],
            "terms": {"SKILLS/TID_TEXT_RARITY_RARE": {"en": "Rare"}}})",
        "test table"));
    engine::Object& tag = MakeNode(*f.canvasObject, "Tag").GetObject();
    auto& handler = tag.Add<RarityTagHandler>();
    engine::Image& outer = tag.Add<engine::Image>();
    engine::Image& inner = MakeNode(tag, "Inner").GetObject().Add<engine::Image>();
    engine::Label& label = MakeNode(tag, "Text").GetObject().Add<engine::Label>();
    handler.m_RarityBackground = &outer;
    handler.m_RarityInnerBackground = &inner;
    handler.m_RarityText = &label;
    auto rarity = std::make_shared<RarityDef>();
    rarity->Name = name;
    rarity->m_UICosmeticsData.m_TextsColor = {0.2f, 0.4f, 1.0f, 1.0f};
    rarity->m_UICosmeticsData.m_BannersBGColor = {0.1f, 0.1f, 0.3f, 1.0f};
    handler.SetRarity(rarity);
    // The table's term is "Rare", so the expected capitals show that the handler converts the text
    // it looks up.
    EXPECT_EQ(label.Text(), "RARE") << name;
    // The outer background shares the text colour, hence blue 1.0 from `m_TextsColor`; the inner
    // one takes 0.3 from `m_BannersBGColor`.
    EXPECT_FLOAT_EQ(outer.GetColor().b, 1.0f) << name;
    EXPECT_FLOAT_EQ(label.GetColor().g, 0.4f) << name;
    EXPECT_FLOAT_EQ(inner.GetColor().b, 0.3f) << name;
  }
}

TEST(TextSetAccountId, WritesOnceForASignedInPlayer) {
  struct Case {
    const char* name;
    bool authenticated, playerLoaded;
    std::string text;
  };
  const Case cases[] = {
      {"signed in", true, true, "ID: player-0001"},
      {"not authenticated", false, true, ""},
      {"no player data", true, false, ""},
  };
  for (const Case& c : cases) {
    engine::testing::UiFixture f;
    ASSERT_TRUE(core::CurrentTextTable()->Table().LoadJson(
        R"({"languages": [{"name": "English", "code": "en"}], "terms": {"MISC/TID_ID": {"en": "ID"}}})", "test table"));
    core_testing::RecordingSlots stand_ins;
    stand_ins.authentication.authenticated = c.authenticated;
    SlotsOf(f.e).authentication.Fill(stand_ins.authentication);
    if (c.playerLoaded) SlotsOf(f.e).player.Fill(stand_ins.player);
    engine::Object& o = MakeNode(*f.canvasObject, "AccountId").GetObject();
    engine::Label& label = o.Add<engine::Label>();
    // The label is added first because the text is expected right after this call, with no frame
    // stepped in between.
    o.Add<TextSetAccountId>();
    EXPECT_EQ(label.Text(), c.text) << c.name;
    // Written once only, even when another player signs in.
    stand_ins.player.id = "player-0002";
    // Switching the object off and on enables the component again. The signed-in case must keep
    // player-0001 although the id has changed by now.
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(label.Text(), c.text) << c.name;
    // Once the player data is there, the next enable writes it.
    if (c.authenticated && !c.playerLoaded) {
      // Nothing has been written in this case so far, so the write is still open and picks up the
      // current id, player-0002.
      SlotsOf(f.e).player.Fill(stand_ins.player);
      o.SetActive(false);
      o.SetActive(true);
      EXPECT_EQ(label.Text(), "ID: player-0002") << c.name;
    }
  }
}

}  // namespace

}  // namespace ui
