// A header built in code as the home screen would, read back through the
// screen's dump: what a headless run shows of the toolkit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/testing/ui_test_support.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_screen.h"
#include "ui/toolkit/currency/currency_text_handler.h"
#include "ui/toolkit/flying/flying_item_tracker.h"
#include "ui/toolkit/progress/radial_progress_bar_handler.h"
#include "ui/toolkit/progress/tolk_progress_bar.h"

namespace ui {

namespace {

// Each branch of the header feeds one check on the dump: the tracker its path, grouped digits and
// font size, the price its currency sprite, the ultimate its radial fill.
TEST(HeaderScreen, DumpShowsTrackerLabelsAmountsAndFills) {
  engine::testing::UiFixture f;
  engine::Object& header = engine::testing::MakeNode(*f.canvasObject, "Header", {1920, 120}).GetObject();
  engine::Object& soft = engine::testing::MakeNode(header, "SoftTracker", {300, 80}).GetObject();
  auto& tracker = soft.Add<FlyingItemTracker>();
  auto& label = engine::testing::MakeNode(soft, "Label", {300, 80}).GetObject().Add<engine::Label>();
  label.SetFontSize(36);
  tracker.m_Label = &label;
  tracker.SetAmount(1234);

  auto& price = engine::testing::MakeNode(header, "Price", {300, 80}).GetObject().Add<engine::Label>();
  auto& text = price.GetObject().Add<CurrencyTextHandler>();
  text.m_Textfield = &price;
  text.SetAmount(1234, Currency::SOFT, true);

  engine::Object& ultimate = engine::testing::MakeNode(header, "Ultimate", {100, 100}).GetObject();
  auto& fill = engine::testing::MakeNode(ultimate, "Fill", {100, 100}).GetObject().Add<engine::Image>();
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Radial360);
  auto& radial = ultimate.Add<RadialProgressBarHandler>();
  radial.m_ProgressBar = &fill;
  radial.m_MaxValue = 10;
  // 2.5 of a maximum of 10 gives the fill of 0.25 expected in the dump.
  radial.SetValue(2.5f);
  // One frame has to pass before the dump is read.
  f.h.Step();

  const std::string dump = f.e.Facility<engine::UiScreen>().Dump();
  EXPECT_NE(dump.find("Canvas/Header/SoftTracker/Label Label ["), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"1 234\" size=36"), std::string::npos) << dump;
  EXPECT_NE(dump.find("sprites=currency_soft"), std::string::npos) << dump;
  EXPECT_NE(dump.find("fill=radial360 0.25"), std::string::npos) << dump;
}

TEST(TolkProgressBar, SlidesToTheEndAndStartsOver) {
  engine::Harness h;
  engine::Engine& e = h.GetEngine();
  engine::Object& root = e.CreateObject("Wait");
  // Inactive while the points and speeds are bound, so the bar first runs with all of them set.
  root.SetActive(false);
  engine::Object& start = e.CreateObject("Start", &root);
  start.GetTransform().SetPosition({0, 0, 0});
  engine::Object& end = e.CreateObject("End", &root);
  end.GetTransform().SetPosition({100, 0, 0});
  engine::Object& stripe = e.CreateObject("Stripe", &root);
  // Odd values on every axis, so it shows which ones the restart replaces: x and z change, y stays
  // at 7.
  stripe.GetTransform().SetPosition({50, 7, 3});
  auto& bar = root.Add<TolkProgressBar>();
  bar.m_BarTransform = &stripe;
  bar.m_StartPoint = &start;
  bar.m_EndPoint = &end;
  bar.m_SizeX = 20;
  bar.m_MoveSpeed = 60;
  root.SetActive(true);
  const engine::Vec3 restart = stripe.GetTransform().Position();
  // The start point's x of 0 minus m_SizeX of 20.
  EXPECT_FLOAT_EQ(restart.x, -20.0f);
  EXPECT_FLOAT_EQ(restart.y, 7.0f);
  EXPECT_FLOAT_EQ(restart.z, 0.0f);
  h.StepFor(1.0f);
  // From -20, one second at 60 units a second leads to 40. The tolerance absorbs the rounding to
  // whole frames.
  EXPECT_NEAR(stripe.GetTransform().Position().x, 40.0f, 1.5f);
  // Both seeds lie outside the track, so the first sample replaces them.
  float lowest = 1000.0f;
  float highest = -1000.0f;
  for (int i = 0; i < 180; ++i) {
    h.Step();
    lowest = std::min(lowest, stripe.GetTransform().Position().x);
    highest = std::max(highest, stripe.GetTransform().Position().x);
  }
  // The stripe was near 40 when sampling began, so reaching -20 exactly proves that it started
  // over, and from the same place.
  EXPECT_FLOAT_EQ(lowest, -20.0f);
  // The end point is at 100. The margin allows for the last frame's move past it, but not for
  // running on.
  EXPECT_LT(highest, 102.0f);
}

}  // namespace

}  // namespace ui
