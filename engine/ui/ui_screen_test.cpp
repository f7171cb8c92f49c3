/*
 * Checks how many graphics of one object reach the screen: at most four enabled ones enter the
 * draw list and the hit test, and a fifth brings one journal warning for that object. Each test
 * puts images at the screen's centre, steps frames, then counts draw items and journal records.
 */
#include "engine/ui/ui_screen.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/testing/ui_test_support.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

using testing::MakeNode;

class UiScreens : public ::testing::Test, protected testing::UiFixture {
 protected:
  // An object at the screen's centre with `count` images.
  Object& WithImages(const std::string& name, int count) {
    Object& o = MakeNode(*canvasObject, name).GetObject();
    for (int i = 0; i < count; ++i) o.Add<Image>();
    return o;
  }
  std::size_t Warnings() { return h.GetJournal().Count("ui", "enabled graphics"); }
};

TEST_F(UiScreens, AFifthGraphicIsLeftOutWithOneWarningPerObject) {
  WithImages("Badge", 5);
  h.Step(3);
  EXPECT_EQ(Draw().items.size(), 4u);
  // The point is the middle of a 1920 x 1080 screen, inside all five images.
  EXPECT_EQ(e.Facility<UiScreen>().HitTest({960.0f, 540.0f}).size(), 4u);
  const auto warnings = h.GetJournal().Find("ui", "enabled graphics");
  ASSERT_EQ(warnings.size(), 1u) << "once, though the screen is walked every frame";
  EXPECT_EQ(warnings[0].level, Level::Warning);
  EXPECT_EQ(warnings[0].Field("object"), "Badge");
  EXPECT_EQ(warnings[0].Field("graphics"), "5");

  WithImages("Other", 6);
  h.Step();
  EXPECT_EQ(Warnings(), 2u) << "another object warns for itself";
}

TEST_F(UiScreens, FourGraphicsOrADisabledFifthDrawWithoutAWarning) {
  WithImages("Four", 4);
  Object& five = WithImages("FiveOneOff", 4);
  five.Add<Image>().SetEnabled(false);
  h.Step();
  // Four images from each object: the disabled fifth takes no slot and does not count towards the
  // warning.
  EXPECT_EQ(Draw().items.size(), 8u);
  EXPECT_EQ(Warnings(), 0u);
}

}  // namespace
}  // namespace engine
