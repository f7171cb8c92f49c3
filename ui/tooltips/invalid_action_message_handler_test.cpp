/*
 * Checks the banner on a bare object with a label, driven by a simulated clock of 0.1 s frames.
 * The Banner fixture starts hidden, and recorded sounds, journal entries and an enable count stand
 * for what a player would notice.
 */
#include "ui/tooltips/invalid_action_message_handler.h"

#include <gtest/gtest.h>

#include "core/testing/recording_slots.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/ui/label.h"

namespace ui {

namespace {

// Counts how often the banner's object was switched on: its show animation.
class EnableCounter : public engine::Component {
 public:
  int enables = 0;
  void OnEnabled() override { ++enables; }
};

struct Banner {
  explicit Banner(engine::Harness& h) {
    slots.FillAll(h.GetEngine());
    h.SetFrameTime(0.1f);
    object = &h->CreateObject("Banner");
    label = &h->CreateObject("Text", object).Add<engine::Label>();
    counter = &object->Add<EnableCounter>();
    handler = &object->Add<InvalidActionMessageHandler>();
    handler->m_Message = label;
    // The handler and the counter were added while the object was active, so tests compare the
    // enable count with an earlier reading instead of a fixed number.
    object->SetActive(false);
  }

  std::size_t Alerts() const {
    std::size_t n = 0;
    // The recorder keeps each sound as a line of text; this is how the alert appears in it.
    for (const std::string& call : slots.audio.calls) n += call == "PlaySound 101" ? 1u : 0u;
    return n;
  }

  core_testing::RecordingSlots slots;
  engine::Object* object = nullptr;
  engine::Label* label = nullptr;
  EnableCounter* counter = nullptr;
  InvalidActionMessageHandler* handler = nullptr;
};

TEST(InvalidActionMessageHandler, EachShowReplacesTheTextAndPlaysTheAlert) {
  engine::Harness h;
  Banner b(h);
  b.handler->ShowMessage("Locked");
  b.handler->ShowMessage("Not enough mana");
  EXPECT_EQ(b.label->Text(), "Not enough mana");
  EXPECT_TRUE(b.handler->IsShown());
  EXPECT_EQ(b.Alerts(), 2u);
  EXPECT_EQ(h.GetJournal().Count("ui.banner", "show Not enough mana"), 1u);
}

TEST(InvalidActionMessageHandler, OnlyTheTimedShowRestartsTheShowAnimation) {
  engine::Harness h;
  Banner b(h);
  b.handler->ShowMessage("One");
  const int afterFirst = b.counter->enables;
  b.handler->ShowMessage("Two");
  // Switching on an object that is already on does not call OnEnabled again.
  EXPECT_EQ(b.counter->enables, afterFirst);
  b.handler->ShowMessage("Three", 2.5f);
  EXPECT_EQ(b.counter->enables, afterFirst + 1);
}

TEST(InvalidActionMessageHandler, ATimedBannerHidesItselfAndANewShowRestartsTheCountdown) {
  engine::Harness h;
  Banner b(h);
  b.handler->ShowMessage("Locked", 2.5f);
  // The checks at 2.4 s and 2.7 s sit on either side of the 2.5 s duration, a frame or more away
  // from it.
  h.StepFor(2.4f);
  EXPECT_TRUE(b.handler->IsShown());
  h.StepFor(0.3f);
  EXPECT_FALSE(b.handler->IsShown());
  EXPECT_EQ(h.GetJournal().Count("ui.banner", "hide"), 1u);

  b.handler->ShowMessage("Locked", 2.5f);
  h.StepFor(2.0f);
  b.handler->ShowMessage("Still locked", 2.5f);
  // This is 4.4 s after the first show, so a leftover first countdown would have hidden the banner
  // by now.
  h.StepFor(2.4f);
  EXPECT_TRUE(b.handler->IsShown()) << "the second show counts from its own start";
  h.StepFor(0.3f);
  EXPECT_FALSE(b.handler->IsShown());
}

TEST(InvalidActionMessageHandler, UntimedShowsStayUntilStopped) {
  engine::Harness h;
  Banner b(h);
  // A duration of 0 starts no countdown at all.
  b.handler->ShowMessage("Step one", 0.0f);
  h.StepFor(5.0f);
  EXPECT_TRUE(b.handler->IsShown());
  b.handler->StopShowing();
  EXPECT_FALSE(b.handler->IsShown());

  // The one-argument form leaves a running countdown alone.
  b.handler->ShowMessage("Timed", 1.0f);
  h.StepFor(0.5f);
  b.handler->ShowMessage("Untimed");
  // With the 0.5 s before it this makes 1.2 s, past the 1 s of the timed show.
  h.StepFor(0.7f);
  EXPECT_FALSE(b.handler->IsShown());
}

TEST(InvalidActionMessageHandler, StoppingAHiddenBannerChangesNothing) {
  engine::Harness h;
  Banner b(h);
  const int enables = b.counter->enables;
  b.handler->StopShowing();
  EXPECT_FALSE(b.handler->IsShown());
  EXPECT_EQ(b.counter->enables, enables);
  EXPECT_EQ(h.GetJournal().Count("ui.banner"), 0u);
  EXPECT_TRUE(b.slots.audio.calls.empty());
}

}  // namespace

}  // namespace ui
