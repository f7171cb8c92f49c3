/*
 * Drives the maintenance banner through its owner with a controlled clock and recorded popups. A
 * shared fixture builds the template with its handler and label, and the tests then start, move or
 * close the countdown and step frames. What they check is the text of the label, the number of
 * popups and whether the banner exists. The format of the remaining time is tested on its own,
 * without an engine.
 */
#include "ui/loading/maintenance_handler.h"

#include <gtest/gtest.h>

#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "core/text/text_table.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/ui/label.h"
#include "ui/loading/maintenance_countdown.h"

namespace ui {

namespace {

constexpr std::int64_t kNow = 1767225600000;

// The banner template, its owner and the server's announced time.
struct Maintenance {
  // Fills the slots before a banner can start, because the handler reads the announced time from
  // them in its start. The template gets its services here and its label as a child object.
  explicit Maintenance(engine::Harness& harness, std::int64_t maintenanceMs) : h(harness) {
    slots.serverData.maintenanceTimeMs = maintenanceMs;
    slots.FillAll(h.GetEngine());
    // Ten milliseconds a frame, the step that `FrameAt` subtracts; the two values must change
    // together.
    h.SetFrameTime(0.01f);
    h.SetUtcNow(kNow);
    engine::Localization& table = h->Facility<core::TextTable>().Table();
    table.LoadJson(R"({"languages":[{"name":"Test","code":"xt"}],"terms":{
        "MISC/TID_SERVER_MAINTENANCE":{"xt":"Maintenance in"}}})",
                   "maintenance");
    table.SetCurrentLanguage("Test");
    engine::Object& original = h->CreateTemplate("MaintenanceBanner");
    MaintenanceServices services;
    services.m_ServerData = &SlotsOf(h.GetEngine()).serverData;
    services.m_Popups = &SlotsOf(h.GetEngine()).popups;
    auto& handler = original.Add<MaintenanceHandler>(services);
    handler.m_Text = &h->CreateObject("Text", &original).Add<engine::Label>();
    countdown.m_MaintenanceTemplate = &original;
    countdown.m_CanvasCommon = &h->CreateObject("CanvasCommon");
  }

  // Looks the handler up on the current banner each time, not on the template, so it gives null
  // before the first start and after a close.
  MaintenanceHandler* Handler() const {
    engine::Object* banner = countdown.Banner();
    return banner != nullptr ? banner->Get<MaintenanceHandler>() : nullptr;
  }
  std::string Text() const {
    MaintenanceHandler* handler = Handler();
    engine::Label* label = handler != nullptr ? handler->m_Text.Get() : nullptr;
    return label != nullptr ? label->Text() : "<none>";
  }
  // The device clock moves on with each frame: one frame that reads `ms`.
  void FrameAt(std::int64_t ms) {
    // Set 10 ms early because the step itself adds the frame time: for `kNow` the clock is put at
    // `kNow` - 10 and the frame reads `kNow`.
    h.SetUtcNow(ms - 10);
    h.Step();
  }
  std::size_t Popups() const { return slots.popups.calls.size(); }

  engine::Harness& h;
  core_testing::RecordingSlots slots;
  MaintenanceCountdown countdown;
};

// The cases cover the cut of milliseconds (999 ms is still zero seconds), hours past a full day,
// and hours of three digits, which widen the field instead of being cut.
TEST(MaintenanceHandler, RemainingTimeShowsTotalHoursWithMillisecondsCut) {
  const struct {
    std::int64_t ms;
    const char* shown;
  } cases[] = {
      {0, "00:00:00"},
      {999, "00:00:00"},
      {59 * 60'000 + 59'900, "00:59:59"},
      {25 * 3'600'000LL, "25:00:00"},
      {(26 * 3600 + 5 * 60 + 3) * 1000LL + 999, "26:05:03"},
      {250 * 3'600'000LL, "250:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(MaintenanceHandler::FormatRemaining(c.ms), c.shown) << c.ms;
}

TEST(MaintenanceHandler, CountsDownAndShowsTheClosingPopupOnce) {
  engine::Harness h;
  Maintenance m(h, kNow + 2000);
  m.countdown.StartMaintenanceCountdown(h.GetEngine());
  m.FrameAt(kNow);
  EXPECT_EQ(m.Text(), "Maintenance in 00:00:02");
  // Exactly at the announced time the remainder is 0 and the comparison is strict, so the label
  // still shows; one millisecond later the popup comes.
  m.FrameAt(kNow + 2000);
  EXPECT_EQ(m.Text(), "Maintenance in 00:00:00") << "the time itself still counts";
  EXPECT_EQ(m.Popups(), 0u);
  m.FrameAt(kNow + 2001);
  EXPECT_EQ(m.Text(), "");
  ASSERT_EQ(m.Popups(), 1u);
  EXPECT_EQ(m.slots.popups.lastConfirmation.textId, "ERROR/TID_MAINTENANCE");
  EXPECT_EQ(m.slots.popups.lastConfirmation.titleId, "POPUPS/TID_TEXT_ERROR");
  h.SetUtcNow(kNow + 60'000);
  // Five more frames well past the time prove that the flag holds back a second popup.
  h.Step(5);
  EXPECT_EQ(m.Popups(), 1u);
  ASSERT_TRUE(m.slots.popups.lastConfirmation.onAccept);
  m.slots.popups.lastConfirmation.onAccept();
  EXPECT_TRUE(h->QuitRequested());
}

// The time is one millisecond past when the banner starts, so the start itself sets the flag and
// no frame gets as far as the popup.
TEST(MaintenanceHandler, ABannerMadeAfterTheTimeStaysSilent) {
  engine::Harness h;
  Maintenance m(h, kNow - 1);
  m.countdown.StartMaintenanceCountdown(h.GetEngine());
  h.Step(3);
  EXPECT_EQ(m.Popups(), 0u);
  const MaintenanceHandler* handler = m.Handler();
  EXPECT_TRUE(handler != nullptr && handler->IsMaintenanceReached());
}

TEST(MaintenanceCountdown, ASecondStartKeepsOneBannerAndRereadsTheTime) {
  engine::Harness h;
  Maintenance m(h, kNow + 10'000);
  m.countdown.StartMaintenanceCountdown(h.GetEngine());
  h.Step();
  engine::Object* first = m.countdown.Banner();
  // Changes the announced time behind a running banner; only the second start makes the handler
  // read it, moving the remainder from ten seconds to one hour.
  m.slots.serverData.maintenanceTimeMs = kNow + 3'600'000;
  m.countdown.StartMaintenanceCountdown(h.GetEngine());
  m.FrameAt(kNow);
  EXPECT_EQ(m.countdown.Banner(), first);
  EXPECT_EQ(h->FindAll<MaintenanceHandler>().size(), 1u);
  EXPECT_EQ(m.Text(), "Maintenance in 01:00:00");
  m.countdown.CloseMaintenanceCountdown(h.GetEngine());
  // The step comes before the search for handlers, so the check looks at the scene one frame after
  // the close.
  h.Step();
  EXPECT_EQ(m.countdown.Banner(), nullptr);
  EXPECT_TRUE(h->FindAll<MaintenanceHandler>().empty());
}

// Both values lie before the current time: 0 stands for no announcement, the other has just
// passed. `Banner()` must be null right after the call, without a step. Each value gets its own
// engine.
TEST(MaintenanceCountdown, AnAnnouncementOfNoneOrAPastTimeClosesTheBanner) {
  const std::int64_t announcements[] = {0, kNow - 1};
  for (const std::int64_t announced : announcements) {
    engine::Harness h;
    Maintenance m(h, kNow + 10'000);
    m.countdown.OnAnnouncedTime(h.GetEngine(), kNow + 10'000);
    ASSERT_NE(m.countdown.Banner(), nullptr);
    m.countdown.OnAnnouncedTime(h.GetEngine(), announced);
    EXPECT_EQ(m.countdown.Banner(), nullptr) << announced;
  }
}

}  // namespace

}  // namespace ui
