/*
 * Checks run order, retargeting on instantiation and dead targets by invoking signals on a harness
 * and comparing what was logged or journalled. Target writes its object's name into the test's
 * log, so an entry tells which object received the call.
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/harness.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

struct Button : Component {
  Signal clicked;
};

struct Target : Component {
  Log* log = nullptr;
  Target() { RegisterCall("OnClick", &Target::OnClick); }
  void OnClick() { log->push_back("click " + GetObject().Name()); }
};

TEST(SignalTest, BuilderCallsRunBeforeListenersAndSurviveRemoveAllListeners) {
  Harness h;
  Log log;
  Object& o = h->CreateObject("Panel");
  Target& target = o.Add<Target>();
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
  tmpl.Add<Button>().clicked.AddCall(label, "OnClick");

  Object& copy = h->Instantiate(tmpl);
  // The rename separates the copy from the template: a signal still aimed at the template's child
  // would log "click Label".
  copy.FindChild("Label")->SetName("CopiedLabel");
  Button* button = copy.Get<Button>();
  ASSERT_NE(button, nullptr);
  button->clicked.Invoke();
  EXPECT_EQ(log, (Log{"click CopiedLabel"}));
}

TEST(SignalTest, ACallToADestroyedTargetIsSkippedWithAWarning) {
  Harness h;
  Object& o = h->CreateObject("Gone");
  // Its log stays null, which is fine only because the call is skipped before OnClick can run.
  Target& target = o.Add<Target>();
  Signal signal;
  signal.AddCall(target, "OnClick");
  h->DestroyNow(o);
  signal.Invoke();
  EXPECT_EQ(h.GetJournal().Count("engine", "its target was destroyed"), 1u);
}

}  // namespace
}  // namespace engine
