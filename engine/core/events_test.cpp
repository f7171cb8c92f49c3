/*
 * Covers both ways of calling back: events, which hold code handlers by owner, and signals, which
 * also hold calls to a target's method by its registered name. The event tests need no engine. The
 * signal tests use a harness, because their targets are components that can be cloned or
 * destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/core/harness.h"
#include "engine/core/signal.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

TEST(EventTest, HandlersRunInAddOrderAndRemoveTakesEveryHandlerOfAnOwner) {
  Event<int> event;
  Log log;
  int ownerA = 0;
  int ownerB = 0;
  event.Add(&ownerA, [&](int v) { log.push_back("a1 " + std::to_string(v)); });
  event.Add(&ownerB, [&](int v) { log.push_back("b " + std::to_string(v)); });
  event.Add(&ownerA, [&](int v) { log.push_back("a2 " + std::to_string(v)); });
  event.Invoke(1);
  event.Remove(&ownerA);
  event.Invoke(2);
  EXPECT_EQ(log, (Log{"a1 1", "b 1", "a2 1", "b 2"}));
  EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, AHandlerAddedDuringAnInvokeWaitsAndOneRemovedIsSkipped) {
  Event<> event;
  Log log;
  int first = 0;
  int second = 0;
  int late = 0;
  event.Add(&first, [&] {
    log.push_back("first");
    event.Remove(&second);
    event.Add(&late, [&] { log.push_back("late"); });
  });
  event.Add(&second, [&] { log.push_back("second"); });
  event.Invoke();
  EXPECT_EQ(log, (Log{"first"}));
  log.clear();
  event.Invoke();
  EXPECT_EQ(log, (Log{"first", "late"}));
}

TEST(EventTest, AHandlerMayRemoveItselfWhileRunning) {
  Event<> event;
  int self = 0;
  int runs = 0;
  event.Add(&self, [&] {
    ++runs;
    // The running handler is kept alive by Invoke's own shared pointer. Its entry leaves the list
    // once the outermost Invoke ends, so the second one finds nothing to run.
    event.Remove(&self);
  });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(runs, 1);
}

struct Button : Component {
  Signal clicked;
};

struct Target : Component {
  Log* log = nullptr;
  // Registering the name in the constructor gives every instance, clones included, a method that a
  // signal can look up by "OnClick".
  Target() { RegisterCall("OnClick", &Target::OnClick); }
  void OnClick() { log->push_back("click " + GetObject().Name()); }
};

TEST(SignalTest, BuilderCallsRunBeforeListenersAndSurviveRemoveAllListeners) {
  Harness h;
  Log log;
  Object& o = h->CreateObject("Panel");
  Target& target = o.Add<Target>();
  // Must be set before the signal is invoked, since OnClick dereferences it unchecked.
  target.log = &log;
  Signal signal;
  signal.AddCall(target, "OnClick");
  signal.AddListener([&] { log.push_back("listener"); });
  signal.Invoke();
  signal.RemoveAllListeners();
  signal.Invoke();
  EXPECT_EQ(log, (Log{"click Panel", "listener", "click Panel"}));
}

TEST(SignalTest, AnInstantiatedTemplatesSignalCallsItsOwnCopy) {
  Harness h;
  Log log;
  Object& tmpl = h->CreateTemplate("Row");
  Object& label = h->CreateObject("Label", &tmpl);
  label.Add<Target>().log = &log;
  // The call is aimed at a child of the template, so cloning has to redirect it to the matching
  // child of the copy.
  tmpl.Add<Button>().clicked.AddCall(label, "OnClick");

  Object& copy = h->Instantiate(tmpl);
  // Renaming only the copied child tells the two apart: a call still aimed at the template would
  // log "click Label".
  copy.FindChild("Label")->SetName("CopiedLabel");
  Button* button = copy.Get<Button>();
  ASSERT_NE(button, nullptr);
  button->clicked.Invoke();
  EXPECT_EQ(log, (Log{"click CopiedLabel"}));
}

TEST(SignalTest, ACallToADestroyedTargetIsSkippedWithAWarning) {
  Harness h;
  Object& o = h->CreateObject("Gone");
  Target& target = o.Add<Target>();
  Signal signal;
  signal.AddCall(target, "OnClick");
  // No life-cycle call or task step is running here, so the object goes at once and the signal is
  // left with a dead target.
  h->DestroyNow(o);
  signal.Invoke();
  EXPECT_EQ(h.GetJournal().Count("engine", "its target was destroyed"), 1u);
}

}  // namespace
}  // namespace engine
