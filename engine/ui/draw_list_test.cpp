/*
 * Checks the recorded draw list and its text dump by building small UI trees, stepping the harness
 * and reading what was drawn. The expected rectangles follow from a 1920 x 1080 screen, whose
 * centre (960, 540) is where an unmoved node sits. Changes to the tree show up only after a step,
 * so each test steps between changing and reading. The last test instead compares two screens, one
 * recording its list each frame and one recording it when read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/material.h"

#include "engine/testing/ui_test_support.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_group.h"

namespace engine {
namespace {

using testing::MakeNode;

// Shared helpers for the tests that work on the fixture's single canvas.
class Drawing : public ::testing::Test, protected testing::UiFixture {
 protected:
  Image& AddImage(Object& parent, const std::string& name, Vec2 size = {100.0f, 100.0f}) {
    return MakeNode(parent, name, size).GetObject().Add<Image>();
  }
  // Item paths in draw order, so one comparison checks both which graphics were drawn and their
  // sequence.
  std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const DrawItem& item : Draw().items) paths.push_back(item.path);
    return paths;
  }
};

// World comes first despite its order of 100, because the camera mode outranks the sorting order.
// Low at -1 precedes Canvas at 0. Popup is created before A2 but overrides the sorting with 10, so
// it leaves the hierarchy order and draws last, while Inline stays in its place within Canvas.
TEST_F(Drawing, CanvasesDrawCameraSpaceFirstThenBySortingOrderThenInHierarchyOrder) {
  AddImage(*canvasObject, "A1");
  Object& nested = MakeNode(*canvasObject, "Popup").GetObject();
  auto& popupCanvas = nested.Add<Canvas>();
  popupCanvas.SetOverrideSorting(true);
  popupCanvas.SetSortingOrder(10);
  AddImage(nested, "P1");
  AddImage(*canvasObject, "A2");
  Object& inline_ = MakeNode(*canvasObject, "Inline").GetObject();
  inline_.Add<Canvas>();
  AddImage(inline_, "I1");

  Object& low = e.CreateObject("Low");
  low.Add<Canvas>().SetSortingOrder(-1);
  AddImage(low, "L1");
  Object& world = e.CreateObject("World");
  auto& cameraCanvas = world.Add<Canvas>();
  cameraCanvas.SetMode(CanvasMode::Camera);
  cameraCanvas.SetSortingOrder(100);
  AddImage(world, "W1");
  h.Step();

  EXPECT_EQ(Paths(), (std::vector<std::string>{"World/W1", "Low/L1", "Canvas/A1", "Canvas/A2", "Canvas/Inline/I1",
                                               "Canvas/Popup/P1"}));
  EXPECT_EQ(Draw().First("P1")->sortingOrder, 10);
  EXPECT_EQ(Draw().First("I1")->sortingOrder, 0) << "a nested canvas without its own sorting inherits";
}

// Dim lies under two groups of 0.5, so its own 0.8 becomes 0.8 * 0.25 = 0.2. Own ignores the
// panel's group, so Bright keeps 0.8 instead of falling to 0.4. The red channel shows that groups
// touch alpha alone.
TEST_F(Drawing, GroupsMultiplyAlphaUntilOneIgnoresItsParents) {
  Object& panel = MakeNode(*canvasObject, "Panel").GetObject();
  panel.Add<UiGroup>().SetAlpha(0.5f);
  Object& inner = MakeNode(panel, "Inner").GetObject();
  inner.Add<UiGroup>().SetAlpha(0.5f);
  Image& dim = AddImage(inner, "Dim");
  dim.SetColor({1.0f, 0.0f, 0.0f, 0.8f});
  Object& own = MakeNode(panel, "Own").GetObject();
  auto& ownGroup = own.Add<UiGroup>();
  ownGroup.SetAlpha(0.8f);
  ownGroup.SetIgnoreParentGroups(true);
  AddImage(own, "Bright");
  h.Step();

  EXPECT_FLOAT_EQ(Draw().First("Dim")->color.a, 0.8f * 0.25f);
  EXPECT_FLOAT_EQ(Draw().First("Dim")->color.r, 1.0f);
  EXPECT_FLOAT_EQ(Draw().First("Bright")->color.a, 0.8f);
  EXPECT_FLOAT_EQ(GroupEffectAt(dim.GetObject()).alpha, 0.25f);
}

// The viewport spans x 910 to 1010 and y 490 to 590; the padding of 10 moves its left side to 920,
// which leaves a clip 90 wide. Half spans x 990 to 1030, so the clip cuts it at 1010. Outside
// starts at x 1150 and gets no item.
TEST_F(Drawing, AClipMarksWhatItCutsAndDropsWhatLiesWhollyOutside) {
  RectNode& viewport = MakeNode(*canvasObject, "Viewport", {100.0f, 100.0f});
  auto& clip = viewport.GetObject().Add<RectClip>();
  clip.SetPadding({10.0f, 0.0f, 0.0f, 0.0f});
  Image& inside = AddImage(viewport.GetObject(), "Inside", {20.0f, 20.0f});
  Image& half = AddImage(viewport.GetObject(), "Half", {40.0f, 40.0f});
  half.Node().SetAnchoredPosition({50.0f, 0.0f});
  Image& outside = AddImage(viewport.GetObject(), "Outside", {20.0f, 20.0f});
  outside.Node().SetAnchoredPosition({200.0f, 0.0f});
  (void)inside;
  h.Step();

  EXPECT_EQ(Paths(), (std::vector<std::string>{"Canvas/Viewport/Inside", "Canvas/Viewport/Half"}));
  EXPECT_FALSE(Draw().First("Inside")->clipped);
  ASSERT_TRUE(Draw().First("Half")->clipped);
  EXPECT_EQ(Draw().First("Half")->clip, (Rect{920.0f, 490.0f, 90.0f, 100.0f}));
  // Both lie under the clip: a picture cuts what a label's text overflows.
  EXPECT_TRUE(Draw().First("Inside")->underClip);
  EXPECT_EQ(Draw().First("Inside")->clip, Draw().First("Half")->clip);
}

// The recorded font size is in screen pixels: size 20 under a parent scaled by 2 reads as 40.
TEST_F(Drawing, ALabelTellsHowItsTextIsSetAtTheScreensScale) {
  RectNode& scaled = MakeNode(*canvasObject, "Scaled", {400.0f, 200.0f});
  scaled.GetObject().GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
  Label& title = MakeNode(scaled.GetObject(), "Title", {300.0f, 40.0f}).GetObject().Add<Label>();
  title.SetText("Tolk");
  title.SetFontSize(20.0f);
  title.SetAlignment(TextAlign::Right);
  title.SetVerticalAlign(VerticalAlign::Middle);
  title.SetWrapping(false);
  title.SetStyles(FontStyles::Bold | FontStyles::Italic);
  AddImage(*canvasObject, "Icon");
  h.Step();

  const DrawTextLook look = Draw().First("Title")->look;
  EXPECT_FLOAT_EQ(look.size, 40.0f);
  EXPECT_EQ(look.align, TextAlign::Right);
  EXPECT_EQ(look.vertical, VerticalAlign::Middle);
  EXPECT_FALSE(look.wrap);
  EXPECT_TRUE(look.bold);
  EXPECT_TRUE(look.italic);
  EXPECT_EQ(Draw().First("Icon")->look.size, 0.0f) << "an image sets no text";
}

// The title is centred at (960, 740), so its 300 x 40 rectangle starts at (810, 720). Its quotes
// appear escaped in the dump itself, hence the doubled escapes in the expected literal.
TEST_F(Drawing, TheDumpShowsOneLinePerItemInDrawOrder) {
  Image& icon = AddImage(*canvasObject, "Icon");
  icon.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
  icon.SetSprite(Sprite::Make("icon_gold", 64.0f, 64.0f));
  icon.SetType(ImageType::Filled);
  icon.SetFillAmount(0.25f);
  Label& title = MakeNode(*canvasObject, "Title", {300.0f, 40.0f}).GetObject().Add<Label>();
  title.SetText("Say \"hi\"");
  title.SetFontSize(20.0f);
  title.Node().SetAnchoredPosition({0.0f, 200.0f});
  h.Step();

  EXPECT_EQ(e.Facility<UiScreen>().Dump(),
            "Canvas/Icon Image [910,490 100x100] #FF0000FF sprite=icon_gold fill=radial360 0.25\n"
            "Canvas/Title Label [810,720 300x40] #FFFFFFFF \"Say \\\"hi\\\"\" size=20\n");
}

TEST_F(Drawing, OnlyAGraphicsOwnNamedMaterialIsNamedInTheDump) {
  const struct {
    const char* name;
    std::shared_ptr<Material> material;
    const char* shown;  // the dump's field, or empty for none
  } cases[] = {
      {"no material of its own", nullptr, ""},
      {"a named material", std::make_shared<Material>(nullptr, "Materials/Greyscale"), " material=Materials/Greyscale"},
      {"an unnamed material", std::make_shared<Material>(nullptr), ""},
  };
  Image& icon = AddImage(*canvasObject, "Icon");
  // One icon goes through the cases in turn, so the unnamed material, coming after the named one,
  // also shows that the earlier name does not linger.
  for (const auto& c : cases) {
    icon.SetMaterial(c.material);
    h.Step();
    EXPECT_EQ(e.Facility<UiScreen>().Dump(),
              std::string("Canvas/Icon Image [910,490 100x100] #FFFFFFFF") + c.shown + "\n")
        << c.name;
  }
}

// Each of the first three images is hidden by a different switch, which leaves D alone; disabling
// the canvas then removes that one too.
TEST_F(Drawing, InactiveDisabledAndCulledGraphicsAreNotDrawn) {
  Image& a = AddImage(*canvasObject, "A");
  Image& b = AddImage(*canvasObject, "B");
  Image& c = AddImage(*canvasObject, "C");
  AddImage(*canvasObject, "D");
  a.GetObject().SetActive(false);
  b.SetEnabled(false);
  c.SetCulled(true);
  h.Step();
  EXPECT_EQ(Paths(), (std::vector<std::string>{"Canvas/D"}));
  canvas->SetEnabled(false);
  h.Step();
  EXPECT_TRUE(Draw().items.empty());
}

TEST_F(Drawing, JournalledDrawListsAreWrittenOnlyWhenTheyChange) {
  e.Facility<UiScreen>().SetJournalDrawLists(true);
  Image& icon = AddImage(*canvasObject, "Icon");
  h.Step(3);
  // Three steps over an unchanged screen leave a single entry.
  EXPECT_EQ(h.GetJournal().Count("ui.draw"), 1u);
  icon.SetAlpha(0.5f);
  h.Step();
  // Half alpha is 127.5 of 255, written as 80 in hex (128), so this counts only the entry made
  // after the change.
  EXPECT_EQ(h.GetJournal().Count("ui.draw", "#FFFFFF80"), 1u);
}

// One screen built alike in two harnesses, the second told not to record
// its draw list each frame: its render step must still place every
// rectangle (a nested canvas's and one under an object without a
// rectangle included), and a read of its list must record it then.
TEST(DrawingOnRead, TheRenderStepPlacesEveryRectangleAndAReadRecordsTheList) {
  // Each Screen is a fixture of its own, so the two share no engine and a read of one cannot make
  // the other record.
  struct Screen : testing::UiFixture {
    std::vector<RectNode*> nodes;
    explicit Screen(bool recordEachFrame) {
      e.Facility<UiScreen>().SetRecordEachFrame(recordEachFrame);
      RectNode& panel = MakeNode(*canvasObject, "Panel", {400.0f, 200.0f});
      // A negative size on stretched anchors is an inset: in the 400 x 200 panel this node
      // measures 380 x 190.
      RectNode& stretched = MakeNode(panel.GetObject(), "Stretched", {-20.0f, -10.0f});
      stretched.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
      stretched.GetObject().Add<Image>();
      RectNode& popup = MakeNode(panel.GetObject(), "Popup", {0.0f, 0.0f});
      popup.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
      popup.GetObject().Add<Canvas>().SetOverrideSorting(true);
      RectNode& inPopup = MakeNode(popup.GetObject(), "InPopup", {-40.0f, 0.0f});
      inPopup.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
      inPopup.GetObject().Add<Image>();
      // Created without a rectangle, so the node below it has no rectangle on its direct parent.
      Object& plain = e.CreateObject("Plain", &panel.GetObject());
      RectNode& underPlain = MakeNode(plain, "UnderPlain", {30.0f, 30.0f});
      underPlain.GetObject().Add<Image>();
      nodes = {&panel, &stretched, &popup, &inPopup, &underPlain};
    }
    std::vector<Rect> Placed() const {
      std::vector<Rect> placed;
      for (const RectNode* node : nodes) placed.push_back(node->PlacedRect());
      return placed;
    }
  };
  Screen recorded(true);
  Screen onRead(false);
  // The second size checks that rectangles already placed once are placed again when the panel
  // changes: the stretched node goes from 380 x 190 to 620 x 80.
  for (const Vec2 size : {Vec2{400.0f, 200.0f}, Vec2{640.0f, 90.0f}}) {
    recorded.nodes[0]->SetSizeDelta(size);
    onRead.nodes[0]->SetSizeDelta(size);
    recorded.h.Step();
    onRead.h.Step();
    // Compared before the dump below is read, so the placement must come from the step alone and
    // not from recording the list.
    EXPECT_EQ(onRead.Placed(), recorded.Placed()) << size.x;
    EXPECT_EQ(onRead.e.Facility<UiScreen>().Dump(), recorded.e.Facility<UiScreen>().Dump()) << size.x;
    // A list recorded on reading must carry the same frame number as one recorded during the step.
    EXPECT_EQ(onRead.Draw().frame, recorded.Draw().frame) << size.x;
  }
  // Only Stretched, InPopup and UnderPlain carry an image; the panel and the popup add no items.
  EXPECT_EQ(recorded.Draw().items.size(), 3u);
}

}  // namespace
}  // namespace engine
