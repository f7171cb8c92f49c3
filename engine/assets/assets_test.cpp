/*
 * Drives Assets through a Harness whose frames are stepped by hand, so a test can look at a handle
 * both before and after its operation is due. Scripts and templates are set up before the load or
 * instantiation they affect, then Step moves the pending operations on. Outcomes are read from
 * three places: the handle itself, the live counts on an address, and the journal entries on
 * channel "assets". Most tests share a fixture that points the facility at the test data folder
 * and registers a reader for HeroDef records.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/asset_sprite.h"
#include "engine/assets/assets.h"
#include "engine/core/harness.h"
#include "engine/core/task.h"
#include "engine/text/localization.h"

namespace engine {
namespace {

struct HeroDef {
  std::string name;
  int health = 0;
};

std::shared_ptr<const HeroDef> ReadHero(const CatalogueEntry& entry, std::string& error) {
  const nlohmann::json& d = *entry.data;
  // This check must come first: `d` is const, and operator[] on a const json object requires the
  // key to exist. A missing "health" is accepted and reads as 0.
  if (!d.is_object() || !d.contains("name")) {
    error = "a hero needs a name";
    return nullptr;
  }
  return std::make_shared<const HeroDef>(HeroDef{d["name"].get<std::string>(), d.value("health", 0)});
}

// The result of a handle that must have one (a test failure otherwise).
template <class T>
const auto& ResultOf(const Handle<T>& handle) {
  const auto* result = handle.Result();
  // A throw is used because gtest's ASSERT macros need a function returning void; gtest reports
  // the uncaught exception as a failure of the running test.
  if (result == nullptr) throw std::runtime_error("the handle has no result");
  return *result;
}

class AssetsTest : public ::testing::Test {
 protected:
  AssetsTest() {
    // The root has to be set before anything reads the catalogue, which the first load does by
    // itself when Initialize was not called.
    assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "engine/testdata/assets");
    assets.RegisterReader<HeroDef>("HeroDef", &ReadHero);
  }
  Harness h;
  // Must stay declared after `h`: members are initialised in declaration order, and this reference
  // is obtained through the harness.
  Assets& assets = h->Facility<Assets>();
};

TEST_F(AssetsTest, InitialisingReadsTheCatalogueAndReportsBadFilesByName) {
  Handle<Unit> init = assets.Initialize();
  EXPECT_FALSE(init.IsDone()) << "never inside the call";
  h.Step();
  EXPECT_TRUE(init.Succeeded());
  EXPECT_EQ(init.PercentComplete(), 1.0f);

  // Files that fail are reported by name; well-formed documents that are not
  // catalogue files (match data, replays, the game database) are skipped with
  // an info line only.
  struct FileCase {
    const char* file;
    bool reported;
  };
  const FileCase files[] = {
      {"b_broken.json", true},
      {"c_bad_entries.json", true},
      {"f_bad_assets.json", true},
      {"e_other.json", false},
      {"matches/match_data.json", false},
      {"matches/replay_short.json", false},
      {"database/game_database.json", false},
  };
  for (const FileCase& c : files) {
    // Each file has to land on exactly one side. For e_other.json an info entry must exist and no
    // entry of a higher level may; a file the journal never mentions fails its case either way.
    bool reported = false;
    bool noted = false;
    for (const JournalEntry& entry : h.GetJournal().Find("assets")) {
      if (entry.Field("file") != c.file) continue;
      reported = reported || entry.level != Level::Info;
      noted = noted || entry.level == Level::Info;
    }
    EXPECT_EQ(reported, c.reported) << c.file;
    EXPECT_EQ(noted, !c.reported) << c.file;
  }
  EXPECT_EQ(h.GetJournal().Count("assets", "\"assets\" member that is not a list"), 1u) << "f_bad_assets.json";
  EXPECT_EQ(h.GetJournal().Count("assets", "already in the catalogue"), 1u) << "the second hero_0001";
  EXPECT_EQ(h.GetJournal().Count("assets", "not a list of strings"), 1u);

  // Registered after the catalogue was read and still a valid key below, as scene names are
  // accepted without a catalogue entry.
  h->GetScenes().Register("Menus", "Menus", [](Scene&) {});
  struct Case {
    const char* address;
    bool valid;
  };
  for (const Case c : {Case{"hero_0003", true}, Case{"Menus", true}, Case{"lost", false}, Case{"hero_0004", false},
                       Case{"hero_0009", false}}) {
    EXPECT_EQ(assets.IsValidKey(c.address), c.valid) << c.address;
  }
}

TEST_F(AssetsTest, LoadsCompleteInALaterFrameAndEachHoldsACountUntilReleased) {
  std::vector<Handle<HeroDef>> loads;
  for (int i = 0; i < 3; ++i) loads.push_back(assets.Load<HeroDef>("hero_0001"));
  int completions = 0;
  loads[0].OnCompleted([&](const Handle<HeroDef>& done) {
    ++completions;
    EXPECT_EQ(ResultOf(done).name, "Ilsa");
  });
  EXPECT_FALSE(loads[0].IsDone());
  EXPECT_EQ(completions, 0);
  // The count rises inside the call, not at completion: three loads already give 3 before any
  // frame has passed.
  EXPECT_EQ(assets.Count("hero_0001"), 3);
  h.Step();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(ResultOf(loads[2]).health, 120);
  EXPECT_EQ(loads[1].Shared(), loads[2].Shared()) << "one asset for every load";

  for (const auto& load : loads) assets.Release(load);
  EXPECT_EQ(assets.Count("hero_0001"), 0);
  // Handles to one operation share its state, so releasing through the loop's const reference
  // invalidates the handle in the vector too.
  EXPECT_FALSE(loads[0].IsValid());
  EXPECT_EQ(loads[0].Result(), nullptr);
  EXPECT_TRUE(assets.IsResident("hero_0001")) << "until swept";
  // One asset is freed, not three, since all the loads shared it.
  EXPECT_EQ(assets.SweepUnused(), 1);
  EXPECT_FALSE(assets.IsResident("hero_0001"));

  // The count is already 0 here; a repeated release must leave it there instead of taking it to
  // -1.
  assets.Release(loads[0]);
  EXPECT_EQ(h.GetJournal().Count("assets", "Release of a handle"), 1u) << "a second release is refused";
  EXPECT_EQ(assets.Count("hero_0001"), 0);
}

TEST_F(AssetsTest, ScriptsDelayFailOrHoldLoadsAndReleasingDropsAPendingCompletion) {
  // The values are frames, fail and never, in that order. They are set before the loads, because a
  // script governs operations from then on.
  assets.Script("hero_0002", {3, false, false});
  assets.Script("hero_0003", {1, true, false});
  assets.Script("icon_gold", {1, false, true});
  auto slow = assets.Load<HeroDef>("hero_0002");
  auto failing = assets.Load<HeroDef>("hero_0003");
  auto never = assets.Load<Sprite>("icon_gold");
  auto dropped = assets.Load<HeroDef>("hero_0001");
  bool droppedRan = false;
  dropped.OnCompleted([&](const Handle<HeroDef>&) { droppedRan = true; });
  // Released while still pending, so its callback must not run in any of the 23 frames stepped
  // below.
  assets.Release(dropped);

  h.Step();
  EXPECT_TRUE(failing.Failed());
  EXPECT_EQ(failing.Result(), nullptr) << "a failure has no result";
  EXPECT_FALSE(slow.IsDone());
  // One of the three scripted frames has passed, hence 1/3; the two steps that follow bring it to
  // 3 of 3.
  EXPECT_NEAR(slow.PercentComplete(), 1.0f / 3.0f, 1e-6f);
  h.Step(2);
  EXPECT_TRUE(slow.Succeeded());
  h.Step(20);
  EXPECT_FALSE(never.IsDone());
  EXPECT_FALSE(droppedRan);
  EXPECT_EQ(assets.Count("hero_0001"), 0);
  EXPECT_EQ(assets.Count("hero_0003"), 1) << "a failed load still holds its count until released";
}

TEST(AssetsTeardown, ALoadStillPendingWhenTheEngineGoesLetsGoOfItsCallbacks) {
  // Weak, so that watching the operation does not keep it alive, and declared outside the block so
  // that it can be checked once the harness is gone.
  std::weak_ptr<detail::AssetOp> pending;
  {
    Harness local;
    Assets& own = local->Facility<Assets>();
    own.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "engine/testdata/assets");
    own.Script("icon_gold", {1, false, true});
    // Declared after `local`, so this handle is destroyed first and cannot be what keeps the
    // operation alive while the engine shuts down.
    Handle<Sprite> never = own.Load<Sprite>("icon_gold");
    never.OnCompleted([](const Handle<Sprite>&) {});
    pending = never.Op();
    local.Step(2);
    ASSERT_FALSE(never.IsDone());
  }
  // The callback holds the operation's own handle: only the engine's end
  // can break that cycle for a load that never completed.
  EXPECT_TRUE(pending.expired());
}

TEST_F(AssetsTest, BadAddressesAndRecordsFailCleanly) {
  struct Case {
    const char* address;
    bool asSprite;
    const char* journal;
  };
  const Case cases[] = {
      {"nowhere", false, "Unknown asset address 'nowhere'"},
      {"hero_0001", true, "cannot be loaded as the asked type"},
      {"icon_broken", true, "c_bad_entries.json: a sprite needs a numeric width and height"},
  };
  for (const Case& c : cases) {
    // Handles are typed, so each case starts one of these two and leaves the other empty; the
    // check after the step picks the one that was used.
    Handle<HeroDef> hero;
    Handle<Sprite> sprite;
    if (c.asSprite) {
      sprite = assets.Load<Sprite>(c.address);
    } else {
      hero = assets.Load<HeroDef>(c.address);
    }
    h.Step();
    EXPECT_TRUE(c.asSprite ? sprite.Failed() : hero.Failed()) << c.address;
    EXPECT_EQ(h.GetJournal().Count("assets", c.journal), 1u) << c.address;
  }
  // One address is asked for as two types in the same frame: the first handle gets the parsed
  // Sprite, the second the record as written.
  auto icon = assets.Load<Sprite>("icon_gold");
  auto raw = assets.Load<JsonAsset>("icon_gold");
  h.Step();
  ASSERT_TRUE(icon.Succeeded());
  EXPECT_EQ(ResultOf(icon).name, "icon_gold");
  EXPECT_EQ(ResultOf(icon).width, 64.0f);
  EXPECT_EQ(ResultOf(icon).texture, "icons");
  EXPECT_EQ(ResultOf(raw).type, "Sprite");
  EXPECT_EQ((*ResultOf(raw).data)["height"], 32);
}

TEST_F(AssetsTest, LabelLoadsDeliverInCatalogueOrderThenCompleteEvenWithNoMatch) {
  struct Case {
    std::vector<std::string> labels;
    LabelMerge merge;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {{"heroes"}, LabelMerge::Union, {"Ilsa", "Bram", "Oda"}},
      {{"heroes", "starter"}, LabelMerge::Intersection, {"Ilsa", "Oda"}},
      {{"villains"}, LabelMerge::Union, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> events;
    auto handle = assets.LoadByLabels<HeroDef>(
        c.labels, c.merge, [&](const std::shared_ptr<const HeroDef>& hero) { events.push_back(hero->name); });
    handle.OnCompleted([&](const auto& done) { events.push_back("done " + std::to_string(ResultOf(done).size())); });
    EXPECT_TRUE(events.empty());
    // Each matching entry is counted at the call: 3, then 2 (Bram lacks one of the two labels),
    // then 0.
    EXPECT_EQ(assets.TotalCount(), static_cast<int>(c.names.size()));
    h.Step();
    // For the first case this gives Ilsa, Bram, Oda, "done 3"; with no match it is just "done 0".
    std::vector<std::string> expected = c.names;
    expected.push_back("done " + std::to_string(c.names.size()));
    EXPECT_EQ(events, expected);
    // Releasing the one handle gives back the counts of all its entries, so the next case starts
    // from 0 again.
    assets.Release(handle);
    EXPECT_EQ(assets.TotalCount(), 0);
  }
}

TEST_F(AssetsTest, InstancesAreMadeUnderTheParentAndReleasedOnce) {
  assets.RegisterTemplate("Popup", {"popups"}, [](Object& root) { root.GetEngine().CreateObject("Body", &root); });
  Object& parent = h->CreateObject("PopupRoot");
  // The offset tells the two spaces apart: an instance placed at the world origin would have a
  // local x of -100 instead of 0.
  parent.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
  auto handle = assets.InstantiateAsync("Popup", &parent);
  EXPECT_EQ(parent.ChildCount(), 0u);
  h.Step();
  Object* instance = handle.Result();
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->Parent(), &parent);
  EXPECT_EQ(instance->GetTransform().LocalPosition(), (Vec3{0.0f, 0.0f, 0.0f})) << "in the parent's space";
  EXPECT_NE(instance->FindChild("Body"), nullptr);
  EXPECT_EQ(assets.Count("Popup"), 1);
  EXPECT_EQ(assets.InstanceCount("Popup"), 1);

  Object& stranger = h->CreateObject("Stranger");
  assets.ReleaseInstance(stranger);
  assets.ReleaseInstance(*instance);
  // Repeated before the next step on purpose: the instance is no longer tracked, so the count
  // stays at 0.
  assets.ReleaseInstance(*instance);
  EXPECT_EQ(assets.Count("Popup"), 0) << "released once";
  h.Step();
  EXPECT_EQ(handle.Result(), nullptr) << "destroyed";
  EXPECT_TRUE(stranger.IsLive()) << "an untracked object is left alone";

  // The address is valid, but it names a data record with nothing to build.
  auto failed = assets.InstantiateAsync("hero_0001", &parent);
  h.Step();
  EXPECT_TRUE(failed.Failed());
  EXPECT_EQ(h.GetJournal().Count("assets", "not a template"), 1u);
}

// An instance whose parent goes before it is made (its scene unloaded for
// another, or the quit) fails on its handle and gives its count back, with
// an info line only: the scene change is no fault. Other failures stay
// errors, also when the parent went too; an instance asked for without a
// parent is made at the top.
TEST_F(AssetsTest, AnInstanceWhoseParentGoesOnTheWayFailsWithoutAnErrorLine) {
  assets.RegisterTemplate("Popup", {"popups"}, [](Object& root) { root.GetEngine().CreateObject("Body", &root); });
  const struct {
    const char* name;
    bool parent;
    bool parentGoes;
    bool scriptedFailure;
    bool made;
    const char* error;
    std::size_t errorLines;
  } cases[] = {
      {"the parent goes", true, true, false, false, "the parent was destroyed before the instance was made", 0},
      {"a scripted failure", true, false, true, false, "scripted failure", 1},
      {"a scripted failure whose parent goes", true, true, true, false, "scripted failure", 1},
      {"no parent", false, false, false, true, "", 0},
  };
  // The test catalogue's own faulty files are read (and reported) first.
  assets.Initialize();
  h.Step();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case so that the error and info lines counted below belong to that case
    // alone.
    h->GetJournal().Clear();
    // Two frames leave a gap after the first step in which the parent can be destroyed while the
    // instance is still pending.
    assets.Script("Popup", {.frames = 2, .fail = c.scriptedFailure});
    Object& parent = h->CreateObject("PopupRoot");
    auto handle = assets.InstantiateAsync("Popup", c.parent ? &parent : nullptr);
    h.Step();
    if (c.parentGoes) h->DestroyNow(parent);
    h.Step(2);
    ASSERT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Succeeded(), c.made);
    EXPECT_EQ(handle.Error(), c.error);
    EXPECT_EQ(assets.Count("Popup"), c.made ? 1 : 0) << "a failed instance gives its count back";
    std::size_t errors = 0;
    for (const JournalEntry& entry : h->GetJournal().Find("assets")) errors += entry.level == Level::Error ? 1 : 0;
    EXPECT_EQ(errors, c.errorLines);
    // The condition converts to 1 or 0. A scripted failure takes precedence over the lost parent,
    // so that case logs its error and no dropped-instance line.
    EXPECT_EQ(h->GetJournal().Count("assets", "Dropped the instance of 'Popup'"), c.parentGoes && !c.scriptedFailure);
    if (Object* instance = handle.Result()) assets.ReleaseInstance(*instance);
    // A parent destroyed earlier in the case must not be touched again.
    if (!c.parentGoes) h->DestroyNow(parent);
  }
}

TEST_F(AssetsTest, LocalisationRecordsFillTheTableAndBadOnesAreReportedByFile) {
  Localization table;
  EXPECT_EQ(assets.LoadLocalization(table), 2) << "the bad one is a document with a bad part";
  EXPECT_EQ(table.Translate("MISC/TID_FREE"), "Free");
  table.SetCurrentLanguage("Spanish");
  EXPECT_EQ(table.Translate("MISC/TID_FREE"), "Gratis");
  bool reported = false;
  // The bad part does not lower the number of tables taken, so the journal entry carrying the
  // file's name is what shows it was noticed.
  for (const JournalEntry& entry : h.GetJournal().Find("assets", "Localisation")) {
    reported = reported || entry.Field("file") == "d/localization.json";
  }
  EXPECT_TRUE(reported);
}

// Empty on purpose: StartTask needs a component to run the task on.
class Waiter : public Component {};

TEST_F(AssetsTest, TasksCanAwaitAHandle) {
  Object& o = h->CreateObject("Loader");
  auto& waiter = o.Add<Waiter>();
  std::vector<std::string> log;
  // The closure is kept in a named variable because the coroutine reaches `log` and `assets`
  // through its captures after resuming; a temporary lambda would be gone by then.
  auto task = [&]() -> Task {
    auto hero = assets.Load<HeroDef>("hero_0002");
    log.push_back("asked");
    co_await Await(hero);
    log.push_back("got " + ResultOf(hero).name);
  };
  h->StartTask(waiter, task());
  // The task runs up to its first co_await inside StartTask, before any frame; the single step
  // then both completes the load and resumes it.
  EXPECT_EQ(log, (std::vector<std::string>{"asked"}));
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"asked", "got Bram"}));
}

}  // namespace
}  // namespace engine
