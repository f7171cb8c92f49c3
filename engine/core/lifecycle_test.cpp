/*
 * Runs small object trees through the frames of a Harness and compares the exact order of the hook
 * calls that probes write to a log, then checks instantiation, searches and engine teardown by the
 * state they leave. The LifeCycle fixture gives each test a fresh harness, engine and log.
 * Creating, activating and instantiating act at once, while starts, updates and deferred
 * destruction show only after h.Step(). Comparisons are mostly with the whole log, so many tests
 * clear it just before the call they measure. The TeardownTest cases make their own engines,
 * because they check what holds while engines end or several are alive.
 */
#include <gtest/gtest.h>

#include <string>

#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/harness.h"
#include "engine/testing/test_probe.h"

namespace engine {
namespace {

using testing::CallLog;
using testing::NewLog;
using testing::Probe;
using Log = std::vector<std::string>;

class LifeCycle : public ::testing::Test {
 protected:
  Harness h;
  // Bound to the engine inside h, and members are initialised in declaration order, so h has to
  // stay declared above this line.
  Engine& e = h.GetEngine();
  CallLog log = NewLog();
};

// Instantiate finishes create and enable for A before it touches B, so A's enable cannot count on
// B having been created. The next frame goes by passes instead: both starts, then both updates,
// then both late updates.
TEST_F(LifeCycle, InstantiatedTemplateCreatesAndEnablesEachComponentInOrderThenStartsNextFrame) {
  Object& tmpl = e.CreateTemplate("Popup");
  tmpl.Add<Probe>(log, "A");
  tmpl.Add<Probe>(log, "B");
  EXPECT_TRUE(log->empty()) << "a template never becomes live";

  e.Instantiate(tmpl);
  EXPECT_EQ(*log, (Log{"create A", "enable A", "create B", "enable B"}));

  log->clear();
  h.Step();
  EXPECT_EQ(*log, (Log{"start A", "start B", "update A", "update B", "late A", "late B"}));

  log->clear();
  h.Step();
  EXPECT_EQ(*log, (Log{"update A", "update B", "late A", "late B"})) << "start runs once";
}

// The child gets its probe while the parent is off, so creation waits for the first activation.
// The log is not cleared between the checks, so the last list is the whole history: one create,
// and one more disable and enable for the second switch.
TEST_F(LifeCycle, ChildUnderInactiveObjectIsCreatedOnFirstActivationOnly) {
  Object& parent = e.CreateObject("Parent");
  parent.SetActive(false);
  Object& child = e.CreateObject("Child", &parent);
  child.Add<Probe>(log, "C");
  h.Step();
  EXPECT_TRUE(log->empty());

  parent.SetActive(true);
  EXPECT_EQ(*log, (Log{"create C", "enable C"}));
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(*log, (Log{"create C", "enable C", "disable C", "enable C"})) << "created once, enabled each time";
}

// Pre-order puts A1 before B, because A's subtree is finished before its next sibling. A1 keeps
// its own active flag while the tree above it is off, which is why switching the root alone brings
// the whole subtree back.
TEST_F(LifeCycle, DeactivationDisablesTheSubtreeInPreOrderAndReEnablingDoesNotStartAgain) {
  Object& root = e.CreateObject("Root");
  root.Add<Probe>(log, "R");
  Object& a = e.CreateObject("A", &root);
  a.Add<Probe>(log, "A");
  Object& a1 = e.CreateObject("A1", &a);
  a1.Add<Probe>(log, "A1");
  Object& b = e.CreateObject("B", &root);
  b.Add<Probe>(log, "B");
  h.Step();
  log->clear();

  root.SetActive(false);
  EXPECT_EQ(*log, (Log{"disable R", "disable A", "disable A1", "disable B"}));
  EXPECT_FALSE(a1.ActiveInTree());
  EXPECT_TRUE(a1.ActiveSelf());

  log->clear();
  h.Step();
  EXPECT_TRUE(log->empty()) << "inactive components get no updates";

  root.SetActive(true);
  h.Step();
  EXPECT_EQ((*log)[0], "enable R");
  // The step above is part of the check: a second start would come in a frame, not inside
  // SetActive, so looking at the log before the step would prove nothing.
  for (const auto& line : *log) EXPECT_EQ(line.find("start"), std::string::npos) << line;
}

// The object is live, so P is created and enabled inside Add and only its start is still owed. The
// first step passes it over while disabled; the second gives it start, update and late update in
// one frame. The enable line is missing from the list because the log is cleared after
// SetEnabled(true).
TEST_F(LifeCycle, DisablingAComponentBeforeItStartsDelaysItsStartToItsFirstEnabledUpdatePass) {
  Object& o = e.CreateObject("O");
  Probe& p = o.Add<Probe>(log, "P");
  p.SetEnabled(false);
  h.Step();
  EXPECT_FALSE(p.IsStarted());
  p.SetEnabled(true);
  log->clear();
  h.Step();
  EXPECT_EQ(*log, (Log{"start P", "update P", "late P"}));
}

// Destroy only queues the root, so R and C still get their update and late update in that frame.
// After that, all disables come before the first destroy. S has no disable line here, since it was
// already disabled when its object was switched off.
TEST_F(LifeCycle, DestructionHappensAtFrameEndDisablingThenDestroyingTheSubtree) {
  Object& root = e.CreateObject("Root");
  root.Add<Probe>(log, "R");
  Object& child = e.CreateObject("Child", &root);
  child.Add<Probe>(log, "C");
  Object& sleeper = e.CreateObject("Sleeper", &root);
  sleeper.Add<Probe>(log, "S");
  sleeper.SetActive(false);
  h.Step();
  log->clear();

  Ref<Object> handle = root;
  // A handle to a component two levels below the destroyed call's target, to show that ending a
  // subtree also clears handles to what its objects carry.
  Ref<Probe> probe = child.Get<Probe>();
  e.Destroy(root);
  e.Destroy(root);  // harmless
  EXPECT_TRUE(handle) << "still there until the end of the frame";
  EXPECT_TRUE(log->empty());

  h.Step();
  // The inactive child was created (it was active once) so it is destroyed too.
  EXPECT_EQ(*log, (Log{"update R", "update C", "late R", "late C", "disable R", "disable C", "destroy R", "destroy C",
                       "destroy S"}));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(probe);
  EXPECT_TRUE(handle.IsSet()) << "destroyed, not never set";
  EXPECT_EQ(e.GetJournal().CountAtLeast(Level::Error), 0u);
}

// Switching the object off before Add is what keeps P from being created. With the two lines
// swapped, P would have been live once and would get its destroy call, like the sleeper in the
// test above.
TEST_F(LifeCycle, ComponentsThatNeverBecameLiveGetNoDestroyCall) {
  Object& o = e.CreateObject("O");
  o.SetActive(false);
  o.Add<Probe>(log, "P");
  e.Destroy(o);
  h.Step();
  EXPECT_TRUE(log->empty());
}

// DestroyNow ends the object at once, so the handle is stale without a step. Both handles are
// empty by then, yet the journal tells one that lost its object from one that never had any. The
// size is asserted, not just expected, because the lines after it index into the list.
TEST_F(LifeCycle, MisusedHandlesAreJournalErrorsNotCrashes) {
  Object& o = e.CreateObject("O");
  Ref<Object> handle = o;
  Ref<Object> never;
  e.DestroyNow(o);
  e.Destroy(handle);
  e.Destroy(never);
  const auto errors = e.GetJournal().AtLeast(Level::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].text.find("destroyed object"), std::string::npos);
  EXPECT_NE(errors[1].text.find("never set"), std::string::npos);
}

// The expected lists grow because the log is not cleared between the calls. A move tells the old
// parent first and the new one second. For the destruction only the last line is compared, since
// the same step also logs the starts and updates of A and B.
TEST_F(LifeCycle, ChildrenChangedReachesTheParentOnAddRemoveAndReparent) {
  Object& a = e.CreateObject("A");
  a.Add<Probe>(log, "A");
  Object& b = e.CreateObject("B");
  b.Add<Probe>(log, "B");
  log->clear();

  Object& child = e.CreateObject("Child", &a);
  EXPECT_EQ(*log, (Log{"children A"}));
  child.SetParent(&b);
  EXPECT_EQ(*log, (Log{"children A", "children A", "children B"}));
  e.Destroy(child);
  h.Step();
  EXPECT_EQ(log->back(), "children B");
}

// The refusal comes before anything is moved, so A is still a root and the tree has no cycle.
TEST_F(LifeCycle, ReparentingUnderItsOwnDescendantIsRefused) {
  Object& a = e.CreateObject("A");
  Object& b = e.CreateObject("B", &a);
  a.SetParent(&b);
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_EQ(e.GetJournal().Count("engine", "cannot go under itself"), 1u);
}

// No step is needed, because SetParent itself brings the components in line with the new parent.
// Off carries no probe, so no children line appears either.
TEST_F(LifeCycle, ReparentingUnderAnInactiveParentDisables) {
  Object& off = e.CreateObject("Off");
  off.SetActive(false);
  Object& o = e.CreateObject("O");
  o.Add<Probe>(log, "P");
  log->clear();
  o.SetParent(&off);
  EXPECT_EQ(*log, (Log{"disable P"}));
}

// Remove only marks the component: it still counts and still gets this frame's update and late
// update. Q has no further line after the late pass, so taking P out does not touch its neighbour.
TEST_F(LifeCycle, RemovedComponentGoesAtFrameEnd) {
  Object& o = e.CreateObject("O");
  Probe& p = o.Add<Probe>(log, "P");
  o.Add<Probe>(log, "Q");
  h.Step();
  log->clear();
  Ref<Probe> ref = p;
  o.Remove(p);
  EXPECT_EQ(o.ComponentCount(), 2u);
  h.Step();
  EXPECT_EQ(*log, (Log{"update P", "update Q", "late P", "late Q", "disable P", "destroy P"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(o.ComponentCount(), 1u);
}

struct Thrower : Component {
  void OnUpdate() override { throw std::runtime_error("boom"); }
};

// The thrower is added before P, so an update line from P proves that the pass went on after the
// exception. In the other order P would have run first and the check would show nothing.
TEST_F(LifeCycle, AnExceptionFromAHookIsJournalledAndTheFrameGoesOn) {
  Object& o = e.CreateObject("Bad");
  o.Add<Thrower>();
  o.Add<Probe>(log, "P");
  h.Step();
  EXPECT_EQ(e.GetJournal().Count("engine", "OnUpdate failed on 'Bad': boom"), 1u);
  EXPECT_NE(std::find(log->begin(), log->end(), "update P"), log->end());
}

// Object B is active and only its probe is switched off, so the component's own flag is enough to
// hold the call back.
TEST_F(LifeCycle, FocusReachesEveryActiveEnabledComponent) {
  Object& a = e.CreateObject("A");
  a.Add<Probe>(log, "A");
  Object& b = e.CreateObject("B");
  b.Add<Probe>(log, "B").SetEnabled(false);
  log->clear();
  h.Focus(false);
  EXPECT_EQ(*log, (Log{"blur A"}));
}

// --- Instantiation -------------------------------------------------------------

struct Linked : Component {
  int value = 0;
  // One handle to an object and, below, one to a component, since a copy has to repoint both kinds
  // to its own counterparts.
  Ref<Object> target;
  Ref<Linked> peer;
};

// Its copy grows a list of handles one by one, so that the list's earlier
// storage (handles copied while the tree is copied) dies on the way.
struct Listing : Component {
  Listing() = default;
  Listing(const Listing& other) : Component(other) {
    // A reserve before this loop would defeat the test that uses it: the storage would not grow,
    // so no copied handles would die halfway.
    for (const Ref<Object>& target : other.targets) targets.push_back(target);
  }
  std::vector<Ref<Object>> targets;
};

struct NotCopyable : Component {
  // Has to be spelled out, because declaring a copy constructor, even a deleted one, takes away
  // the implicit default constructor that Add<NotCopyable>() needs.
  NotCopyable() = default;
  NotCopyable(const NotCopyable&) = delete;
};

// Three handles cover the cases: root to icon (an object inside the tree), root to the icon's
// Linked (a component inside it), and icon to an object outside. In the copy the first two must
// lead to the copied icon and its component, and the third must still lead to the same outside
// object.
TEST_F(LifeCycle, InstantiateCopiesFieldsAndRepointsHandlesInsideTheTree) {
  Object& outside = e.CreateObject("Outside");
  Object& tmpl = e.CreateTemplate("Card");
  tmpl.SetTag("CardTag");
  tmpl.GetTransform().SetLocalPosition({1, 2, 3});
  Object& icon = e.CreateObject("Icon", &tmpl);
  icon.SetActive(false);
  Linked& rootLink = tmpl.Add<Linked>();
  Linked& iconLink = icon.Add<Linked>();
  rootLink.value = 7;
  rootLink.target = icon;
  rootLink.peer = iconLink;
  iconLink.target = outside;

  Object& copy = e.Instantiate(tmpl);
  Linked* copyLink = copy.Get<Linked>();
  ASSERT_NE(copyLink, nullptr);
  Object* copyIcon = copy.FindChild("Icon");
  ASSERT_NE(copyIcon, nullptr);
  EXPECT_EQ(copyLink->value, 7);
  EXPECT_EQ(copyLink->target.Get(), copyIcon);
  Linked* copyIconLink = copyIcon->Get<Linked>();
  ASSERT_NE(copyIconLink, nullptr);
  EXPECT_EQ(copyLink->peer.Get(), copyIconLink);
  EXPECT_EQ(copyIconLink->target.Get(), &outside) << "handles out of the tree stay";
  EXPECT_FALSE(copyIcon->ActiveSelf());
  EXPECT_EQ(copy.Tag(), "CardTag");
  EXPECT_EQ(copy.Name(), "Card(Clone)");
  EXPECT_EQ(copyIcon->Name(), "Icon") << "only the root is renamed";
  EXPECT_EQ(copy.GetTransform().LocalPosition(), (Vec3{1, 2, 3}));
  EXPECT_TRUE(copy.IsLive());
  EXPECT_EQ(rootLink.target.Get(), &icon) << "the original is untouched";
}

// The list holds 41 handles, 40 to children of the template and a last one to an object outside,
// so one copy has to repoint most of its list and leave the end alone.
TEST_F(LifeCycle, HandlesCopiedAndDroppedDuringACopyLeaveTheSurvivorsRepointed) {
  Object& outside = e.CreateObject("Outside");
  Object& tmpl = e.CreateTemplate("List");
  Listing& listing = tmpl.Add<Listing>();
  for (int i = 0; i < 40; ++i) listing.targets.emplace_back(e.CreateObject("Item" + std::to_string(i), &tmpl));
  listing.targets.emplace_back(outside);

  // The second copy is made after the first has been destroyed and a frame has passed, so anything
  // the first copy disturbed in the template would show up as a wrong target.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Object& copy = e.Instantiate(tmpl);
    const Listing* copied = copy.Get<Listing>();
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->targets.size(), 41u);
    for (int i = 0; i < 40; ++i) {
      EXPECT_EQ(copied->targets[static_cast<std::size_t>(i)].Get(), copy.FindChild("Item" + std::to_string(i)));
    }
    EXPECT_EQ(copied->targets.back().Get(), &outside) << "a handle out of the tree stays";
    e.Destroy(copy);
    h.Step();
  }
}

// The first Get runs the builder and keeps the tree; the second returns the same pointer with the
// count still at 1. The probe added by the builder logs nothing until Instantiate makes a live
// copy. An unknown name gives null and a journal entry.
TEST_F(LifeCycle, TemplatesByNameAreBuiltOnceOnFirstUse) {
  int builds = 0;
  e.GetTemplates().Register("PopupConfirmation", [&](Object& root) {
    ++builds;
    root.Add<Probe>(log, "popup");
    e.CreateObject("Title", &root);
  });
  Object* tmpl = e.GetTemplates().Get("PopupConfirmation");
  ASSERT_NE(tmpl, nullptr);
  EXPECT_EQ(e.GetTemplates().Get("PopupConfirmation"), tmpl);
  EXPECT_EQ(builds, 1);
  EXPECT_FALSE(tmpl->IsLive());
  EXPECT_TRUE(log->empty());
  Object& popup = e.Instantiate(*tmpl);
  EXPECT_NE(popup.FindChild("Title"), nullptr);
  EXPECT_EQ(*log, (Log{"create popup", "enable popup"}));
  EXPECT_EQ(e.GetTemplates().Get("Unknown"), nullptr);
  EXPECT_EQ(e.GetJournal().Count("engine", "No template registered as 'Unknown'"), 1u);
}

TEST_F(LifeCycle, ABuilderThatRegistersMoreTemplatesIsBuiltOnce) {
  int builds = 0;
  e.GetTemplates().Register("Bar", [&](Object& root) {
    ++builds;
    // Enough registrations to move the store's entries while this builds.
    for (int k = 0; k < 64; ++k) {
      // This builder runs at its own Get, long after the loop is over, so it must not use k, which
      // [&] would hold by reference to a variable that no longer exists. The engine is reached
      // through the fixture, which is still there.
      e.GetTemplates().Register("Bubble" + std::to_string(k), [&](Object& bubble) { e.CreateObject("Dot", &bubble); });
    }
    e.CreateObject("Content", &root);
  });
  Object* bar = e.GetTemplates().Get("Bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_NE(bar->FindChild("Content"), nullptr);
  EXPECT_EQ(e.GetTemplates().Get("Bar"), bar) << "the built tree is kept";
  EXPECT_EQ(builds, 1);
  Object* bubble = e.GetTemplates().Get("Bubble63");
  ASSERT_NE(bubble, nullptr);
  EXPECT_NE(bubble->FindChild("Dot"), nullptr);
}

// Only the component that cannot be copied is dropped, with one journal entry; the probe added
// after it still arrives, hence a count of 1.
TEST_F(LifeCycle, InstantiateLeavesOutComponentsThatCannotBeCopied) {
  Object& tmpl = e.CreateTemplate("T");
  tmpl.Add<NotCopyable>();
  tmpl.Add<Probe>(log, "P");
  Object& copy = e.Instantiate(tmpl);
  EXPECT_EQ(copy.ComponentCount(), 1u);
  EXPECT_EQ(e.GetJournal().Count("engine", "cannot be copied"), 1u);
}

// The template sits at x = 1 and the parent at x = 10. By default the local position is kept, so
// the copy lands at 10 + 1 = 11 in the world. With true the world position stays 1, which puts the
// copy at 1 - 10 = -9 locally.
TEST_F(LifeCycle, InstantiateUnderAParentKeepsLocalOrWorldPoseAsAsked) {
  Object& parent = e.CreateObject("Parent");
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  Object& tmpl = e.CreateTemplate("T");
  tmpl.GetTransform().SetLocalPosition({1, 0, 0});
  EXPECT_EQ(e.Instantiate(tmpl, &parent).GetTransform().Position(), (Vec3{11, 0, 0}));
  EXPECT_EQ(e.Instantiate(tmpl, &parent, true).GetTransform().Position(), (Vec3{1, 0, 0}));
  EXPECT_EQ(parent.ChildCount(), 2u);
}

// --- Finding -------------------------------------------------------------------------

struct LifecycleMarker : Component {
  explicit LifecycleMarker(int markerId) : id(markerId) {}
  // Tests compare these ids instead of pointers, so an expected search order reads as a list of
  // numbers.
  int id;
};

// The tree is Root (0, component disabled) with children A (inactive, no marker) and B (2), and A1
// (1) below A. Asking for inactive objects gives 0, 1, 2; without it the search stops at A and
// never reaches A1, which leaves 0, 2.
TEST_F(LifeCycle, SearchesGoInPreOrderAndSkipInactiveObjectsUnlessAsked) {
  Object& root = e.CreateObject("Root");
  Object& a = e.CreateObject("A", &root);
  Object& a1 = e.CreateObject("A1", &a);
  Object& b = e.CreateObject("B", &root);
  a.SetActive(false);
  a1.Add<LifecycleMarker>(1);
  b.Add<LifecycleMarker>(2);
  b.SetTag("MapSetup");
  root.Add<LifecycleMarker>(0).SetEnabled(false);

  EXPECT_EQ(root.GetInChildren<LifecycleMarker>()->id, 0) << "self first, disabled components count";
  std::vector<int> all;
  for (LifecycleMarker* m : root.GetAllInChildren<LifecycleMarker>(true)) all.push_back(m->id);
  EXPECT_EQ(all, (std::vector<int>{0, 1, 2}));
  all.clear();
  for (LifecycleMarker* m : root.GetAllInChildren<LifecycleMarker>()) all.push_back(m->id);
  EXPECT_EQ(all, (std::vector<int>{0, 2}));
  // The upward search also begins at the object itself: A1 finds its own marker, while A has none
  // and gets the one on Root.
  EXPECT_EQ(a1.GetInParent<LifecycleMarker>()->id, 1);
  EXPECT_EQ(a.GetInParent<LifecycleMarker>()->id, 0);

  EXPECT_EQ(e.FindFirst<LifecycleMarker>()->id, 0);
  Object& elsewhere = e.GetScenes().CreateEmpty("Later").CreateRoot("Elsewhere");
  elsewhere.Add<LifecycleMarker>(3);
  all.clear();
  for (LifecycleMarker* m : e.FindAll<LifecycleMarker>()) all.push_back(m->id);
  EXPECT_EQ(all, (std::vector<int>{0, 2, 3})) << "load order, then pre-order; inactive objects left out";
  EXPECT_EQ(e.FindByTag("MapSetup"), &b);
  EXPECT_EQ(e.FindByName("A1"), nullptr) << "inactive";
  // A path lookup goes by names alone, so it finds the inactive A1 that the search by name has
  // just left out.
  EXPECT_EQ(root.FindChild("A/A1"), &a1);
  EXPECT_EQ(root.FindChild("A/Nope"), nullptr);
}

// A small hierarchy for the searches by type: every search answers from
// the exact type of each component it passes, whichever type was asked first.
struct Shape : Component {};
struct Circle : Shape {};
struct Square final : Shape {};
// Not a Component, so a search can reach it only through the component's dynamic type. The virtual
// destructor makes it polymorphic, which the dynamic_cast back to Component* in the cases below
// requires.
struct Clickable {
  virtual ~Clickable() = default;
};
struct Button final : Component, Clickable {};

// First carries a Button at 0 and a Circle at 1, Second a lone Square at 0. Asking First for a
// Shape must therefore skip the Button and return index 1, and asking Second for a Circle must
// give null although a Square shares its base.
TEST_F(LifeCycle, SearchesByTypeMatchBasesInterfacesAndCopiesAlike) {
  Object& tmpl = e.CreateTemplate("Shapes");
  Object& first = e.CreateObject("First", &tmpl);
  first.Add<Button>();
  first.Add<Circle>();
  Object& second = e.CreateObject("Second", &tmpl);
  second.Add<Square>();
  Object& shapes = e.Instantiate(tmpl);
  Object& copyFirst = shapes.Child(0);
  Object& copySecond = shapes.Child(1);

  struct Case {
    const char* name;
    Object* object;
    // A plain function pointer, so the lambdas in the table cannot capture and take the object as
    // an argument. Each result is turned into a Component*, so that searches for unrelated types
    // can be compared in one way.
    Component* (*get)(Object&);
    Component* expected;
  };
  const Case cases[] = {
      {"a base, after a component that is none", &copyFirst, [](Object& o) -> Component* { return o.Get<Shape>(); },
       &copyFirst.ComponentAt(1)},
      {"the exact type", &copyFirst, [](Object& o) -> Component* { return o.Get<Circle>(); },
       &copyFirst.ComponentAt(1)},
      {"a sibling type is not the asked one", &copySecond, [](Object& o) -> Component* { return o.Get<Circle>(); },
       nullptr},
      {"the same base on another type", &copySecond, [](Object& o) -> Component* { return o.Get<Shape>(); },
       &copySecond.ComponentAt(0)},
      {"an interface the component adds", &copyFirst,
       [](Object& o) -> Component* { return dynamic_cast<Component*>(o.Get<Clickable>()); }, &copyFirst.ComponentAt(0)},
      {"an interface none has", &copySecond,
       [](Object& o) -> Component* { return dynamic_cast<Component*>(o.Get<Clickable>()); }, nullptr},
      {"the original in the template", &first, [](Object& o) -> Component* { return o.Get<Shape>(); },
       &first.ComponentAt(1)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.get(*c.object), c.expected) << c.name;

  EXPECT_EQ(e.FindFirst<Square>(), &copySecond.ComponentAt(0)) << "the template is not searched";
  EXPECT_EQ(e.FindAll<Shape>(), (std::vector<Shape*>{copyFirst.Get<Circle>(), copySecond.Get<Square>()}));
  EXPECT_EQ(shapes.GetInChildren<Clickable>(), copyFirst.Get<Button>());
}

// Starting from A, B, C, moving C to 0 gives C, A, B, so B is at 2. MoveToLast restores A, B, C.
// Index 99 is clamped to the last place, 2, and leaves B, C, A.
TEST_F(LifeCycle, SiblingOrderCanBeChanged) {
  Object& root = e.CreateObject("Root");
  Object& a = e.CreateObject("A", &root);
  Object& b = e.CreateObject("B", &root);
  Object& c = e.CreateObject("C", &root);
  c.SetSiblingIndex(0);
  EXPECT_EQ(&root.Child(0), &c);
  EXPECT_EQ(b.SiblingIndex(), 2);
  c.MoveToLast();
  EXPECT_EQ(a.SiblingIndex(), 0);
  EXPECT_EQ(c.SiblingIndex(), 2);
  a.SetSiblingIndex(99);
  EXPECT_EQ(a.SiblingIndex(), 2);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

struct Keeper : Component {
  bool* ended;
  explicit Keeper(bool* flag) : ended(flag) {}
  void OnEnabled() override { StartTask(*this, Run(ended)); }
  // Static, with the flag as a parameter that is copied into the coroutine's frame, so the task
  // does not reach through the Keeper when it is ended.
  static Task Run(bool* flag) {
    // The loop below never finishes by itself, so this destructor runs when the coroutine's frame
    // is destroyed. That makes the flag a sign that the task was really ended and not just no
    // longer resumed.
    struct Guard {
      bool* f;
      ~Guard() { *f = true; }
    } guard{flag};
    for (;;) co_await NextFrame();
  }
};

// The older engine ends first, which must not disturb the current one. Once the second has ended
// too there is nothing to fall back on, so the result is null.
TEST(TeardownTest, TheCurrentEngineIsTheNewestOneStillAlive) {
  auto first = std::make_unique<Engine>();
  auto second = std::make_unique<Engine>();
  EXPECT_EQ(Engine::Current(), second.get());
  first.reset();
  EXPECT_EQ(Engine::Current(), second.get());
  second.reset();
  EXPECT_EQ(Engine::Current(), nullptr);
}

TEST(TeardownTest, AnEngineMadeOnAnotherThreadIsNotThisThreadsCurrentOne) {
  auto mine = std::make_unique<Engine>();
  bool otherSawItsOwn = false;
  std::thread([&] {
    Engine theirs;
    otherSawItsOwn = Engine::Current() == &theirs;
  }).join();
  EXPECT_TRUE(otherSawItsOwn);
  EXPECT_EQ(Engine::Current(), mine.get());

  // While the other thread's engine lives, this thread keeps its own, and
  // a thread without an engine of its own sees the newest.
  std::promise<void> made;
  // The two promises hold the other engine alive during the checks: made tells this thread that
  // theirs has been set, and release keeps the holder inside the engine's scope until the third
  // thread has been joined.
  std::promise<void> release;
  Engine* theirs = nullptr;
  std::thread holder([&] {
    Engine engine;
    theirs = &engine;
    made.set_value();
    release.get_future().wait();
  });
  made.get_future().wait();
  EXPECT_EQ(Engine::Current(), mine.get());
  Engine* fromAThirdThread = nullptr;
  std::thread([&] { fromAThirdThread = Engine::Current(); }).join();
  EXPECT_EQ(fromAThirdThread, theirs);
  release.set_value();
  holder.join();
}

// Being persistent does not carry an object past the end of its engine, so P gets disable and
// destroy. The probe under the inactive object and the one in the template were never created, so
// neither adds a line.
TEST(TeardownTest, EndingTheEngineDestroysEveryLiveComponentAndEndsItsTasks) {
  Harness h;
  CallLog log = NewLog();
  bool ended = false;
  Object& persistent = h->CreateObject("Root");
  persistent.Add<Probe>(log, "P");
  persistent.Add<Keeper>(&ended);
  h->MarkPersistent(persistent);
  Object& inactive = h->CreateObject("Off");
  inactive.SetActive(false);
  inactive.Add<Probe>(log, "never");
  h->CreateTemplate("T").Add<Probe>(log, "template");
  h.Step();
  log->clear();
  h.Restart();
  EXPECT_EQ(*log, (Log{"disable P", "destroy P"}));
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace engine
